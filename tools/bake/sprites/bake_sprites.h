#pragma once

#include <filesystem>

namespace ossuvel::bake {

// Brings the strips and index.txt in `out` up to date with the .spr files below `sources`.
// Throws std::runtime_error with a line for each fault.
void bake_sprites(const std::filesystem::path& sources, const std::filesystem::path& out);

} // namespace ossuvel::bake
