/*
 * Declares the one call that registers the whole front end.
 */
#pragma once

namespace ossuvel {

class Registry;

void register_frontend(Registry& registry);

} // namespace ossuvel
