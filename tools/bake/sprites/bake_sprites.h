#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace ossuvel::bake {

// Brings the strips and index.txt in `out` up to date with the .spr files below `sources`.
// Throws std::runtime_error with a line for each fault.
void bake_sprites(const std::filesystem::path& sources, const std::filesystem::path& out);

// Writes the first frame of the sprite `name` as "ossuvel-SIZE.png" in `out` for each size, a whole multiple
// of the sprite's own, every pixel a square block: the icons that a desktop's launcher picks from.
void bake_icons(const std::filesystem::path& sources, const std::string& name, std::span<const int> sizes,
                const std::filesystem::path& out);

} // namespace ossuvel::bake
