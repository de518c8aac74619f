#pragma once

namespace ossuvel {

class Registry;

void register_editor(Registry& registry);

} // namespace ossuvel
