/*
 * Runs Hunger's event, in which a trigger drops a shuffled mix of ingredients on a boiler that
 * counts what it catches and then passes judgement on itself. Items report to the boiler when they
 * touch it, and the last one, or a curse, ends the catching. From then on the boiler's phase only
 * moves forward, through tasting and speaking to the verdict. The win is recorded at the tasting,
 * and the reward or penalty follows with the verdict.
 */
#include "hub/events/boiler.h"

#include "clients/desk.h"
#include "engine/registry.h"
#include "hub/events/events.h"
#include "shell/help_icons.h"
#include "shell/leftovers.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/fate_cards.h"
#include "state/onstage.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr EventRecord event{Horseman::hunger,
                            saves::firsteventhung1,
                            saves::eventhung1count,
                            Achievement::eventhunger,
                            Statistic::stat_eventhunger_count,
                            2};
// Indexed by the number of an Ingredient, so the order must be that of the enum.
constexpr std::array item_kinds{"food_eventhung"_kind, "notfood_eventhung"_kind, "notfood_eventhung2"_kind};

// Puts the boiler up and drops things on it, one at a time.
class eventhung_trigger : public Instance {
public:
    static constexpr Kind id = "eventhung_trigger"_kind;

private:
    void on_create() override {
        boiler_ = create<boiler_eventhung>(position);
        event.begin();
        // Each recorded win shortens the wait by 0.05 seconds: four wins give 0.8, and from ten
        // wins on it stays at 0.5, the pace of a fate day.
        interval_ = in_fate_stage() ? 0.5 : std::max(0.5, 1 - 0.05 * load(saves::eventhung1count));
        until_drop_ = interval_;

        const int food = boiler_eventhung::food_in_plan();
        // There are as many other things as food, and curses replace part of the rubbish. An
        // ordinary day with the card has 5 food, 3 rubbish and 2 cursed; a fate day has 10, 6 and
        // 4.
        const int cursed = active(Card::cursed_cauldron) ? food * 2 / 5 : 0;
        mass_.assign(food, Ingredient::food);
        mass_.insert(mass_.end(), food - cursed, Ingredient::rubbish);
        mass_.insert(mass_.end(), cursed, Ingredient::cursed);
        rng().shuffle(mass_);
    }

    void on_update() override {
        if (!boiler_) return destroy();
        // The countdown is tested last, so it stands still during a pause and once the catching is
        // over.
        if (frame_clock().paused() || !boiler_->catching() || mass_.empty() || !count_down(until_drop_))
            return;
        until_drop_ = interval_;
        const Ingredient next = mass_.back();
        mass_.pop_back();
        // The list is already one shorter here, so the flag is true just for the final item, which
        // will end the catching.
        create_as<BoilerItem>(item_kinds.at(number_of(next)), {position.x, camera().top - 100}, next,
                              mass_.empty());
    }

    Handle<boiler_eventhung> boiler_;
    std::vector<Ingredient> mass_; // still to fall, the next one last
    double interval_ = 1;          // seconds
    double until_drop_ = 1;
};

} // namespace

void BoilerItem::on_create() {
    depth = depths::client - 1;
    velocity.y = 7;
    dir_ = rng().sign();
    if (what_ == Ingredient::cursed) {
        animate(rng().pick({"s_cursed_eventhung1"_sprite, "s_cursed_eventhung2"_sprite,
                            "s_cursed_eventhung3"_sprite}),
                0.3);
    } else {
        sprite = what_ == Ingredient::food ? "s_food_eventhung"_sprite : "s_notfood_eventhung"_sprite;
        frame = rng().integer(2);
    }
}

void BoilerItem::bounce() {
    // No longer falling, so on_collisions ignores it from now on and it cannot be caught on a
    // second touch.
    state_ = State::bounced;
    gravity = FallingPiece::usual_gravity;
    velocity.x = rng().sign();
    velocity.x *= rng().integer(2, 4);
    velocity.y = -rng().integer(3, 5);
}

void BoilerItem::on_update() {
    angle += 2 * dir_;
    boiler_eventhung* boiler = first<boiler_eventhung>();
    if (state_ != State::caught || !boiler) {
        sink_out_of_view(*this, {.removed = 200});
        return;
    }
    // A caught item goes on sinking inside the pot and vanishes 160 below the boiler's position. A
    // curse takes effect only at that point, some time after the catch was counted.
    if (position.y < boiler->position.y + 160) return;
    destroy();
    if (what_ != Ingredient::cursed) return;
    boiler->curse();
    for (BoilerItem& other : each<BoilerItem>()) other.bounce();
}

void BoilerItem::on_collisions() {
    boiler_eventhung* boiler = first<boiler_eventhung>();
    // An item counts once: after the first touch it is either caught or bounced, and neither state
    // passes this test.
    if (!falling() || !boiler || !touches(*boiler)) return;
    if (boiler->is_open()) {
        scrSoundPlay("sound_boiler_splash"_sound, rng().pick({0.85, 1.0, 1.2}));
        boiler->take_in(what_);
        state_ = State::caught;
        // Behind the boiler from here on, so that the pot's picture covers the item as it sinks.
        depth = depths::client + 1;
    } else {
        scrSoundPlay("sound_boiler_bounce"_sound);
        bounce();
    }
    // Applies to a bounced item as well as a caught one, or a shut lid at the end would leave the
    // boiler waiting.
    if (lastitem_) boiler->stop_catching();
}

int boiler_eventhung::food_in_plan() {
    return in_fate_stage() ? 10 : 5;
}

