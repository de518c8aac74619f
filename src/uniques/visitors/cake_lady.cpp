// A countess who would rather go to hell with her cake than anywhere without it.

#include "clients/sign_pieces.h"
#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Runs a visitor who guards the cake in her hands against the first two touches and can lose it on
// a third. The second touch also moves her proper destination to purgatory and swaps the fail
// text, so judgement depends on how far the player went. The ending is recorded only when she is
// sent off, and the epilogue reads it back to choose its line and whether to draw the cake.
constexpr Visit visit{"uniq29", Achievement::madama};
enum Row { first_greeting = 341, hands_off = 343, gives_it_up, good_epilogue, bad_epilogue };

constexpr Vec2 in_her_hand = sign_offset(Sign::food, Sex::female);

class CakeLady : public Visitor {
public:
    explicit CakeLady(const ClientTemplate& pattern) : Visitor(pattern, first_greeting, 2) {}

private:
    bool press(Zone zone) override {
        if (zone != Zone::hands) return Visitor::press(zone);
        if (touches_left_ > 0) {
            // A touch made while her refusal still plays is swallowed, so a flurry of clicks
            // cannot use up both touches; on_animation_end stops the frames and lets the next one
            // count.
            if (frame_speed == 0) defend_cake();
        } else if (pull_at(Sign::food)) {
            say_row(gives_it_up);
        }
        return true;
    }

    bool draws(Sign sign) const override { return draws_holding(sign, Sign::food); }

    void defend_cake() {
        frame_speed = 0.2;
        say_row(hands_off);
        reaper_acts();
        show_pull(piece::in_hands, *this, Pull::refused, signs[Sign::food].sprite, 2, in_her_hand);
        scrSoundPlay("sound_refusal"_sound);
        if (--touches_left_ > 0) return;
        signs[Sign::food].value = SignState::removable;
        p_where = Destination::purgatory;
        p_fail_text = explanation(Explanation::dropped_food);
    }

    void on_animation_end() override { animate(sprite, 0); }

    void conclude(Destination sent_to) override {
        // Tested before the door: once both touches are spent, even hell ends badly. With a touch
        // left, a door other than hell records neither ending.
        if (touches_left_ == 0) return visit.end_badly();
        if (sent_to == Destination::hell) visit.end_well();
    }

    int touches_left_ = 2;
};

Epilogue epilogue() {
    constexpr Sprite body = "s_hero_uniq29"_sprite;
    if (!visit.ended_well()) return {{{body}}, dlc_tr_text_herospeech(bad_epilogue), Race::woman};
    return {{{body}, {"s_sign_food15"_sprite, 0, in_her_hand}},
            dlc_tr_text_herospeech(good_epilogue),
            Race::woman};
}

constexpr ClientRow rows[] = {
    {"hero_uniq29", damned_visitor.woman().because(Explanation::kept_food), behaving_as<CakeLady>},
};

} // namespace

void register_cake_lady(Registry& registry) {
    add_clients(registry, rows);
    add_after_scene(registry, "hero_uniq29_after"_kind, epilogue);
}

} // namespace ossuvel
