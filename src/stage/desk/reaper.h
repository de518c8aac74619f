#pragma once

#include <optional>

#include "engine/instance.h"
#include "stage/desk/reaper_legs.h"

namespace ossuvel {

// Ask for one with pose_reaper(). The Reaper plays it through and returns to his base pose by himself.
namespace reaper_pose {
inline constexpr Sprite base = "s_hero_reaper"_sprite;
inline constexpr Sprite wink = "s_hero_reaper_wink"_sprite;
inline constexpr Sprite blink = "s_hero_reaper_blink"_sprite;
inline constexpr Sprite sing = "s_hero_reaper_sing"_sprite;
inline constexpr Sprite lookaround = "s_hero_reaper_lookaround"_sprite;
inline constexpr Sprite action = "s_hero_reaper_action"_sprite;
inline constexpr Sprite left = "s_hero_reaper_left"_sprite;
inline constexpr Sprite left2 = "s_hero_reaper_left2"_sprite;
inline constexpr Sprite right = "s_hero_reaper_right"_sprite;
inline constexpr Sprite right2 = "s_hero_reaper_right2"_sprite;
inline constexpr Sprite shotgun1 = "s_hero_reaper_shotgun1"_sprite;
inline constexpr Sprite spider701a = "s_hero_reaper_spider701a"_sprite;
inline constexpr Sprite panic1 = "s_hero_reaper_panic1"_sprite;
inline constexpr Sprite panic2 = "s_hero_reaper_panic2"_sprite;
inline constexpr Sprite nice_start = "s_hero_reaper_nice_start"_sprite;
inline constexpr Sprite nice_cont = "s_hero_reaper_nice_cont"_sprite;
inline constexpr Sprite rest = "s_hero_reaper_rest"_sprite;
inline constexpr Sprite cry1 = "s_hero_reaper_cry1"_sprite;
inline constexpr Sprite injured1 = "s_hero_reaper_injured1"_sprite;
inline constexpr Sprite arrested = "s_hero_reaper_arrested"_sprite;
} // namespace reaper_pose

// Which poses keep running: panic while rats are about, joy after a won stage, misery after a lost one.
enum class ReaperMood { normal, rats, roundgood, roundbad };

// The Reaper, drawn between two layers of his desk. His sprite is his pose. He also opens the options.
class hero_reaper : public Instance {
public:
    static constexpr Kind id = "hero_reaper"_kind;

    ReaperMood status = ReaperMood::normal;

private:
    void on_create() override;
    void on_press_anywhere() override;
    void on_update() override;
    void on_animation_end() override;
    void keep_words_off_the_thought() const;
    void on_draw(Canvas& canvas) override;

    bool asked_for_options() const;
    bool frightened_by_rats() const;
    void take_pose(Sprite pose);
    void keep_pace();
    void fidget();
    void repeat_misery();
    void watch_for_rats();
    void hold_last_frame();
    void lean_back();

    Sprite table_sprite_;
    Sprite held_pose_;       // the pose that has come to rest on its last frame
    double pace_ = 0.2;      // frames of the pose in a sixtieth of a second
    double anima_timer_ = 0; // seconds until the next idle pose
    ReaperLegs legs_;
};

// The sunglasses that may drop onto the Reaper as he leans back after a won stage.
class hero_reaper_rest_glasses : public Instance {
public:
    static constexpr Kind id = "hero_reaper_rest_glasses"_kind;

private:
    void on_create() override;
    void on_update() override;
};

// These two are safe in a room without a Reaper.
void set_reaper_mood(ReaperMood mood);
// How far the Reaper is into the pose; nothing if he is in another.
std::optional<double> reaper_pose_frame(Sprite pose);

} // namespace ossuvel
