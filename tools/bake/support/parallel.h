#pragma once

#include <cstddef>
#include <functional>

namespace ossuvel::bake {

// Runs job(0) to job(count - 1) on every core. If any throw, the rest still run, and then one
// std::runtime_error lists the different messages in job order.
void parallel_for(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace ossuvel::bake
