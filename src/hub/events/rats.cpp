// Plague's event: rats drop on the floor and must be clicked away. It cannot be lost, but the clock runs.

#include "engine/registry.h"
#include "hub/events/events.h"
#include "shell/help_icons.h"
#include "shell/leftovers.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "stage/desk/counter.h"
#include "state/fate_cards.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr EventRecord event{Horseman::plague,       saves::firsteventplag1,          saves::eventplag1count,
                            Achievement::eventrats, Statistic::stat_eventrats_count, 1};
constexpr Kind dead_rat = "hero_eventplag_dead"_kind;

void squeak() {
    scrSoundPlay(rng().pick({"sound_rat1"_sound, "sound_rat2"_sound, "sound_rat3"_sound}),
                 rng().pick({0.9, 1.1}));
}

// Under the card that makes rats jump, the first press sends one up and only a second, on its way down,
// kills.
class hero_eventplag : public Instance {
public:
    static constexpr Kind id = "hero_eventplag"_kind;

private:
    static constexpr double floor_y = 1118;

    void on_create() override {
        animate("s_hero_eventplag1"_sprite, 0.25);
        depth = depths::client;
        face(rng().sign(), rng().integer(1, 3));
        velocity.y = 4;
        squeak();
        if (cat_enabled_) start_timer(0, rng().integer(180, 359));
    }

    // Turns the picture and the speed together, so the rat runs the way it looks. The sign of the
    // scale is also where facing reads the direction back.
    void face(int side, double speed) {
        scale.x = side * art_scale;
        velocity.x = side * speed;
    }
    int facing() const { return scale.x > 0 ? 1 : -1; }
    // Exact comparison works because land sets both values outright, and on_update adds no gravity
    // at floor level.
    bool on_floor() const { return position.y == floor_y && velocity.y == 0; }
    // A jump starts at -12 and gains 0.5 an update, so the rat can be hit after about a dozen
    // updates, a little before its highest point.
    bool can_be_swatted() const { return jump_ && velocity.y > -6; }

    void on_update() override {
        if (position.y < floor_y) velocity.y += 0.5;
        // Looks one move ahead, so that the rat is put on the floor before it can pass through it.
        if (position.y + velocity.y > floor_y) land();
        // Only the edge ahead is tested. A rat that has just turned while beyond an edge therefore
        // does not turn again at the next update.
        const bool at_edge = velocity.x > 0 ? position.x >= (cat_enabled_ ? 980 : 1430) : position.x <= 580;
        if (at_edge) face(-facing(), std::abs(velocity.x));

        if (frame_clock().paused()) return;
        if (on_floor() && take(Pad::a)) return strike();
        if (can_be_swatted() && take(Pad::x)) die();
    }

    void land() {
        // A rat that comes down without being hit needs a new first press.
        jump_ = false;
        squeak();
        frame = rng().integer(5);
        face(facing(), rng().integer(2, 4));
        velocity.y = 0;
        position.y = floor_y;
    }

    void on_press() override {
        // A rat still dropping in from above is neither on the floor nor in a jump, so a press on
        // it is ignored and not taken.
        if (frame_clock().paused() || !(on_floor() || can_be_swatted())) return;
        take_pointer_press();
        on_floor() ? strike() : die();
    }

    // The desk's cat has one go at each rat.
    void on_timer(int) override {
        // If the rat is in the air or the game is paused at this moment, the cat's go is lost,
        // since the timer is not started again.
        if (on_floor() && !frame_clock().paused()) strike();
    }

    // All callers make sure that the rat is on the floor first.
    void strike() {
        if (!active(Card::jumping_rats)) return die();
        jump_ = true;
        velocity.y = -12;
    }

    void die() {
        squeak();
        // The body is of another kind, so the trigger no longer counts it among the living rats.
        // It keeps the rat's direction and sideways speed.
        Instance& body = *create(dead_rat, position);
        body.depth = depth;
        body.scale = scale;
        body.velocity = {velocity.x, -8};
        destroy();
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        if (jump_) draw_pad_prompt(canvas, Pad::x, position - Vec2{0, 100});
    }

    bool cat_enabled_ = desk_has_cat();
    bool jump_ = false;
};

class eventplag_trigger : public Instance {
public:
    static constexpr Kind id = "eventplag_trigger"_kind;

private:
    void on_create() override {
        depth = depths::client - 1;
        const bool first_time = event.begin();
        // Set before the first drop_rat, which already takes one off.
        rats_to_come_ = in_fate_stage() ? rng().integer(13, 21) : first_time ? 7 : rng().integer(9, 17);
        drop_rat();
        show_counted_help(saves::eventplague1_button, 3, position, {HelpInput::click, HelpReach::anywhere});
    }

    void drop_rat() {
        create<hero_eventplag>({760.0 + rng().integer(460), camera().top - 200});
        // The first rat comes at once and each later one by the timer: seven rats start it six
        // times.
        if (--rats_to_come_ > 0) start_timer(0, 15);
    }

    void on_timer(int) override { drop_rat(); }

    void on_update() override {
        // The win waits until the last rat has dropped and none is alive, and it is not given once
        // the stage has ended.
        if (rats_to_come_ > 0 || ossuvel::exists<hero_eventplag>() || stage_state().stage_end) return;
        destroy();
        event.win();
    }

    void on_draw(Canvas& canvas) override { draw_pad_prompt(canvas, Pad::a, {850, 850}); }

    int rats_to_come_ = 0;
};

} // namespace

void register_plague_event(Registry& registry) {
    registry.add<eventplag_trigger, hero_eventplag>();
    add_falling_piece(registry, dead_rat, "s_hero_eventplag_dead"_sprite);
}

} // namespace ossuvel
