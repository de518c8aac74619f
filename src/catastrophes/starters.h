#pragma once

#include <cstddef>
#include <span>

#include "catastrophes/themes.h"

namespace ossuvel {

class Registry;

// The rotation keeps a score for each theme, which is 0 until the theme has been chosen.
struct RotationTurn {
    std::size_t chosen;
    double new_score;
};

// The first of the lowest scores comes next. A newcomer joins just behind the lowest of the old hands, so
// that it is not shown over and over until it has caught up.
RotationTurn next_in_rotation(std::span<const double> scores, Random& random);

void start_catastrophe(const CatastropheTheme& theme);
// Starts the next theme in the slot's rotation.
void scrCatastStarter();
// Starts any theme that the day's fate cards allow.
void scrCatastStarterDLC();

void register_starter(Registry& registry);

} // namespace ossuvel
