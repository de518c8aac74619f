// Eight pot plants drop on the floor. The four forbidden ones must go before the police arrive.

#include "clients/desk.h"
#include "engine/audio.h"
#include "engine/registry.h"
#include "fate/events/card_events.h"
#include "shell/achievements.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "stage/popups.h"
#include "state/fate_cards.h"
#include "state/onstage.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// Registered as the parent of both plant kinds, so lookups by it find harmless and forbidden
// plants alike.
constexpr Kind any_plant = "fatecard_702_plant"_kind;
constexpr Kind harmless_plant = "fatecard_702_item1"_kind;
constexpr Kind forbidden_plant = "fatecard_702_item2"_kind;
constexpr double floor_y = 1118;
constexpr int text_row = 5; // of dlc_tr_text_common

// Directs the raid in three phases. Plants can be removed only while it is running, and it
// destroys itself only when no plant is left, so a plant may rely on finding it.
class fatecard_702_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_702_trigger"_kind;

    bool running() const { return phase_ == Phase::running; }
    void note_removal(Kind plant);

private:
    enum class Phase { laying_out, running, clearing };

    void on_create() override;
    void on_timer(int) override;
    void on_update() override;

    Phase phase_ = Phase::laying_out;
    std::vector<Kind> fc702list_; // the plants, from left to right
    std::size_t laid_out_ = 0;
    // Counts down only in the running phase, and is emptied when the car is created so that no
    // second one comes.
    std::optional<double> until_car_ = fate_cards().raid.car_delay;
};

// One class serves both kinds; kind() decides the picture and the pad button that removes the
// plant.
class PotPlant : public Instance {
public:
    // The exact comparison works because fall() assigns floor_y itself on landing.
    bool on_floor() const { return position.y == floor_y; }
    void send_for_hook() { hook_y_ = camera().top - 50; }

private:
    static constexpr double hook_length = 200;
    static constexpr double landing_gain = 0.2; // eight pots land one after another: a soft knock each

    bool forbidden() const { return kind() == forbidden_plant; }
    Pad button() const { return forbidden() ? Pad::b : Pad::a; }
    static bool removable() { return !frame_clock().paused() && first<fatecard_702_trigger>()->running(); }

    void on_create() override {
        animate(forbidden() ? "s_fatecard_702_item2"_sprite : "s_fatecard_702_item1"_sprite, 0.1);
        depth = depths::client;
        velocity.y = 6;
    }

    void on_update() override {
        if (hook_y_) return be_lifted();
        if (!on_floor()) return fall();
        if (removable() && take(button())) on_press();
    }

    void fall() {
        velocity.y += 0.5;
        // Looks one step ahead, so the pot is set on the floor instead of sinking through it.
        if (position.y + velocity.y < floor_y) return;
        position.y = floor_y;
        velocity.y = 0;
        scrSoundPlay("sound_purgatory_feet"_sound, {.gain = landing_gain});
    }

    // The hook comes down to 200 above the plant, then both rise by 10 a frame. Their distance
    // stays the same, so the ramp counts as finished on each later frame and the lift goes on.
    void be_lifted() {
        if (!ramp(*hook_y_, position.y - hook_length, 10)) return;
        position.y -= 10;
        *hook_y_ -= 10;
        if (position.y <= camera().top - 50) destroy();
    }

    void on_press() override {
        // Checked here too, since a press need not come through on_update().
        if (!removable()) return;
        play_menu_click();
        FallingPiece& leftover = drop_piece(sprite, 0, position, depth - 1);
        leftover.velocity.y = -5;
        leftover.gravity = 1;
        leftover.spin = 0.5 * rng().sign();
        // Destroyed before the report, because note_removal() decides the win by whether a
        // forbidden plant still exists.
        destroy();
        first<fatecard_702_trigger>()->note_removal(kind());
    }

    void on_draw(Canvas& canvas) override {
        if (hook_y_) canvas.sprite("s_fatecard_702_item3"_sprite, {position.x, *hook_y_});
        draw_self(canvas);
        if (removable()) draw_pad_prompt(canvas, button(), position - Vec2{0, 250});
    }

    std::optional<double> hook_y_;
};

// The police car.
class fatecard_702_item4 : public Instance {
public:
    static constexpr Kind id = "fatecard_702_item4"_kind;

private:
    static constexpr double stop_x = 800;
    static constexpr Sound siren = "sound_fatecard702_siren"_sound;

