/*
 * Turns the SDL events that have queued up since the last frame into the engine's Input. Each read
 * empties the queue, handing every event both to the handler here and to the pads, and only then
 * settles the pointer and whether the game was suspended, as both depend on all that came in. The
 * pointer, the count of fingers and the sleep clock carry over from one read to the next. A
 * request to quit and a disturbed window are remembered for the main loop to ask about.
 */
#include "platform/event_reader.h"

#include <SDL.h>

#include "platform/machine.h"

namespace ossuvel {
namespace {

constexpr std::pair<SDL_Keycode, Key> named_keys[] = {{SDLK_BACKSPACE, Key::backspace},
                                                      {SDLK_AC_BACK, Key::backspace},
                                                      {SDLK_RETURN, Key::enter},
                                                      {SDLK_KP_ENTER, Key::enter},
                                                      {SDLK_ESCAPE, Key::escape},
                                                      {SDLK_SPACE, Key::space},
                                                      {SDLK_LALT, Key::alt},
                                                      {SDLK_RALT, Key::alt},
                                                      {SDLK_LEFT, Key::left},
                                                      {SDLK_RIGHT, Key::right},
                                                      {SDLK_UP, Key::up},
                                                      {SDLK_DOWN, Key::down},
                                                      {SDLK_F12, Key::f12}};

constexpr std::pair<int, MouseButton> mouse_buttons[] = {{SDL_BUTTON_LEFT, MouseButton::left},
                                                         {SDL_BUTTON_RIGHT, MouseButton::right},
                                                         {SDL_BUTTON_MIDDLE, MouseButton::middle}};

// A Latin letter is itself wherever the layout puts it; any other key of the main block goes by its position.
Key key_for(const SDL_Keysym& key) {
    // Named keys come first, so that several codes can share one Key, as both Enter keys do.
    for (const auto& [code, named] : named_keys)
        if (key.sym == code) return named;
    // On a French layout the key right of Tab gives the letter a, and counts as A although it sits
    // where Q is on an American one.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return key_of(static_cast<char>(key.sym));
    // In the order of SDL's scancodes, which run from A to Z, then 1 to 9, then 0. The key for 1
    // is 26 after A and so finds '1' at index 26, even on a layout where it types '&' without
    // Shift; on a Cyrillic layout the letters are found the same way.
    constexpr std::string_view by_position = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    const bool in_main_block = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_0;
    return in_main_block ? key_of(by_position[key.scancode - SDL_SCANCODE_A]) : Key::other;
}

} // namespace

// Starts from the sleep so far, so that sleep from before the reader was made does not suspend the
// first frame.
EventReader::EventReader() : seconds_asleep_(machine_seconds_asleep()) {}

void EventReader::read(Input& input, const View& view, Vec2 window_size) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event, input, view);
        pads_.handle(event, input);
    }
    // A press wins over later motion for one frame: pressed at (100, 50) and moved to (140, 50)
    // within one read, the pointer is reported at (100, 50), so that the click lands where it was
    // made, and at (140, 50) on the next read.
    const Vec2 pointer = std::exchange(first_press_, std::nullopt).value_or(pointer_);
    // The view takes shares of the window, so (400, 300) in a window of 800 by 600 becomes (0.5,
    // 0.5).
    input.pointer = view.to_room({pointer.x / window_size.x, pointer.y / window_size.y});

    const double asleep_before = std::exchange(seconds_asleep_, machine_seconds_asleep());
    // Sleep counts only on the read that first sees it: a clock going from 120 to 185 seconds
    // suspends this frame, and the next one compares with 185. A gain of a second or less is
    // ignored. Being in the background lasts until the foreground event.
    input.suspended = in_background_ || seconds_asleep_ - asleep_before > 1;
}

void EventReader::handle(const SDL_Event& event, Input& input, const View& view) {
    switch (event.type) {
        case SDL_QUIT: quit_asked_ = true; break;
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, so that holding it is one press.
            if (!event.key.repeat) input.keys.press(key_for(event.key.keysym));
            break;
        case SDL_KEYUP: input.keys.release(key_for(event.key.keysym)); break;
        case SDL_TEXTINPUT: input.typed += event.text.text; break;
        case SDL_MOUSEMOTION: pointer_ = Vec2(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle_mouse_button(event, input); break;
        case SDL_FINGERDOWN: // SDL makes a mouse of the first finger
            // Reported as the count reaches two, not for a third finger, and again if one of two
            // is lifted and put back. SDL gives finger positions as shares of the window already,
            // so nothing is divided here.
            if (++fingers_down_ == 2) input.second_finger = view.to_room({event.tfinger.x, event.tfinger.y});
            break;
        // Held at zero, so that a lift whose touch was never counted does not make the next count
        // start too low.
        case SDL_FINGERUP: fingers_down_ = std::max(fingers_down_ - 1, 0); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.has_focus = false;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.has_focus = true;
            if (event.window.event == SDL_WINDOWEVENT_MOVED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                follow_still_pointer(event.window.windowID);
            for (const SDL_WindowEventID disturbance :
                 {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_MOVED,
                  SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED,
                  SDL_WINDOWEVENT_RESTORED})
                window_disturbed_ = window_disturbed_ || event.window.event == disturbance;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: window_disturbed_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: in_background_ = true; break;
        case SDL_APP_DIDENTERFOREGROUND: in_background_ = false; break;
    }
}

// A window that moves or grows under a pointer that stays where it was, as it goes into full screen, has it
// elsewhere in the window, though no motion says so: the room would go on hovering where it last was.
void EventReader::follow_still_pointer(unsigned window_id) {
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    // The window may be gone by the time its event is read, and a pointer outside it keeps its
    // last place.
    if (!window || SDL_GetMouseFocus() != window) return;
    int x = 0, y = 0, left = 0, top = 0;
    SDL_GetGlobalMouseState(&x, &y);
    SDL_GetWindowPosition(window, &left, &top);
    // Both positions are on the desktop, so their difference is a place in the window, as in
    // motion events: a pointer at (500, 400) over a window at (300, 100) is at (200, 300).
    pointer_ = Vec2(x - left, y - top);
}

void EventReader::handle_mouse_button(const SDL_Event& event, Input& input) {
    // Taken from the button event itself, as a press may come without a motion before it. A button
    // that is not in the table still moves the pointer.
    pointer_ = Vec2(event.button.x, event.button.y);
    for (const auto& [number, button] : mouse_buttons) {
        if (event.button.button != number) continue;
        if (event.type == SDL_MOUSEBUTTONUP) return input.mouse.release(button);
        input.mouse.press(button);
        // Of several presses in one read, the first decides where the pointer is reported.
        if (!first_press_) first_press_ = pointer_;
    }
}

} // namespace ossuvel
