#pragma once

#include <functional>

namespace ossuvel {

// Asks again and again; false if the condition has not held within half a minute.
bool eventually(const std::function<bool()>& condition);

} // namespace ossuvel
