#pragma once

#include "engine/objects.h"

namespace ossuvel {

// For the kinds of later areas, which the stage can do without.
inline Instance* create_if_registered(Kind kind, Vec2 at = {}) {
    return is_registered(kind) ? create(kind, at) : nullptr;
}

} // namespace ossuvel
