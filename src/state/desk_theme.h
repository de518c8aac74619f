#pragma once

#include "state/enums.h"

namespace ossuvel {

// The looks of the office. A theme's number is its frame in the themed sprites.
enum class DeskTheme { classic, egypt, medieval, greece, cosmicspace, pirate, russia, apocalypse, winter };

template <>
inline constexpr auto enum_names<DeskTheme> = std::to_array<std::string_view>(
    {"classic", "egypt", "medieval", "greece", "cosmicspace", "pirate", "russia", "apocalypse", "winter"});

// A theme day's own look, the museum's choice on a fate day, else classic; in winter, classic turns wintry.
DeskTheme desk_theme_for(int stage, DeskTheme museum_choice, bool zima);

// The same for the current stage, slot and season.
DeskTheme current_desk_theme();

} // namespace ossuvel
