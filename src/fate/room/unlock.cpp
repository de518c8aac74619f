/*
 * Finds the cards that the player still lacks, shows the level gauge, and plays the scene in which
 * the gauge gives up a new card. The card is picked and stored as soon as the scene is created, so
 * the animation only displays a result that is already settled. The scene passes through timed
 * phases and works the gauge directly while shaking it. It holds the game in a modal pause until
 * the fade begins, and at its very end notifies opt_fateroom, which may then start a talk.
 */
#include "fate/room/unlock.h"

#include "engine/registry.h"
#include "fate/card_look.h"
#include "fate/room/fate_room.h"
#include "fate/settlement.h"
#include "shell/achievements.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

std::vector<Card> cards_missing_from(const std::vector<Card>& deck) {
    std::vector<Card> missing;
    for (Card card : all_cards())
        if (std::ranges::count(deck, card) == 0) missing.push_back(card);
    return missing;
}

// Adds a card that the stored deck lacks, if there is one.
std::optional<Card> unlock_a_card() {
    // The reference is to the shared list, freshly loaded from the save, so the new card reaches
    // fate_state as well as the stored deck.
    std::vector<Card>& deck = fate_state().fate_cards_enable_list = load_deck();
    const std::vector<Card> missing = cards_missing_from(deck);
    if (missing.empty()) return std::nullopt;
    deck.push_back(rng().pick(missing));
    store_deck(deck);
    return deck.back();
}

// The level gauge: a dealer's shoe that fills with cards, and is of a finer metal every fifth level.
class fateroom_shoe : public Instance {
public:
    static constexpr Kind id = "fateroom_shoe"_kind;

    std::optional<double> dt_fakedraw; // a fill from 0 to 1 to show in place of the real one

private:
    static constexpr int levels_per_look = 5;
    static constexpr int finest_look = 6;
    static constexpr int fill_frame = 7;
    static constexpr int inside_frame = 8;                             // the velvet behind the cards
    static constexpr Rect full_fill = Rect::sized({40, 20}, {72, 40}); // in that frame

    void on_create() override {
        sprite = "s_fateroom_shoe"_sprite;
        const int level = load(saves::fate_lvl_old);
        const double experience = load(saves::fate_exp);
        // A complete collection shows a full gauge whatever the experience. Otherwise 30 points
        // out of 120 give 0.25, and the cap keeps any surplus from overfilling it.
        fill_ = owns_every_card() ? 1 : std::min(experience / experience_to_leave(level), 1.0);
        const int look = std::min(level / levels_per_look, finest_look);
        // Posts one achievement for each look reached so far, on every visit. Level 12 gives look
        // 2 and posts steps 0 and 1; from level 30 on the look stays at 6.
        for (int step = 0; step < look; ++step) post(offset(Achievement::shoe_med, step));
        frame = look;
    }

    void on_draw(Canvas& canvas) override {
        Look inside = look();
        inside.frame = inside_frame;
        // The order makes the layers: the inside first, then the cards, then the shoe over both.
        canvas.sprite(sprite, position, inside);
        const double height = full_fill.height() * dt_fakedraw.value_or(fill_);
        // Cuts the upper part of the fill and raises it by its own height, so its foot stays put
        // while the stack grows. A fill of 0.5 shows 20 of the 40 rows.
        if (height > 0)
            canvas.sprite_part(sprite, Rect::sized(full_fill.top_left(), {full_fill.width(), height}),
                               position + Vec2{-56, -art_scale * height}, {.frame = fill_frame});
        draw_self(canvas);
    }

    double fill_ = 0;
};

// The gauge shakes itself empty, and the new card tumbles out of it, shines and fades.
class fateroom_card_unlock : public Instance {
public:
    static constexpr Kind id = "fateroom_card_unlock"_kind;

private:
    // The order matters, because on_update compares phases with >= to run the pulse in hold and
    // fade.
    enum class Phase { shake, flight, hold, fade };

    static constexpr Color veil{236, 162, 45};
    static constexpr double seconds_between_rattles = 0.2;
    static constexpr double hold_seconds = 3;
    static constexpr double whole_tumble = 2.5 * pi;

    void on_create() override {
        depth = depths::overlay;
        frame_clock().gamepause = Pause::modal;
        post(Achievement::topdeck);
        count_up(Statistic::stat_fatecards_unlock);
        dt_card_number_ = unlock_a_card();
        position = {1100, camera().centre().y - 100};
    }

