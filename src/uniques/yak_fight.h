#pragma once

#include "state/stage_state.h"
#include "uniques/story.h"

namespace ossuvel {

inline constexpr Kind yak_kind = "hero_uniq9_yak"_kind;
// A yak this close to the slayer falls to her strike.
inline constexpr double cleaver_reach = 100;

// A butcher whose herd has followed her down. If she cuts through all of it, she joins her husband the
// herder, wherever he was sent. The stage stands still for the fight.
class YakSlayer : public StoryClient {
public:
    enum class Phase { waiting, countdown, fighting, over };
    static constexpr int herd_size = 88;

    using StoryClient::StoryClient;

    std::optional<PressZone> trick() const override;
    Phase phase() const { return phase_; }
    bool striking() const { return hit_timer_ > 0; }
    int yak_counter() const { return yak_counter_; }

    // What the countdown and the yaks tell her.
    void let_the_yaks_come();
    void count_slain_yak() { ++yak_counter_; }
    void lose();

private:
    void on_update() override;
    void on_timer(int timer) override;
    void on_draw(Canvas& canvas) override;

    bool in_fight() const { return phase_ == Phase::countdown || phase_ == Phase::fighting; }
    void begin_fight();
    void strike();
    void recover();
    void win();
    void break_off();
    void resume_stage_with(Destination verdict);
    void draw_arena(Canvas& canvas) const;

    Phase phase_ = Phase::waiting;
    double hit_timer_ = 0; // seconds left of the strike
    int yak_counter_ = 0;  // slain so far
    CatastropheMode old_mod_catast_ = CatastropheMode::none;
};

} // namespace ossuvel
