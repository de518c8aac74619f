/*
 * Plays a memory game as a chain of phases, which on_update() advances: the notes arrive, three of
 * them sing twice, the row is shuffled, the player picks three, and the picks are sung back. The
 * trigger owns the order and the rules, while the notes hold their syllable, place and look, and
 * draw themselves. After the playback a short timer opens result(), which the owner polls before
 * it destroys the trigger. The notes outlive the trigger just long enough to float away.
 */
#include "uniques/visitors/syllable_game.h"

#include <algorithm>
#include <numeric>

#include "engine/audio.h"
#include "shell/pad_prompts.h"
#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

constexpr int syllables = 3;
constexpr int passes = 2;
constexpr int decoy = 0; // the syllables count from 1
// Indexed by a note's mynumber, so the decoys' sound must stay first and the syllables must follow
// in order.
constexpr Sound sounds[] = {"sound_endgame_stamp"_sound, "sound_syllable1"_sound, "sound_syllable2"_sound,
                            "sound_syllable3"_sound};
constexpr Pad pad_buttons[] = {Pad::a, Pad::b, Pad::x, Pad::y};
constexpr int notes_for_pointer = 6;
constexpr int frames_to_result = 30;

// Slot 0 stands at x 750 and slot 5 at 1250.
Vec2 place(int slot) {
    return {750.0 + 100 * slot, 780};
}

} // namespace

// One note of the row.
class fatecard_220_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_220_item1"_kind;

    bool arrived() const { return alpha == 1; }
    // Asking the sound alone would make all decoys sing at once, since they share one.
    bool singing() const { return has_voice && audio().is_playing(sounds[mynumber]); }
    bool pressed() const { return (button && take(*button)) || pointer_pressed_in(box()); }
    Rect box() const { return Rect::around(position, {48, 48}); }

    int mynumber = decoy; // the syllable that it carries
    std::optional<Pad> button;
    double xx1 = 0; // its place after the shuffle
    bool selected = false;
    bool has_voice = false; // it sang last; the decoys share one sound
    bool leaving = false;

private:
    void on_create() override {
        constexpr int looks = 4;
        depth = prop_depth;
        frame = rng().integer(looks - 1);
        ylen_ = rng().integer(100, 200);
        alpha = 0;
    }

    void on_update() override {
        if (leaving) {
            position.y -= 5;
            // The opacity doubles as the clock: once it has run out, the note removes itself.
            if (count_down(alpha)) destroy();
        } else {
            ramp(alpha, 1, dt());
            // At alpha 0 the note hangs ylen_ above its place, and at alpha 1 it stands on it.
            position.y = start.y - ylen_ * (1 - alpha);
        }
    }

    void on_draw(Canvas& canvas) override {
        sprite = selected || singing() ? "s_fatecard_220_item1b"_sprite : "s_fatecard_220_item1a"_sprite;
        set_scale(singing() ? 4.5 + 0.5 * clock_sine(200) : art_scale);
        angle = singing() ? 5 * clock_sine(100) : 0;
        draw_self(canvas);
    }

    double ylen_ = 0; // how far it comes down
};

void fatecard_220_trigger::on_create() {
    depth = prop_depth - 1;
    const bool by_pad = shows_pad_prompts(); // on the console, also while the pointer leads
    std::vector<int> roles(by_pad ? std::size(pad_buttons) : notes_for_pointer, decoy);
    // For a pad the roles start as 1, 2, 3, 0 and for the pointer as 1, 2, 3, 0, 0, 0. The shuffle
    // then deals them to the slots.
    std::iota(roles.begin(), roles.begin() + syllables, 1);
    rng().shuffle(roles);
    for (int slot = 0; slot < std::ssize(roles); ++slot) {
        auto& note = create<fatecard_220_item1>(place(slot));
        note.mynumber = roles[slot];
        if (by_pad) note.button = pad_buttons[slot];
        notes_.push_back(note);
    }
}

void fatecard_220_trigger::on_update() {
    if (frame_clock().paused()) return;
    switch (phase_) {
        case Phase::arriving:
            // The notes are created together and fade in at one rate, so the last stands for all.
            if (notes_.back()->arrived()) phase_ = Phase::demonstrating;
            break;
        case Phase::demonstrating: return demonstrate();
        case Phase::shuffling: return shuffle();
        case Phase::choosing: return choose();
        case Phase::playing_back: return play_back();
        case Phase::pondering:
        case Phase::over: break;
    }
}

void fatecard_220_trigger::demonstrate() {
    // The next syllable waits for both the least duration and the end of the sound. rest_ starts
    // at 0, so the first one comes at once.
    if (!count_down(rest_) || singing()) return;
    if (sung_ < passes * syllables) {
        // sung_ runs from 0 to 5 and gives 1, 2, 3, 1, 2, 3.
        const int syllable = sung_++ % syllables + 1;
        rest_ = syllable == 1 ? 0.2 : 0.1;
        carrier_of(syllable)->has_voice = true;
        return scrSoundPlay(sounds[syllable]);
    }
    // Reorders the handles and not the notes. The new index becomes a note's target slot, while
    // its start.x still holds the old place to glide from.
    rng().shuffle(notes_);
    for (int slot = 0; slot < std::ssize(notes_); ++slot) notes_[slot]->xx1 = place(slot).x;
    phase_ = Phase::shuffling;
}

