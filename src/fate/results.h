#pragma once

namespace ossuvel {

class Registry;

// Adds `fatestageendroom`, which follows every fate day however it ended.
void register_fate_results(Registry& registry);

} // namespace ossuvel
