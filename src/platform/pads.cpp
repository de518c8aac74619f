/*
 * Turns SDL's events into held and released buttons on the two pads of Input. Pads::handle is the
 * way in: when a device comes or goes it brings the open devices up to date, then it offers the
 * event to both handlers, which pass over what another device sent. The handlers look up SDL's
 * numbers in the wiring tables, and set_down changes the button.
 */
#include "platform/pads.h"

#include <SDL.h>

namespace ossuvel {
namespace {

using Wire = std::pair<int, PadButton>;

// A button that is not listed, such as the one for going back, finds no wire and is ignored.
constexpr Wire standard_buttons[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::face1},
                                     {SDL_CONTROLLER_BUTTON_B, PadButton::face2},
                                     {SDL_CONTROLLER_BUTTON_X, PadButton::face3},
                                     {SDL_CONTROLLER_BUTTON_Y, PadButton::face4},
                                     {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
                                     {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
                                     {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
                                     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
                                     {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::left_shoulder},
                                     {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::right_shoulder},
                                     {SDL_CONTROLLER_BUTTON_START, PadButton::start}};
constexpr Wire standard_triggers[] = {{SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadButton::left_trigger},
                                      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadButton::right_trigger}};

// The numbering that most unbranded pads share.
constexpr Wire generic_buttons[] = {
    {0, PadButton::face1},        {1, PadButton::face2},         {2, PadButton::face3},
    {3, PadButton::face4},        {4, PadButton::left_shoulder}, {5, PadButton::right_shoulder},
    {6, PadButton::left_trigger}, {7, PadButton::right_trigger}, {9, PadButton::start}};
constexpr Wire hat_directions[] = {{SDL_HAT_LEFT, PadButton::left},
                                   {SDL_HAT_RIGHT, PadButton::right},
                                   {SDL_HAT_UP, PadButton::up},
                                   {SDL_HAT_DOWN, PadButton::down}};
// A pad without a hat reports its d-pad as two axes.
constexpr Wire negative_axes[] = {{0, PadButton::left}, {1, PadButton::up}};
constexpr Wire positive_axes[] = {{0, PadButton::right}, {1, PadButton::down}};

// This comes to 16383, so a trigger at 16383 still counts as up and one at 16384 as down.
constexpr int half_way = SDL_JOYSTICK_AXIS_MAX / 2;
constexpr int fewest_pad_buttons = 4; // motion sensors and the like are joysticks to SDL

// An axis goes on sending events while it moves past half way, so press is called only on the
// change from up to down.
void set_down(Gamepad& pad, PadButton button, bool down) {
    if (!down) return pad.buttons.release(button);
    if (!pad.buttons.held(button)) pad.buttons.press(button);
}

void set_down(Gamepad& pad, std::span<const Wire> wiring, int number, bool down) {
    const auto wire = std::ranges::find(wiring, number, &Wire::first);
    if (wire != wiring.end()) set_down(pad, wire->second, down);
}

void handle_standard(const SDL_Event& event, SDL_JoystickID device, Gamepad& pad) {
    const bool is_button = event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP;
    if (is_button && event.cbutton.which == device)
        set_down(pad, standard_buttons, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.which == device)
        set_down(pad, standard_triggers, event.caxis.axis, event.caxis.value > half_way);
}

// The joystick itself is needed, not just its id, to ask whether it has a hat.
void handle_generic(const SDL_Event& event, SDL_Joystick* joystick, Gamepad& pad) {
    const SDL_JoystickID device = SDL_JoystickInstanceID(joystick);
    const bool is_button = event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP;
    if (is_button && event.jbutton.which == device)
        set_down(pad, generic_buttons, event.jbutton.button, event.jbutton.state == SDL_PRESSED);
    // The hat's value has a bit for each direction, so up and right together hold two buttons, and
    // a centred hat releases all four.
    if (event.type == SDL_JOYHATMOTION && event.jhat.which == device)
        for (const auto& [bit, button] : hat_directions) set_down(pad, button, event.jhat.value & bit);
    // With a hat, the axes must be left out: both would drive the same four buttons, and a stick
    // near its centre would release a direction that the hat still holds.
    if (event.type == SDL_JOYAXISMOTION && event.jaxis.which == device &&
        SDL_JoystickNumHats(joystick) == 0) {
        // Both ends are set from each event, so a jump from -20000 to 20000 on axis 0 releases
        // left as it presses right.
        set_down(pad, negative_axes, event.jaxis.axis, event.jaxis.value < -half_way);
        set_down(pad, positive_axes, event.jaxis.axis, event.jaxis.value > half_way);
    }
}

} // namespace

struct Pads::Devices {
    // Clearing the whole pad also lets go of buttons that were held when the device went.
    void drop_unplugged(Input& input) {
        if (standard && !SDL_GameControllerGetAttached(standard.get())) standard.reset();
        if (generic && !SDL_JoystickGetAttached(generic.get())) generic.reset();
        if (!standard) input.standard_pad = {};
        if (!generic) input.generic_pad = {};
    }

    // Only empty places are filled, so a pad in use is not displaced by one plugged in later. This
    // has to follow drop_unplugged, or a device that is gone would keep its place.
    void open_missing(Input& input) {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_IsGameController(index)) {
                if (!standard) standard.reset(SDL_GameControllerOpen(index));
            } else if (!generic) {
                // If opening fails, SDL counts -1 buttons for the null pointer, so that case is
                // dropped here too and the search goes on with the next index.
                generic.reset(SDL_JoystickOpen(index));
                if (SDL_JoystickNumButtons(generic.get()) < fewest_pad_buttons) generic.reset();
            }
        }
        input.standard_pad.connected = standard != nullptr;
        input.generic_pad.connected = generic != nullptr;
    }

    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> standard{nullptr,
                                                                                     SDL_GameControllerClose};
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> generic{nullptr, SDL_JoystickClose};
};

// The subsystem is declared before the devices, so it starts first and stops last, and the devices
// are closed while SDL still runs.
Pads::Pads() : subsystem_(SDL_INIT_GAMECONTROLLER), devices_(std::make_unique<Devices>()) {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0"); // buttons go by their position
}

// Defined here because deleting Devices needs its full definition, which the header does not have.
Pads::~Pads() = default;

void Pads::handle(const SDL_Event& event, Input& input) {
    // SDL also announces the devices that are already plugged in when it starts, so they are
    // opened here as well.
    if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED) {
        devices_->drop_unplugged(input);
        devices_->open_missing(input);
    }
    // SDL sends raw joystick events for a standard pad too, but handle_generic drops them, as they
    // carry the id of another device.
    if (SDL_GameController* standard = devices_->standard.get())
        handle_standard(event, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(standard)),
                        input.standard_pad);
    if (devices_->generic) handle_generic(event, devices_->generic.get(), input.generic_pad);
}

} // namespace ossuvel
