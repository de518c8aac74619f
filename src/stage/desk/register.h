/*
 * Declares the one function that registers the desk's instance classes.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_desk(Registry& registry);

} // namespace ossuvel
