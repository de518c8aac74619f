#pragma once

#include <optional>
#include <utility>

#include "engine/input.h"
#include "engine/view.h"
#include "platform/pads.h"

namespace ossuvel {

// Turns SDL's events into the game's input. Events rather than polled state, so that no short tap is lost.
class EventReader {
public:
    EventReader();

    // Reads all that has happened since the last call. `view` is what a window of `window_size` shows.
    void read(Input& input, const View& view, Vec2 window_size);
    bool quit_asked() const { return quit_asked_; }
    // Whether the window has been shown, uncovered, moved or resized since the last call, which may have lost
    // some of what it showed.
    bool take_window_disturbed() { return std::exchange(window_disturbed_, false); }

private:
    void handle(const SDL_Event& event, Input& input, const View& view);
    void handle_mouse_button(const SDL_Event& event, Input& input);
    void follow_still_pointer(unsigned window_id);

    Pads pads_;
    Vec2 pointer_;                    // in window coordinates
    std::optional<Vec2> first_press_; // of this frame: it counts where it fell, however the pointer went on
    int fingers_down_ = 0;
    bool in_background_ = false;
    bool quit_asked_ = false;
    bool window_disturbed_ = false;
    double seconds_asleep_; // that the machine has spent suspended
};

} // namespace ossuvel
