/*
 * Declares the call that registers the stage and its playroom.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_stage(Registry& registry);

} // namespace ossuvel
