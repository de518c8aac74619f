#pragma once

#include <filesystem>

namespace ossuvel {

/// Bakes `assets`/sounds into WAV effects in `out`/sounds, and `assets`/music into Ogg tracks in `out`/music,
/// each folder with an index of names and seconds. Sources that have not changed are skipped.
/// A bad source throws std::runtime_error with its file, line and reason.
void bake_audio(const std::filesystem::path& assets, const std::filesystem::path& out);

} // namespace ossuvel