void fatecard_220_trigger::shuffle() {
    if (ramp(shuffled_, 1, 0.5 * dt())) phase_ = Phase::choosing;
    for (const Note& note : notes_) note->position.x = std::lerp(note->start.x, note->xx1, shuffled_);
}

// Handles one press a frame. The third pick closes the choice at once, so a pick can be taken back
// only while there are fewer than three.
void fatecard_220_trigger::choose() {
    const auto note = std::ranges::find_if(notes_, [](const Note& each) { return each->pressed(); });
    if (note == notes_.end()) return;
    toggle(*note);
    if (std::ssize(chosen_) < syllables) return;
    destroy_all("hero_dialog1"_kind);
    // play_back() counts its own sounds from 0 with the counter that the demonstration used.
    sung_ = 0;
    phase_ = Phase::playing_back;
}

void fatecard_220_trigger::toggle(const Note& note) {
    play_menu_click();
    note->selected = !note->selected;
    if (note->selected) chosen_.push_back(note);
    // Drops a note that was just deselected and keeps the others in order. With A and B chosen,
    // pressing A twice leaves B, A.
    std::erase_if(chosen_, [](const Note& each) { return !each->selected; });
}

void fatecard_220_trigger::play_back() {
    if (singing()) return;
    // The demonstration leaves three notes with a voice. Two decoys may also follow one another,
    // and the first would sing again with the second if it kept its own.
    for (const Note& note : notes_) note->has_voice = false;
    if (sung_ < syllables) {
        const Note& next = chosen_[sung_++];
        next->has_voice = true;
        return scrSoundPlay(sounds[next->mynumber]);
    }
    phase_ = Phase::pondering;
    start_timer(0, frames_to_result);
}

void fatecard_220_trigger::on_timer(int /*timer*/) {
    phase_ = Phase::over;
}

void fatecard_220_trigger::on_destroy() {
    for (const Note& note : notes_) note->leaving = true;
}

// A note keeps its button through the shuffle, so the buttons are what a pad's player has to remember.
void fatecard_220_trigger::on_draw(Canvas& canvas) {
    // Relies on the order of the phases in the enum: the prompts vanish once the shuffle begins.
    if (phase_ > Phase::demonstrating) return;
    for (const Note& note : notes_)
        if (note->button) draw_pad_prompt(canvas, *note->button, note->position - Vec2{0, 80});
}

// Built from the slots and not from the notes, so it holds still during the shuffle. Its top lies
// at 780 - 124 = 656, and its right edge depends on how many notes there are.
Rect fatecard_220_trigger::row() const {
    constexpr Vec2 sung_note{56, 56};
    constexpr double glyph_reach = 80 + 44; // the glyph's middle, and the top of its bobbing
    const Rect first = Rect::around(place(0), sung_note);
    const Rect last = Rect::around(place(static_cast<int>(notes_.size()) - 1), sung_note);
    return {first.left, place(0).y - glyph_reach, last.right, first.bottom};
}

bool fatecard_220_trigger::singing() const {
    return std::ranges::any_of(notes_, [](const Note& note) { return note->singing(); });
}

// The syllable must be from 1 to 3. The search result is used unchecked, and a number that no note
// carries would have nothing to refer to.
auto fatecard_220_trigger::carrier_of(int syllable) const -> const Note& {
    return *std::ranges::find(notes_, syllable, [](const Note& note) { return note->mynumber; });
}

// True for no picks at all. Picks of 1, 3 fail at the second, where 2 is expected.
bool fatecard_220_trigger::right_so_far() const {
    int expected = 0;
    return std::ranges::all_of(chosen_, [&](const Note& note) { return note->mynumber == ++expected; });
}

std::optional<bool> fatecard_220_trigger::result() const {
    return phase_ == Phase::over ? std::optional(right_so_far()) : std::nullopt;
}

std::optional<PressZone> fatecard_220_trigger::best_press() const {
    if (phase_ != Phase::choosing) return std::nullopt;
    // After one right pick this is the note with syllable 2. After a wrong one it is the latest
    // pick, to be pressed again and so taken back, until the rest is right. At most two are chosen
    // in this phase, so the syllable asked for stays within 3.
    const Note& note = right_so_far() ? carrier_of(static_cast<int>(chosen_.size()) + 1) : chosen_.back();
    return PressZone{note->box(), note->button.value_or(Pad::a)};
}

void register_syllable_game(Registry& registry) {
    registry.add<fatecard_220_trigger, fatecard_220_item1>();
}

} // namespace ossuvel