    void on_create() override {
        animate("s_fatecard_702_item4"_sprite, 0.25);
        depth = depths::client - 2;
        velocity.x = 3;
    }

    void on_update() override {
        if (position.y <= camera().top - 200) return destroy();
        if (velocity.y != 0) return;
        // The siren swells with the distance covered: silent at the start, half level midway, full
        // at stop_x.
        audio().set_level(siren, (position.x - start.x) / (stop_x - start.x));
        if (!audio().is_playing(siren)) scrSoundPlay(siren);

        const auto* raid = first<fatecard_702_trigger>();
        // The car gives up once the raid is being cleared or its trigger is gone. The upward
        // velocity set here also makes later updates return early, so the fade starts just once.
        if (!raid || !raid->running()) {
            velocity.y = -8;
            audio().fade(siren, 0, 1.5);
        } else if (velocity.x > 0 && position.x >= stop_x) {
            arrest();
        }
    }

    void arrest() {
        position.x = stop_x;
        // With no speed left the test in on_update() fails from now on, so the arrest happens
        // once.
        velocity.x = 0;
        if (end_stage(StageEnd::arrested))
            show_error(styled(TextStyle::fiery, dlc_tr_text_phrases_error(2)),
                       dlc_tr_text_common(text_row, 2));
    }

    void on_room_end() override { audio().stop(siren); }
    void on_draw(Canvas& canvas) override {
        canvas.sprite(sprite, position + Vec2{0, 6 * clock_sine(400)}, look());
    }
};

void fatecard_702_trigger::on_create() {
    stop_day_clock();
    fc702list_.assign(4, harmless_plant);
    fc702list_.insert(fc702list_.end(), 4, forbidden_plant);
    rng().shuffle(fc702list_);
    start_timer(0, 15);
}

void fatecard_702_trigger::on_timer(int) {
    // Eight plants stand 125 apart, from x = 560 to 1435.
    create_as<PotPlant>(fc702list_[laid_out_],
                        {560 + 125 * static_cast<double>(laid_out_), camera().top - 100});
    if (++laid_out_ < fc702list_.size()) start_timer(0, 15);
}

void fatecard_702_trigger::on_update() {
    if (phase_ == Phase::laying_out) {
        std::size_t landed = 0;
        // Nothing can be removed during this phase, so the count is sure to reach the length of
        // the list.
        for (const PotPlant& plant : each<PotPlant>(any_plant)) landed += plant.on_floor();
        if (landed == fc702list_.size()) phase_ = Phase::running;
    } else if (running() && until_car_ && count_down(*until_car_)) {
        until_car_.reset();
        create<fatecard_702_item4>({camera().left - 300, 870});
    } else if (phase_ == Phase::clearing && !ossuvel::exists(any_plant)) {
        destroy();
        finish_with_desk();
    }
}

// One harmless plant ends the raid with a penalty; a forbidden one ends it only if it was the
// last. Otherwise the raid just goes on.
void fatecard_702_trigger::note_removal(Kind plant) {
    if (plant == harmless_plant) {
        show_error(dlc_tr_text_common(text_row, 1));
        StageState& stage = stage_state();
        // The penalty may not push the timer past 15 before its maximum, nor turn it back if it is
        // already later. With a maximum of 300 and a penalty of 120, 200 becomes 285, while 290
        // stays 290.
        const double latest = std::max(stage.stagetimer, stage.stagetimermax - 15);
        stage.stagetimer = std::min(stage.stagetimer + fate_cards().raid.penalty_seconds, latest);
    } else if (!ossuvel::exists(forbidden_plant)) {
        scrSoundPlay("sound_coins"_sound);
        scrAchievementDLC(97);
        show_praise(dlc_tr_text_common(text_row, 0));
        onstage().onstage_b2skulls += fate_cards().raid.skulls;
    } else {
        return;
    }
    phase_ = Phase::clearing;
    for (PotPlant& left : each<PotPlant>(any_plant)) left.send_for_hook();
}

} // namespace

void register_raid(Registry& registry) {
    registry.add<fatecard_702_trigger, fatecard_702_item4>();
    // The parent kind is registered before the two kinds that name it.
    registry.add_kind(any_plant);
    for (const Kind plant : {harmless_plant, forbidden_plant}) registry.add_kind(plant, any_plant);
}

} // namespace ossuvel
