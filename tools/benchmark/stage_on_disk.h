#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace ossuvel {

// How this program is told to play a stage for play_stage_on_disk.
inline constexpr std::string_view stage_on_disk_flag = "--play-stage-on-disk";

// What was seen of a stage played on disk: each frame's time, and the files handed to the disk meanwhile.
struct StageOnDisk {
    std::vector<double> frame_seconds;
    int saves = 0;
};

// The bot plays a stage from its start to stage select, in another run of this program, which saves to a
// fresh folder on disk through the writer thread or straight, with every sync `sync_delay_ms` slower
// through build/slow-sync.so.
StageOnDisk play_stage_on_disk(int stage, bool through_writer, int sync_delay_ms);

// That other run, given the arguments after the flag: each frame is timed from its input to its draw
// handlers, as the desktop runs it before it draws.
int play_stage_here(std::span<char* const> arguments);

} // namespace ossuvel