void boiler_eventhung::on_create() {
    sprite = "s_boiler_eventhung"_sprite;
    depth = depths::client;
    client_class = ClientClass::boiler;
    p_fail_text = event.explanation();
    appear_in_fog();
    // Stays at 0 until judge sets it to 1.
    stage_state().stagetimerK = 0;
    show_counted_help(saves::eventhunger1_button, 3, position + Vec2{0, 170}, {HelpInput::key_or_click});
    if (gamepad_mode()) scrCreateGamepadButton(position + Vec2{0, 200}, Pad::a, 2);
}

void boiler_eventhung::stop_catching() {
    // Both the last item and a curse may call this, in either order. Without the test a late curse
    // would set the phase back to full, and the meal would be tasted twice.
    if (catching()) phase_ = Phase::full;
}

// The curse may sink in after the cook has spoken; the verdict still goes by it.
void boiler_eventhung::curse() {
    cursed_ = true;
    create<effect_screenwhite2>().spd = 0.5;
    stop_catching();
}

// True only when the lid has moved; on_update then does nothing more in that update.
bool boiler_eventhung::work_lid() {
    // Tested before the input, so that a pad press is not taken while the lid cannot move.
    if (frame_clock().paused() || !catching() || open_timer_ > 0 || !fully_shown()) return false;
    if (!pointer_pressed_in(Rect{-250, -128, 250, 256}.moved(position)) && !pressed(Binding::action) &&
        !take(Pad::a))
        return false;
    open_timer_ = 0.2;
    reaper_acts();
    open_ = !open_;
    scrSoundPlay(open_ ? "sound_boiler_open"_sound : "sound_boiler_close"_sound);
    return true;
}

void boiler_eventhung::on_update() {
    if (work_lid()) return;
    count_down(open_timer_);
    if (count_down(until_rattle_)) {
        until_rattle_ = 0.05;
        lid_angle_ = rng().real(-3, 3);
    }
    if (hp == 1) fade_in();
    if (phase_ == Phase::full && !frame_clock().paused()) taste();
    // The two seconds start to run only when the cook speaks, since the phase is tested before the
    // countdown.
    if (phase_ == Phase::speaking && count_down(until_verdict_)) judge();
    walk_to_cabin();
}

// Too little food outweighs all else: 3 of 5 is meagre even with a curse. With 4 of 5 and one
// piece of rubbish the meal is still passable, while a second piece spoils it. A cursed item also
// counts among the rubbish.
boiler_eventhung::Meal boiler_eventhung::meal() const {
    const int missed = food_in_plan() - hp_food_;
    if (missed > 1) return Meal::meagre;
    if (cursed_ || hp_notfood_ > 1) return Meal::spoilt;
    return missed == 0 && hp_notfood_ == 0 ? Meal::perfect : Meal::passable;
}

void boiler_eventhung::taste() {
    scrSoundPlay("sound_boiler_close"_sound);
    open_ = false;
    phase_ = Phase::speaking;
    if (went_well()) event.note_win();
    fog.puff(position - Vec2{64, 0});
    // The meal's number picks the cook's line, so the order of Meal matters here as well as in
    // went_well.
    say(cursed_ ? dlc_tr_text_common(4) : tr_text_common(41, number_of(meal())));
}

// A good meal goes to hell, where it belongs. A bad one takes the weaker elevator, wrongly.
void boiler_eventhung::judge() {
    // takes_verdicts holds only in this phase, so it is set before the verdict is pressed below.
    phase_ = Phase::judged;
    StageState& stage = stage_state();
    Destination door = Destination::hell;
    p_where = door;
    if (cursed_)
        create("fatecard_501_item1"_kind,
               {camera().left + 100 + rng().integer(whole(camera().width()) - 200), camera().top - 200});

    if (went_well()) {
        // A fate day rewards a passable meal too; an ordinary day rewards only a perfect one.
        if (in_fate_stage() || meal() == Meal::perfect) event.reward();
    } else {
        // After a bad meal door and p_where always differ. With hell at 60 and heaven at 40, the
        // door becomes heaven and p_where stays hell; the other way round, p_where becomes heaven.
        // A tie is settled by chance.
        const bool hell_is_stronger = stage.hellhealth() == stage.heavenhealth()
                                          ? rng().one_in(2)
                                          : stage.hellhealth() > stage.heavenhealth();
        (hell_is_stronger ? door : p_where) = Destination::heaven;
        if (!in_fate_stage()) onstage().onstage_hunger() += 10;
    }
    stage.stagetimerK = 1;
    take_desk();
    press_verdict_for_player(door);
}

void boiler_eventhung::on_draw(Canvas& canvas) {
    enum Layer { pot, shut_lid, open_lid, front, cursed_pot };
    const auto layer = [&](Sprite picture, double frame, double tilt = 0) {
        canvas.sprite(picture, position,
                      {.frame = frame, .angle = angle + tilt, .alpha = alpha, .loop = true});
    };
    // Painted from back to front: the pot, its lid, the fire, then the pot's front. Only the shut
    // lid rattles.
    layer(sprite, cursed_ ? cursed_pot : pot);
    open_ ? layer(sprite, open_lid) : layer(sprite, shut_lid, lid_angle_);
    layer("s_fire_eventhung1"_sprite, 15 * run_clock().seconds);
    layer(sprite, front);

    // Frame 2 for a curse, 1 for a good meal and 0 otherwise. The meal is not consulted before the
    // cook speaks, as the counts are still incomplete.
    const int mood = cursed_ ? 2 : phase_ >= Phase::speaking && went_well();
    canvas.sprite("s_hero_eventhung1"_sprite, position - Vec2{64, 0},
                  {.frame = mood, .angle = angle, .alpha = alpha});
}

void register_hunger_event(Registry& registry) {
    registry.add<eventhung_trigger, boiler_eventhung, BoilerItem>();
    for (const Kind kind : item_kinds) registry.add_kind(kind, BoilerItem::id);
}

} // namespace ossuvel
