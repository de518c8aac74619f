#pragma once

#include <optional>
#include <vector>

#include "engine/instance.h"
#include "state/card.h"
#include "state/destination.h"

namespace ossuvel {

class Registry;

// Opens the fate day in place of Death's briefing: the three quotas and the side quest come down on chains,
// then wait in the corner, and each flies off when it is met.
class opt_fatecards_mainquest : public Instance {
public:
    static constexpr Kind id = "opt_fatecards_mainquest"_kind;

    enum class Status { coming_down, to_corner, in_play };

    struct Goal {
        std::optional<Destination> door; // none: the side quest
        Vec2 at;
        Vec2 corner;
        Vec2 holder;
        double lift = 0; // while the cards are fanned out
        bool gone = false;
    };

    Status status() const { return status_; }
    // While the cards are fanned out, or fly to the corner or close up into their stack there side by side,
    // the place that they take, which the pop-ups give way to.
    std::optional<Rect> bounds() const override;
    // Hell, purgatory, heaven and, if there is one, the side quest.
    const std::vector<Goal>& goals() const { return goals_; }
    // Where a card's middle stands now, fanned out or not.
    Vec2 place(const Goal& goal) const;
    // How far the cards have fanned out from their stack in the corner, from 0 to 1.
    double spread() const;
    // From the middle of one card to the next's, along the row.
    double pitch() const;

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    void add_goal(std::optional<Destination> door, double x);
    void come_down();
    void move_to_corner();
    void throw_if_met(Goal& goal);
    int quest_remaining() const;
    void fan_out();
    bool may_stay_open() const;
    const Goal& pointed_goal() const;

    std::optional<Card> card_q_; // the day's side quest
    std::vector<Goal> goals_;
    Status status_ = Status::coming_down;
    double seconds_to_hang_ = 2.5;
    double card_xx_yy_lerp_ = 0;
    double settling_ = 0; // the row closing up into the stack, from 1 to 0, once in the corner
    bool open_ = false;
};

void register_quota_panel(Registry& registry);

} // namespace ossuvel
