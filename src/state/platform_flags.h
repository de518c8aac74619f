#pragma once

#include "engine/records.h"

namespace ossuvel {

// What start-up found out about the machine and the day.
struct PlatformFlags {
    bool isdevice = false;     // a phone or a tablet
    bool shaderYES = false;    // the greyscale and saturation shaders are usable
    bool zima = false;         // "winter": started between 20 December and 6 January
    bool screenconfig = false; // the desktop screen layout applies
};

inline PlatformFlags& platform_flags() {
    return record<PlatformFlags>();
}

} // namespace ossuvel
