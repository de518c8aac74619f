#pragma once

namespace ossuvel {

class Registry;

// Adds `stageend_trigger`, which closes every stage, and the room of the epilogues that may follow it.
void register_stage_ending(Registry& registry);

} // namespace ossuvel
