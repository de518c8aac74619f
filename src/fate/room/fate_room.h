#pragma once

namespace ossuvel {

class Registry;

// What `opt_fateroom` is told when an unlock or a talk is over.
inline constexpr int next_talk_notice = 0;

// Adds `fateroom`, the gate of every fate day.
void register_fate_room(Registry& registry);

} // namespace ossuvel
