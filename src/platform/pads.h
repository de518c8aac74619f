#pragma once

#include <memory>

#include "engine/input.h"
#include "platform/gl_window.h"

union SDL_Event;

namespace ossuvel {

// Follows two devices as they come and go: the first whose layout SDL knows is the standard pad, and the
// first of any other layout the generic one.
class Pads {
public:
    Pads();
    ~Pads();

    void handle(const SDL_Event& event, Input& input);

private:
    struct Devices;

    SdlSubsystem subsystem_;
    std::unique_ptr<Devices> devices_;
};

} // namespace ossuvel
