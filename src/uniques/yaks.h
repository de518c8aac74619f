#pragma once

#include "engine/geometry.h"

namespace ossuvel {

class Registry;
class YakSlayer;

// Makes a yak that charges until it is cut in two or runs her down.
void send_yak_at(YakSlayer& slayer, Vec2 from);

void register_yaks(Registry& registry);

} // namespace ossuvel
