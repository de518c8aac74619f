#pragma once

#include "engine/canvas.h"
#include "shell/controls.h"

namespace ossuvel {

// The motion of a note that drops in from above the camera, darkens the room, and is whisked away again.
class NoteDrop {
public:
    explicit NoteDrop(double rest_height);

    void update();
    void leave() { leaving_ = true; }

    double height() const { return height_; }
    bool at_rest() const { return !leaving_ && height_ == rest_height_; }
    bool gone() const;
    // Its buttons fade in once it is at rest.
    double buttons_alpha() const { return buttons_alpha_; }

    void draw_veil(Canvas& canvas) const;

private:
    double rest_height_;
    double height_;
    double buttons_alpha_ = 0;
    bool leaving_ = false;
};

// A round button about its centre. The sprite's second frame shows while the pointer is over it.
struct PictureButton {
    // Uses up a press on the button or of its shortcut, and plays the menu click.
    bool take_press(Vec2 at) const;
    bool take_press_silently(Vec2 at) const;
    void draw(Canvas& canvas, Vec2 at, double alpha, bool responsive = true) const;

    Rect press_box(Vec2 at) const { return Rect::around(at, {reach, reach}); }
    constexpr PictureButton within(double pixels) const { return {sprite, shortcut, pixels}; }

    Sprite sprite;
    Pad shortcut;
    double reach = 60; // of a press, from its centre
};

inline constexpr PictureButton yes_button{"s_voteyes"_sprite, Pad::a};
inline constexpr PictureButton no_button{"s_voteno"_sprite, Pad::b};

} // namespace ossuvel
