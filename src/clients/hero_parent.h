#pragma once

#include "clients/client_template.h"
#include "clients/desk_occupant.h"
#include "clients/sign_rules.h"
#include "clients/touch.h"

namespace ossuvel {

// The vertical speed of a client whom a stealer carries off.
inline constexpr double stealer_speed = -17;

// What a pull at a sign gives away: its sound, and, once the sign is off, a count for the day's quests.
struct PullFuss {
    bool heard = true;
    bool counted = true;
};

// A client ("hero"): somebody dead, come to be judged. Most kinds are this class and a ClientTemplate. One
// with a trick of its own derives from it, overrides a hook or two, and calls on_create() and on_update()
// from its own.
class hero_parent : public DeskOccupant {
public:
    static constexpr Kind id = "hero_parent"_kind;

    explicit hero_parent(const ClientTemplate& pattern) : pattern_(pattern) {}

    const ClientTemplate& pattern() const { return pattern_; }
    bool is_story_client() const { return kind().name().starts_with("hero_uniq"); }

    // Puts on the signs of an order, along with their explanation and a refusal, if one is dealt.
    void wear(const SignOrder& order);

    // What the day's fate cards do to a client who has just come up.
    void apply_hat_cards();
    void apply_destination_cards();
    void apply_women_card();

    bool fits_trapdoor() const override { return true; }
    void spill(int spin_direction, double spin_speed) override;

    // Where and how each zone is pressed just now.
    virtual PressZone press_zone(Zone zone) const { return usual_press_zone(zone, sex, signs); }

    Sex sex = Sex::male;
    Signs signs;

protected:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    bool takes_verdicts() const override { return true; }

    // Creation: the sign variants and the line, from the template's table unless overridden.
    virtual Wardrobe choose_wardrobe();
    virtual std::string opening_line(const Wardrobe& wardrobe);

    // Inspection. A press on a zone returns whether it is used up; if not, it tries the next zone too.
    bool can_be_inspected() const;
    Touch touch() const { return {position, is_at_desk()}; }
    virtual bool press(Zone zone);
    // Takes the sign off or has it refused. False if it is not there, or still moving from the last press.
    bool pull_at(Sign sign);
    // The kind of piece that shows a pull at the sign.
    virtual Kind piece_for(Sign sign) const;
    virtual PullFuss fuss_over(Sign /*sign*/, bool /*taken_off*/) const { return {}; }

    // Drawing: how far the body and what it holds have swayed from the origin, which signs are drawn
    // just now, and what goes on top of them.
    virtual Vec2 sway() const { return {}; }
    virtual bool draws(Sign sign) const;
    virtual void draw_extras(Canvas& /*canvas*/) const {}

private:
    void choose_signs();
    void inspect();
    bool press_head();
    void dismiss_escorts();
    void draw_worn_signs(Canvas& canvas) const;

    ClientTemplate pattern_;
    double escorts_linger_ = 0; // seconds for which dismissed escorts are still seen in their fog
};

} // namespace ossuvel
