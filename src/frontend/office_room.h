#pragma once

#include "stage/layout.h"

namespace ossuvel {

// The placements of a menu that is set in the office: its own, and then the scenery.
inline std::vector<Placement> in_the_office(std::vector<Placement> own) {
    std::ranges::copy(office_scenery(), std::back_inserter(own));
    return own;
}

} // namespace ossuvel
