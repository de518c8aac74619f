#pragma once

#include <filesystem>
#include <memory>

#include "engine/catalog.h"
#include "engine/mixer.h"

namespace ossuvel {

// An effect is read whole from its WAV file; a track is decoded from its Ogg file as it plays.
// Null if the file is unreadable.
std::unique_ptr<SampleStream> open_sound(const std::filesystem::path& data_folder, const SoundInfo& sound);

} // namespace ossuvel
