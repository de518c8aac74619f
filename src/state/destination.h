#pragma once

#include "state/enums.h"

namespace ossuvel {

// The three doors: left, right and down.
enum class Destination { hell, heaven, purgatory };

template <>
inline constexpr auto enum_names<Destination> = std::to_array<std::string_view>({"hell", "heaven",
                                                                                 "purgatory"});

template <class T>
using PerDestination = EnumTable<Destination, T>;

} // namespace ossuvel
