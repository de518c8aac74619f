/*
 * Plays the prologue from a table of beats. In each frame opt_prologue moves the camera, tests the
 * current entry's pan, wait and tap, and steps on when one of them is met; props that end a beat
 * themselves come in through end_beat. Entering a beat gives its sound, flash and tap prompt, and
 * then begin_beat brings on what belongs to it. The last beat stores that the prologue was seen
 * and changes room.
 */
#include "frontend/prologue.h"

#include "engine/catalog.h"
#include "engine/registry.h"
#include "frontend/screens.h"
#include "shell/lamp_light.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "state/music_tracks.h"
#include "state/room_return.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using enum Beat;

constexpr Sound whoosh = "sound_send"_sound;
constexpr Sound slam = "sound_endgame_stamp"_sound; // heard again when the Reaper is graded
constexpr double pan_speed = 5;
constexpr double floor_height = 1232;
constexpr Vec2 reaper_at_fridge{1440, floor_height};
constexpr Vec2 backdrop_corner{120, 520};

// What is heard as a beat begins, and what ends it. A beat with none of the three is ended by a prop.
struct Cue {
    Beat beat;
    Sound sound{};
    bool flash = false;
    bool tap = false;
    std::optional<double> seconds{};
    std::optional<double> pan_past{};
    double pace = 1; // how many seconds of the wait pass in one
};

// The order here is the order of play: next_beat goes by place in this table, not by the numbers
// of the enum, so 11 is followed by 21. List a beat once only, since the search stops at the first
// match and a second entry would send the story back.
constexpr auto script = std::to_array<Cue>({
    {asleep},
    {dream},
    {.beat = pan_to_fridge, .sound = whoosh, .pan_past = 780},
    {.beat = lingers, .seconds = 1},
    {.beat = tap_to_wake, .tap = true},
    {.beat = at_fridge, .sound = whoosh, .flash = true, .seconds = 1},
    {.beat = tap_to_open, .tap = true},
    {fridge_open, "sound_safe_press"_sound},
    {watches_tumbleweed},
    {thinks, whoosh},
    {.beat = idea, .sound = "sound_sign_krest"_sound, .seconds = 1.1},
    {.beat = pan_to_phone, .sound = whoosh, .pan_past = 1400},
    {.beat = tap_to_go, .tap = true},
    {.beat = at_phone, .sound = whoosh, .flash = true, .seconds = 0.5, .pace = 2},
    {.beat = tap_to_call, .tap = true},
    {call_begins, "sound_lockpick_exit"_sound},
    {Beat{51}},
    {Beat{52}},
    {Beat{53}},
    {Beat{54}},
    {call_ends},
    {.beat = hung_up, .sound = whoosh, .flash = true, .seconds = 1},
    {.beat = pan_to_door, .sound = whoosh, .pan_past = 1700},
    {.beat = tap_to_leave, .tap = true},
    {.beat = apocalypse, .sound = slam, .flash = true, .seconds = 1},
    {.beat = tap_to_sign, .tap = true},
    {.beat = hired, .sound = slam, .seconds = 0.275, .pace = 4},
    {over},
});

// The beat must be in the script: the result of the search is used without a test for the end.
const Cue* cue_of(Beat beat) {
    return &*std::ranges::find(script, beat, &Cue::beat);
}

// The farthest the camera's left edge pans, where its right edge meets the end of the flat: a screen wider
// than the script's pans were set for stops there.
double farthest_pan() {
    const SpriteInfo* flat = sprite_info("s_prolog_background"_sprite);
    if (!flat) return std::numeric_limits<double>::max(); // a content fault, already reported
    // The backdrop stands with its origin on the corner, so only the part of the sprite right of
    // that origin, scaled, counts towards the end of the flat.
    return backdrop_corner.x + (flat->size.x - flat->origin.x) * art_scale - camera().width();
}

void finish() {
    room_return().force_screenblack = true;
    store(saves::prologue_seen, true);
    go_to_room("apocalypseroom"_room);
}

} // namespace

bool opt_prologue::waits_for_tap() const {
    return cue_of(prolog_status_)->tap;
}

