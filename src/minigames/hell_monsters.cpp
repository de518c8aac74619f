/*
 * Drives the monsters that eat from the conveyor. An order catches the nearest walker, which flies
 * in by itself and then calls swallow; from there work_jaw shuts the mouth, destroys the being,
 * adds to feed_ and opens again once the monster is no longer too full. Drawing is split between
 * two instances, so that beings can pass between the head and the jaws. The seconds shown come
 * from stage_state().hellstage_timer.
 */
#include "minigames/hell_monsters.h"

#include "engine/catalog.h"
#include "engine/registry.h"
#include "minigames/hell_beings.h"
#include "shell/help_icons.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "state/fate_cards.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr double full_jaw_travel = 400;
enum Layer { head, lower_jaw, body, upper_teeth };

Vec2 breath() {
    return {0, 10 * clock_sine(150)};
}

class hellstage_monster_mouth : public Instance {
public:
    static constexpr Kind id = "hellstage_monster_mouth"_kind;

    explicit hellstage_monster_mouth(hellstage_monster1& monster) : parent_monster_(monster) {
        depth = depths::client;
    }

private:
    void on_draw(Canvas& canvas) override { parent_monster_->draw_jaws(canvas); }

    Handle<hellstage_monster1> parent_monster_;
};

} // namespace

// The clock takes its first reading here, so hellstage_timer has to be set before a monster is
// created, as opt_hellstage does.
hellstage_monster1::hellstage_monster1(Side side) : side_(side), clock_(stage_state().hellstage_timer) {}

void hellstage_monster1::on_create() {
    sprite = is_left() ? "s_hellstage_monster1"_sprite : "s_hellstage_monster2"_sprite;
    depth = depths::reaper;
    create<hellstage_monster_mouth>(position, *this);
    start_timer(0, 30);
}

void hellstage_monster1::on_timer(int) {
    // On the monster's belly below the conveyor, clear of whoever waits in its mouth.
    show_counted_help(saves::eventhell1_button, 6, position + Vec2{0, 284},
                      {HelpInput::key_or_click, HelpReach::column, key()});
}

hellstage_client* hellstage_monster1::prey() const {
    auto* being = dynamic_cast<hellstage_client*>(nearest(hellstage_client::id, position));
    const double reach = is_left() ? 100 : 110;
    // Only the nearest being is considered: if that one is already caught or waiting, nobody is
    // prey, even with a walker in reach. A left monster at 700 reaches from 600 to 800.
    return being && being->walking() && std::abs(being->position.x - position.x) <= reach ? being : nullptr;
}

bool hellstage_monster1::take_order() {
    const bool touched =
        (pointer_pressed() && under_pointer()) || (input().second_finger && covers(*input().second_finger));
    if (!take(button()) && !pressed(key()) && !touched) return false;
    // The press is used up even if nobody is in reach, so it cannot count again as another order.
    input().clear_keys_and_pointer();
    return true;
}

void hellstage_monster1::on_update() {
    if (!frame_clock().paused() && ready() && take_order()) {
        // Catching does not close the mouth: it stays ready until the being arrives and calls
        // swallow.
        if (hellstage_client* being = prey()) being->be_caught(*this);
    }
    work_jaw();
    clock_.tick(stage_state().hellstage_timer);
}

void hellstage_monster1::swallow(hellstage_client& being) {
    mouth_eat_ = Mouth::swallowing;
    mouth_targ_ = being;
}

void hellstage_monster1::work_jaw() {
    // The card counts as 1 and is added to the step, so under it a swallow is digested by the next
    // update and the monster never gets stuffed.
    ramp(feed_, 0, 0.5 * dt() + active(Card::long_hell_stage));
    // The jaw needs 16 sixtieths of a second to shut and 8 to open. The being is destroyed only
    // when it is fully covered.
    if (mouth_eat_ == Mouth::swallowing && ramp(jaw_travel_, full_jaw_travel, 25 * sixtieths())) {
        mouth_targ_->destroy();
        ++feed_;
        mouth_eat_ = Mouth::stuffed;
    } else if (mouth_eat_ == Mouth::reopening && ramp(jaw_travel_, 0, 50 * sixtieths())) {
        mouth_eat_ = Mouth::ready;
    }
    // Each meal passes through Mouth::stuffed, but feed_ decides how long it lasts. At 2.5 a meal
    // gives 3.5, and the mouth stays shut for a second until 3 is reached; at 1 it reopens in this
    // same update.
    if (mouth_eat_ == Mouth::stuffed && !stuffed()) mouth_eat_ = Mouth::reopening;
}

void hellstage_monster1::relieve() {
    // Leaves room for one more meal: 2 and 1 make 3, which is not yet over the limit.
    feed_ = 2;
}

void hellstage_monster1::draw_eye(Canvas& canvas, Vec2 at) const {
    const Instance* being = nearest(hellstage_client::id, at);
    // The right monster ignores beings on the left part of the conveyor and any above the view; an
    // eye with nobody to watch looks straight ahead.
    const bool watching =
        being && (is_left() || (being->position.x > 650 && being->position.y > camera().top));
    canvas.sprite("s_hellstage_monstereye"_sprite,
                  at + (watching ? polar(10, direction(at, being->position)) : Vec2{}));
}

void hellstage_monster1::on_draw(Canvas& canvas) {
    canvas.sprite(sprite, position + breath(), {.frame = body});
    canvas.sprite(sprite, position, {.frame = head});
    if (is_left()) draw_eye(canvas, position + Vec2{-60, -432});
    draw_eye(canvas, position + Vec2{48, -432});
}

// The countdown board hangs from the upper jaw, in front of whoever waits in the mouth: a tall client's hat
// would hide the seconds left.
void hellstage_monster1::draw_countdown(Canvas& canvas) const {
    constexpr Rect board{-24, -71, 17, -39}; // with its hangers, in art pixels from the origin
    // Cuts the board out of the head's own frame and lays it exactly over itself, now at the depth
    // of the jaws.
    if (const SpriteInfo* info = catalog().find(sprite))
        canvas.sprite_part(sprite, board.moved(info->origin), position + board.top_left() * art_scale,
                           {.frame = head});
    // Minutes are not shown: 75 seconds left read as 15.
    CountdownDisplay::draw_pair(canvas, whole(stage_state().hellstage_timer) % 60, position + Vec2{-30, -200},
                                colors::grey);
    clock_.draw_colon(canvas, position + Vec2{-60, -200}, colors::grey);
}

void hellstage_monster1::draw_jaws(Canvas& canvas) const {
    draw_countdown(canvas);
    const Vec2 sway{6 * clock_sine(600, pi / 2), 2 * clock_sine(300)};
    canvas.sprite(sprite, position + sway - Vec2{0, jaw_travel_}, {.frame = lower_jaw});
    canvas.sprite(sprite, position + breath(), {.frame = upper_teeth});
    draw_pad_prompt(canvas, button(), position + Vec2{0, 170});
}

void relieve_stuffed_monsters() {
    int stuffed = 0;
    for (const hellstage_monster1& monster : each<hellstage_monster1>()) stuffed += monster.stuffed();
    // A lone monster can never make two, so this does nothing for it.
    if (stuffed < 2) return;
    for (hellstage_monster1& monster : each<hellstage_monster1>()) monster.relieve();
}

void register_hell_monsters(Registry& registry) {
    registry.add<hellstage_monster1, hellstage_monster_mouth>();
}

} // namespace ossuvel