    void on_update() override {
        ++card_beam_angle_;
        if (phase_ >= Phase::hold) pulse_ += pi / 64;
        // The time is run down before the switch, so each phase also gets a call with 0 seconds
        // left: that call puts the gauge back in place and brings the flight to its full progress.
        const bool over = count_down(seconds_left_);
        switch (phase_) {
            case Phase::shake:
                shake_gauge();
                // Flight and fade must last exactly one second, since fly and fade use
                // seconds_left_ as a fraction from 1 to 0.
                if (over) begin(Phase::flight, 1);
                return;
            case Phase::flight:
                fly(1 - seconds_left_);
                if (!over) return;
                scrSoundPlay("sound_card_unlocked"_sound);
                return begin(Phase::hold, hold_seconds);
            case Phase::hold:
                if (!over) return;
                frame_clock().gamepause = Pause::running;
                scrSoundPlay("sound_card_slide_in"_sound);
                return begin(Phase::fade, 1);
            case Phase::fade:
                fade();
                if (!over) return;
                destroy();
                notify_all("opt_fateroom"_kind, next_talk_notice);
        }
    }

    void begin(Phase phase, double seconds) {
        phase_ = phase;
        seconds_left_ = seconds;
    }

    void shake_gauge() {
        if (count_down(next_rattle_)) {
            next_rattle_ = seconds_between_rattles;
            scrSoundPlay("sound_shoe_rattle"_sound);
        }
        auto* gauge = first<fateroom_shoe>();
        if (!gauge) return;
        const bool shaking = seconds_left_ > 0;
        // The gauge seems to empty as the second runs out; the last call clears the fake fill, and
        // the real one shows again.
        gauge->dt_fakedraw = shaking ? std::optional(seconds_left_) : std::nullopt;
        // The sign flips on every call and the swing shrinks with the time left: 1 either way at
        // half a second, and 0 at the end.
        gauge->angle = (gauge->angle > 0 ? -2 : 2) * seconds_left_;
        // Starting again from the resting place keeps the random shifts from adding up.
        gauge->position = gauge->start;
        if (!shaking) return;
        gauge->position.x += rng().integer(-1, 1);
        gauge->position.y += rng().integer(-1, 1);
    }

    void fly(double progress) {
        // The step is taken from the current position, not from where the flight began, so the
        // pull grows with progress and the card lands exactly at 1.
        position = lerp(position, {1000, camera().centre().y}, progress);
        const double size = 2 + 2 * progress;
        const double tumble = progress * whole_tumble;
        // The sine narrows the card as it turns, and on_draw shows the back while it is negative.
        // The tumble ends at 2.5 pi, where the sine is 1, so the card arrives face up at scale 4.
        scale = {size * std::sin(tumble), size};
        veil_alpha_ = progress / 2;
        beam_alpha_ = progress;
        // The card is at its widest at pi/2, 3 pi/2 and 5 pi/2; turns_heard_ moves the mark on, so
        // that each is heard once.
        if (!reached(tumble, pi / 2 + pi * turns_heard_)) return;
        ++turns_heard_;
        scrSoundPlay("sound_card_turn"_sound);
    }

    void fade() {
        set_scale(scale.x + 3 * dt());
        alpha = seconds_left_;
        // Starts from the 0.5 at which the flight left the veil, so there is no jump.
        veil_alpha_ = alpha / 2;
        ramp(beam_alpha_, 0, 4 * dt());
    }

    void on_draw(Canvas& canvas) override {
        if (phase_ == Phase::shake) return;
        fill_screen(canvas, veil, veil_alpha_);
        if (!dt_card_number_) return;
        draw_beams(canvas, 1, 1);
        draw_beams(canvas, 0, -1);
        canvas.sprite(scale.x > 0 ? card_face(*dt_card_number_) : card_back,
                      position + Vec2{std::sin(pulse_), std::cos(pulse_)} * 3,
                      {.scale = scale, .alpha = alpha});
    }

    // Two wheels of the same rays: a faint quick one behind a slow one that turns the other way.
    void draw_beams(Canvas& canvas, int rays, double direction) const {
        // The sine of a negated angle is negated too, so during the hold one wheel swells while
        // the other shrinks.
        const double size = scale.y + (phase_ == Phase::hold ? 0.2 * std::sin(direction * pulse_) : 0);
        const auto draw = [&](double turn, double opacity) {
            canvas.sprite(
                "s_fateroom_unlockbeams"_sprite, position,
                {.frame = rays, .scale = {size, size}, .angle = direction * turn, .alpha = opacity});
        };
        draw(card_beam_angle_ - run_clock().milliseconds() / 10, beam_alpha_ - 0.5);
        draw(card_beam_angle_, beam_alpha_);
    }

    // Empty if no card was missing; the veil is then drawn alone.
    std::optional<Card> dt_card_number_;
    Phase phase_ = Phase::shake;
    double seconds_left_ = 1; // of the phase
    double next_rattle_ = seconds_between_rattles;
    int turns_heard_ = 0;
    double veil_alpha_ = 0;
    double beam_alpha_ = 0;
    double card_beam_angle_ = 0;
    double pulse_ = 0;
};

} // namespace

bool owns_every_card() {
    // Goes by the saved deck, not by the list in fate_state.
    return cards_missing_from(load_deck()).empty();
}

void register_card_unlock(Registry& registry) {
    registry.add<fateroom_shoe, fateroom_card_unlock>();
}

} // namespace ossuvel