// Must not be called on the last beat, which has no entry after it. The new beat is set before
// anything is created, because the tap prompt remembers the beat that it finds at its creation.
void opt_prologue::next_beat() {
    prolog_status_ = std::next(cue_of(prolog_status_))->beat;
    dt_timer1_ = 0;
    const Cue& cue = *cue_of(prolog_status_);
    if (cue.sound) scrSoundPlay(cue.sound);
    if (cue.flash) create<effect_screenwhite>();
    if (cue.tap) show_tap_prompt();
    begin_beat();
}

void opt_prologue::begin_beat() {
    // The range runs from 50 to 55 and so takes in the four beats that have no name, with one
    // cloud for each.
    if (prolog_status_ >= call_begins && prolog_status_ <= call_ends) show_call_cloud(prolog_status_);
    switch (prolog_status_) {
        case dream: show_dream(); break;
        case at_fridge: first<prolog_svet>()->frame = 1; break;
        case fridge_open:
            create("prolog_voskl"_kind, reaper_at_fridge - Vec2{0, 380});
            create("prolog_perekati"_kind, {camera().right + 200, 1192});
            break;
        case thinks: create("prolog_lamp"_kind, reaper_at_fridge + Vec2{4, -360}); break;
        // The last cloud ends its beat as it begins to shrink, so it is still there when this beat
        // starts and has to be removed at once.
        case hung_up: destroy_all("prolog_cloud_speech2"_kind); break;
        case apocalypse: create("prolog_apoc"_kind, {camera().centre().x, backdrop_corner.y}); break;
        case over: finish(); break;
        default: break;
    }
}

void opt_prologue::on_create() {
    scrScreenConfig();
    view3xx_ = camera().left;
}

void opt_prologue::on_room_start() {
    music_tracks().boss_music = "music_hub"_sound;
    scrMusicPlay(MusicMode::prologue);
}

void opt_prologue::on_update() {
    const Cue& cue = *cue_of(prolog_status_);
    const double farthest = farthest_pan();
    // With the end at 1000, an edge at 998 stops at 1000 and not at 1003. The inner max keeps an
    // edge that is already beyond the end where it is, instead of pulling it back.
    if (cue.pan_past) view3xx_ = std::min(view3xx_ + pan_speed, std::max(farthest, view3xx_));
    // The camera is moved by a shift, hence the difference from its present left edge.
    view().camera = camera().moved({view3xx_ - camera().left, 0});

    // Reaching the end of the flat counts as well: a wide screen that stops at 1300 would never
    // pass 1400, and the story would hang there.
    const bool panned = cue.pan_past && (view3xx_ > *cue.pan_past || view3xx_ >= farthest);
    // A wait of 0.5 at pace 2 is over in a quarter of a second. The tap is asked for only when the
    // cue wants one, so tapping doesn't hurry the other beats.
    const bool waited = cue.seconds && ramp(dt_timer1_, *cue.seconds, dt() * cue.pace);
    if (panned || waited || (cue.tap && prologue_tapped())) next_beat();
}

Beat prolog_status() {
    return first<opt_prologue>()->prolog_status();
}

// Ends whichever beat is running, so a prop should call it once and during its own beat; a second
// call would skip the next one.
void end_beat() {
    first<opt_prologue>()->next_beat();
}

bool prologue_tapped() {
    return gamepad_mode() ? take(Pad::x) : pointer_pressed();
}

void register_first_prologue(Registry& registry) {
    registry.add<opt_prologue>();
    register_prologue_props(registry);
    register_prologue_clouds(registry);
    registry.add_room("prologueroom"_room, {
                                               {opt_prologue::id, {}},
                                               {"prolog_background"_kind, backdrop_corner},
                                               {"prolog_divan"_kind, {1020, floor_height}},
                                               {"prolog_holodilnik"_kind, {1660, floor_height}},
                                               {"opt_prolog_cat"_kind, {2440, floor_height}},
                                               {"prolog_reaper_holodilnik"_kind, reaper_at_fridge},
                                               {"prolog_reaper_telefon"_kind, {2024, floor_height}},
                                               {"prolog_telefon"_kind, {2200, 1112}},
                                               {prolog_svet::id, backdrop_corner},
                                           });
}

} // namespace ossuvel
