/*
 * Runs the lockpick room with a controller, which owns the lock, the clock and most of the
 * drawing, and four vents that pass presses on to it. A vent asks can_turn before it calls turn;
 * the controller then slides three tokens over some frames, and turns and tests the lock when they
 * arrive. The outcome goes into the shared stage state, and once it is set the countdown, the
 * slide and new turns stop. Opening the lock or running out of time leads back to the stage after
 * a short timer, giving up at once.
 */
#include "minigames/lockpick.h"

#include <algorithm>
#include <optional>

#include "engine/audio.h"
#include "engine/registry.h"
#include "engine/view.h"
#include "minigames/visit.h"
#include "shell/achievements.h"
#include "shell/help_icons.h"
#include "shell/music.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "state/onstage.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// Where the number that a slot is waiting for is shown.
constexpr std::array<Vec2, Lock::slot_count> markers{
    {{1000, 735}, {817, 923}, {1187, 923}, {720, 1185}, {1000, 1230}, {1268, 1185}}};

// Wobbles until it is first pressed, and spins while it turns its tokens.
class lockpick_vent : public Instance {
public:
    static constexpr Kind id = "lockpick_vent"_kind;

    lockpick_vent(opt_lockpick& safe, int number) : safe_(safe), number_(number) {}

private:
    Pad button() const { return std::array{Pad::y, Pad::x, Pad::a, Pad::b}.at(number_); }

    void on_create() override {
        sprite = "s_lockpick_vent"_sprite;
        depth = safe_->depth - 1;
        show_counted_help(saves::cratescreen1_button, 12, position, {HelpInput::click, HelpReach::anywhere});
    }

    // A press during a slide, before the shuffle or after the outcome ends the wobble but turns
    // nothing.
    void on_press() override {
        stop_rotate_ = true;
        if (safe_->can_turn()) safe_->turn(number_);
    }

    void on_update() override {
        if (pressed(button())) on_press();
        angle = stop_rotate_ ? 0 : 5 * clock_sine(300);
        frame = safe_->is_turning(number_) ? frame + 0.25 : 0;
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        draw_pad_prompt(canvas, button(), position);
    }

    Handle<opt_lockpick> safe_;
    int number_;
    bool stop_rotate_ = false;
};

} // namespace

// The steps of on_update wait on this, so the stage state must hold none on entry, or the room
// neither counts down nor lets the player give up.
bool opt_lockpick::decided() {
    return onstage().onstage_crateadress != CrateOutcome::none;
}

void opt_lockpick::on_create() {
    create<effect_screenblack>();
    frame_clock().gamepause = Pause::modal;
    sprite = "s_lockpick_safe"_sprite;
    depth = depths::plate;

    // Read before the store below turns unmet into met, so the one-key lock is given once, whether
    // or not it gets opened.
    const bool first_ever = load(saves::firstcrate) == Encounter::unmet;
    const LockDifficulty difficulty =
        lock_difficulty(first_ever, load(saves::crates_opened), in_fate_stage());
    if (first_ever) store(saves::firstcrate, Encounter::met);
    lockpick_keys_ = difficulty.keys;
    lockpick_timer_ = difficulty.seconds;
    display_ = CountdownDisplay(lockpick_timer_);

    for (int vent = 0; vent < std::ssize(Lock::vents); ++vent)
        create<lockpick_vent>(Lock::vents[vent].centre, *this, vent);
    // Until this fires the lock has no keys, so can_turn refuses and the six tokens are drawn in
    // order, all grey. The clock already runs.
    start_timer(set_up, 6);
}

void opt_lockpick::on_room_start() {
    scrScreenConfig();
    scrMusicPlay(MusicMode::duck);
}

void opt_lockpick::on_timer(int timer) {
    if (timer == go_back) return return_to_stage();
    lock_ = Lock::shuffled(lockpick_keys_, rng());
}

void opt_lockpick::on_update() {
    // The outcome is asked for anew before each step, as the step before may have settled it: time
    // running out stops a slide that would open the lock in that frame, and giving up cannot
    // overwrite an opening.
    if (!decided()) run_countdown();
    if (!decided() && turning_) slide();
    if (!decided() && (pointer_pressed_in(exit_button()) || take(Pad::left_shoulder))) give_up();
}

void opt_lockpick::run_countdown() {
    // Taken before the count, so that the failing sound plays once, in the frame where the timer
    // drops below one. The outcome itself waits until count_down reports the end.
    const bool had_a_second = lockpick_timer_ >= 1;
    if (count_down(lockpick_timer_)) {
        onstage().onstage_crateadress = CrateOutcome::stayed_shut;
        start_timer(go_back, 40);
    }
    if (display_.tick(lockpick_timer_) && lockpick_timer_ >= 1) scrSoundPlay("sound_safe_tick"_sound);
    if (had_a_second && lockpick_timer_ < 1) scrSoundPlay("sound_safe_fail"_sound);
}

void opt_lockpick::turn(int vent) {
    constexpr Sound click = "sound_safe_press"_sound;
    audio().stop(click);
    scrSoundPlay(click);
    turning_ = vent;
    lp_itemdist_ = 0;
}

void opt_lockpick::slide() {
    if (!ramp(lp_itemdist_, 1, 3 * dt())) return;
    // The lock turns in the same step as turning_ is emptied, so a token at the end of its arc is
    // next drawn at rest on that very slot. Until then is_home goes by the old slots.
    lock_.turn(*std::exchange(turning_, std::nullopt));
    if (lock_.is_open()) open();
}

