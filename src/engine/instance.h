#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/names.h"
#include "engine/path.h"

namespace ossuvel {

struct KindInfo;

// One object in a room. A class derives from it, names its kind in a `static constexpr Kind id`, and
// overrides the handlers it needs. Set-up goes in on_create(): a constructor runs before the instance
// has a kind or a position.
class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    Kind kind() const;
    // True for its own kind and for every ancestor.
    bool is_a(Kind kind) const;

    bool exists() const { return *exists_; }
    const std::shared_ptr<bool>& existence() const { return exists_; }
    // Runs on_destroy() and ends the instance at once. A handler of its own that is running may finish.
    void destroy();
    // Calls on_notify() if the instance exists.
    void notify(int number);

    // on_timer(timer) runs after that many frames.
    static constexpr int timer_count = 6;
    void start_timer(int timer, int frames) { timers_.at(timer) = frames; }
    void stop_timer(int timer) { timers_.at(timer) = 0; }
    bool timer_running(int timer) const { return timers_.at(timer) > 0; }

    // Puts the instance on the path's first point and moves it along from the next motion step.
    void follow(const Path& line, double pixels_per_frame, bool loop = false);

    // Switches to a sprite and starts it from its first frame.
    void animate(Sprite animation, double frames_per_frame);
    void set_scale(double both) { scale = {both, both}; }
    Look look() const { return {frame, scale, angle, tint, alpha, true}; }
    void draw_self(Canvas& canvas) const { canvas.sprite(sprite, position, look()); }

    // The mask's box in the room; nothing for an instance without a mask.
    virtual std::optional<Rect> bounds() const;
    bool covers(Vec2 point) const;
    bool touches(const Instance& other) const;
    bool under_pointer() const { return covers(input().pointer); }

    Vec2 position;
    Vec2 start;         // where it was created
    Vec2 velocity;      // pixels a frame
    double gravity = 0; // added to velocity.y in each frame, before the move
    PathFollower path;

    Sprite sprite;
    Sprite mask; // none: the sprite's own
    double frame = 0;
    double frame_speed = 0; // frames of the sprite in a frame of the game
    Vec2 scale{art_scale, art_scale};
    double angle = 0;
    double alpha = 1;
    Color tint = colors::white;
    double depth = 0;        // the highest is drawn first
    bool visible = true;     // on_draw() runs only while it is set
    bool persistent = false; // goes along from room to room

protected:
    virtual void on_create() {}
    // On destroy() only, never when the room is left.
    virtual void on_destroy() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_notify(int /*number*/) {}

    // The steps of a frame, in their order. Other buttons and releases are read from input().
    virtual void on_early_update() {}
    virtual void on_timer(int /*timer*/) {}
    virtual void on_key_press(Key /*key*/) {}
    virtual void on_pointer_enter() {}
    virtual void on_pointer_leave() {}
    virtual void on_press() {}       // left button, on the mask
    virtual void on_right_press() {} // right button, on the mask
    virtual void on_press_anywhere() {}
    virtual void on_update() {}
    virtual void on_path_end() {}
    virtual void on_collisions() {} // everything has moved: the time to ask what it touches
    virtual void on_late_update() {}
    virtual void on_animation_end() {}
    virtual void on_draw(Canvas& canvas) { draw_self(canvas); }

private:
    friend class World;

    void run_timers();
    void handle_keys();
    void handle_pointer();
    void move();
    void move_along_path();
    void step_animation();

    const KindInfo* kind_ = nullptr;
    std::uint64_t serial_ = 0; // grows with each instance made
    std::shared_ptr<bool> exists_ = std::make_shared<bool>(false);
    bool destroyed_ = false;
    bool hovered_ = false;
    std::array<int, timer_count> timers_{};
};

} // namespace ossuvel
