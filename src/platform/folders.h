#pragma once

#include <filesystem>

namespace ossuvel {

// The files that ship with the game: beside the executable, or in the share folder of an installation.
// Throws a PlatformError if they are in neither place.
std::filesystem::path find_data_folder();

// Where the player's files belong. It need not exist yet.
std::filesystem::path user_save_folder();

// The running program's own file.
std::filesystem::path program_file();

} // namespace ossuvel
