#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/sprites/source.h"

namespace ossuvel::bake {

struct SheetOptions {
    std::vector<std::string> patterns; // globs over sprite names or file names; `a+b` lays b over a
    int scale = 3;
    int width = 1600; // of the PNG, at most, unless one sprite is wider
    std::optional<int> frame;
    std::string background = "2b2340";
    bool marks = false; // shows each origin and mask
};

// A labelled contact sheet, as the bytes of a PNG file. Throws std::runtime_error.
std::string contact_sheet(const Library& library, const SheetOptions& options);

} // namespace ossuvel::bake