void opt_lockpick::open() {
    post(Achievement::eventsafe);
    count_up(Statistic::stat_eventsafe_count);
    scrSoundPlay("sound_safe_open"_sound);
    const SaveBatch batch;
    store(saves::firstcrate, Encounter::mastered);
    add(saves::crates_opened);
    onstage().onstage_crateadress = CrateOutcome::opened;
    start_timer(go_back, 30);
}

void opt_lockpick::give_up() {
    onstage().onstage_crateadress = CrateOutcome::stayed_shut;
    scrSoundPlay("sound_lockpick_exit"_sound);
    return_to_stage();
}

// A sliding token travels on an arc around its vent.
Vec2 opt_lockpick::token_place(int slot) const {
    const Vec2 from = Lock::slots[slot];
    if (!turning_) return from;
    const auto& [centre, ring] = Lock::vents[*turning_];
    const auto place = static_cast<std::size_t>(std::ranges::find(ring, slot) - ring.begin());
    if (place == ring.size()) return from;

    const Vec2 to = Lock::slots[ring[(place + 1) % ring.size()]];
    // The remainder picks the shorter way round. At the top vent, from slot 0 to slot 2, that is
    // about 121 degrees instead of 239 the other way, while the radius grows from 100 to about
    // 117.
    const double sweep = std::remainder(direction(centre, to) - direction(centre, from), 360);
    return centre + polar(std::lerp(distance(centre, from), distance(centre, to), lp_itemdist_),
                          direction(centre, from) + sweep * lp_itemdist_);
}

void opt_lockpick::draw_tokens(Canvas& canvas) const {
    for (const Lock::Key& key : lock_.keys) {
        const bool home = lock_.is_home(key);
        canvas.sprite("s_lockpick_socket"_sprite, Lock::slots[key.slot], {.frame = home});
        canvas.sprite(home ? "s_lockpick_target_reached"_sprite : "s_lockpick_target"_sprite,
                      markers[key.slot], {.frame = key.number});
    }
    for (int slot = 0; slot < Lock::slot_count; ++slot) {
        const int number = lock_.tokens[slot];
        const auto key = std::ranges::find(lock_.keys, number, &Lock::Key::number);
        // Key numbers are all different, so the one found is the only match. Its token is white on
        // a wrong slot and green on its own; tokens without a key are grey.
        const bool is_key = key != lock_.keys.end();
        canvas.sprite(
            is_key && key->slot == slot ? "s_lockpick_num_green"_sprite : "s_lockpick_num_white"_sprite,
            token_place(slot), {.frame = number, .tint = is_key ? colors::white : Color{150, 150, 170}});
    }
}

// The safecracker's things hang a little inside the edges of the screen, whole, where the planks beside the
// door are wide enough to hold them clear of it. Where the planks grow narrower, as the screen does from 16:9
// to 16:10, each thing keeps to the middle of what is left, its margins shrinking alike on both sides.
void opt_lockpick::draw_wall(Canvas& canvas) const {
    constexpr double reach = 21 * art_scale;    // from the middle of either thing to its edge
    constexpr double inset = 14 * art_scale;    // from its edge to the screen's, or to the end of the planks
    constexpr double gap = 20 * art_scale;      // from its edge to the door's
    constexpr double narrowest = 3 * art_scale; // of either margin, where the planks are narrow
    constexpr double door_left = -186 * art_scale, door_right = 86 * art_scale;
    constexpr double planks_left = -337 * art_scale, planks_right = 236 * art_scale;
    const Rect& view = camera();
    // Where the middle of a thing goes between an end of the planks (or the screen) and the door, by the
    // side.
    const auto middle = [](double end, double door, double side) {
        // In units of art_scale, planks reaching 151 from the door leave 151 - 42 = 109 spare,
        // above the 34 wanted, so the margin is 14. A spare of 20 gives 10 on both sides, and
        // below 6 nothing is drawn. A side of -1 mirrors this for the right.
        const double spare = (door - end) * side - 2 * reach;
        if (spare < 2 * narrowest) return std::optional<double>{};
        const double margin = spare >= inset + gap ? inset : spare / 2;
        return std::optional<double>{end + (margin + reach) * side};
    };
    if (const auto left = middle(std::max(view.left, position.x + planks_left), position.x + door_left, 1))
        canvas.sprite("s_lockpick_wall"_sprite, {*left, position.y}, {.frame = 0});
    if (const auto right =
            middle(std::min(view.right, position.x + planks_right), position.x + door_right, -1))
        canvas.sprite("s_lockpick_wall"_sprite, {*right, position.y}, {.frame = 1});
}

void opt_lockpick::on_draw(Canvas& canvas) {
    draw_self(canvas);
    draw_wall(canvas);
    canvas.sprite("s_lockpick_button"_sprite, position,
                  {.frame = onstage().onstage_crateadress == CrateOutcome::opened});
    draw_pad_prompt(canvas, Pad::left_shoulder, position + Vec2{160, 230});

    // Taken once, so that minutes and seconds agree: 64 seconds are drawn as 1 and 4.
    const int seconds = whole(lockpick_timer_);
    CountdownDisplay::draw_pair(canvas, seconds / 60, {656, 695});
    display_.draw_colon(canvas, {776, 695});
    CountdownDisplay::draw_pair(canvas, seconds % 60, {800, 695});
    draw_tokens(canvas);
}

void register_lockpick(Registry& registry) {
    registry.add<opt_lockpick, lockpick_vent>();
    // The room places just the controller, which creates the vents. Vents, tokens and digits have
    // fixed coordinates while the safe, wall and exit follow the controller, so moving it here
    // would part them.
    registry.add_room("lockpickroom"_room, {{opt_lockpick::id, {1200, 1000}}});
}

} // namespace ossuvel
