#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace ossuvel {

// Letters and digits are their upper-case characters: see key_of().
enum class Key : unsigned char {
    other = 1,
    backspace,
    enter,
    escape,
    space,
    alt,
    left,
    right,
    up,
    down,
    f12,
    count = 'Z' + 1
};

// The key of a Latin letter, in either case, or of a digit.
constexpr Key key_of(char symbol) {
    if (symbol >= 'a' && symbol <= 'z') symbol = static_cast<char>(symbol - 'a' + 'A');
    const bool has_key = (symbol >= 'A' && symbol <= 'Z') || (symbol >= '0' && symbol <= '9');
    return has_key ? static_cast<Key>(symbol) : Key::other;
}

// The upper-case letter on a key, if it has one.
constexpr std::optional<char> letter_of(Key key) {
    const char symbol = static_cast<char>(key);
    return symbol >= 'A' && symbol <= 'Z' ? std::optional(symbol) : std::nullopt;
}

// A first finger on a touch screen is the left button.
enum class MouseButton { left, right, middle, count };

enum class PadButton {
    face1,
    face2,
    face3,
    face4,
    left,
    right,
    up,
    down,
    left_shoulder,
    right_shoulder,
    left_trigger,
    right_trigger,
    start,
    count
};

// The state of a set of buttons in one frame. A tap shorter than a frame is both pressed and released.
template <class Button>
class Buttons {
public:
    bool pressed(Button button) const { return pressed_[bit(button)]; }
    bool released(Button button) const { return released_[bit(button)]; }
    bool held(Button button) const { return held_[bit(button)] || pressed(button); }
    bool any_pressed() const { return pressed_.any(); }

    // Uses up a press, so that no later handler of this frame sees it. True if there was one.
    bool take(Button button) {
        const bool was_pressed = pressed(button);
        pressed_.reset(bit(button));
        return was_pressed;
    }
    // Forgets a button altogether until it next goes down.
    void clear(Button button) {
        for (Bits* bits : {&pressed_, &released_, &held_}) bits->reset(bit(button));
    }

    void press(Button button) {
        pressed_.set(bit(button));
        held_.set(bit(button));
    }
    void release(Button button) {
        if (held_[bit(button)]) released_.set(bit(button));
        held_.reset(bit(button));
    }
    void tap(Button button) {
        press(button);
        release(button);
    }
    void end_frame() {
        pressed_.reset();
        released_.reset();
    }

private:
    using Bits = std::bitset<static_cast<std::size_t>(Button::count)>;
    static std::size_t bit(Button button) { return static_cast<std::size_t>(button); }

    Bits pressed_, released_, held_;
};

struct Gamepad {
    bool connected = false;
    Buttons<PadButton> buttons;
};

// What the player is doing. The platform writes it between frames; the game reads it and uses presses up.
struct Input {
    Buttons<Key> keys;
    Buttons<MouseButton> mouse;
    Vec2 pointer;                      // in room coordinates
    std::optional<Vec2> second_finger; // where a second finger came down in this frame
    std::string typed;                 // the text entered in this frame, as UTF-8
    Gamepad standard_pad;              // device slot 0
    Gamepad generic_pad;               // device slot 4, whose face buttons come in another order
    bool has_focus = true;
    bool suspended = false; // the system has paused the program

    // Forgets every key and pointer button, pressed or held.
    void clear_keys_and_pointer();
    void end_frame();
};

Input& input();

// Shorthands for the left button, which most of the game is played with.
inline bool pointer_pressed() {
    return input().mouse.pressed(MouseButton::left);
}
inline bool pointer_pressed_in(const Rect& box) {
    return pointer_pressed() && box.contains(input().pointer);
}
inline bool take_pointer_press() {
    return input().mouse.take(MouseButton::left);
}

} // namespace ossuvel
