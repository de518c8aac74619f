#pragma once

namespace ossuvel {

class Registry;

// Adds `stageendroom`, which settles a calendar day and shows what came of it.
void register_results(Registry& registry);

} // namespace ossuvel
