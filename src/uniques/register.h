#pragma once

namespace ossuvel {

class Registry;

void register_uniques(Registry& registry);

} // namespace ossuvel
