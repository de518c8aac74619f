#pragma once

#include <optional>

#include "engine/names.h"

namespace ossuvel {

// A track's number is that of the frame object's timer which stops it.
enum class Track { hub = 1, catastrophe, stage, menu, hell_stage };

enum class MusicMode {
    hub,           // 0
    hub_quietly,   // 1: the calendar and the card table
    stage,         // 2: the stage's own track, or the rush's while a catastrophe runs
    rush,          // 3: a catastrophe or the hell stage cuts in; the stage track plays on silently
    duck,          // 4: whatever is heard goes down to its low level
    stage_ended,   // 5
    back_to_stage, // 6: the rush is over
    unduck,        // 7: whatever is heard returns to its full level
    menu,          // 8
    prologue,      // 9
    home,          // 10: the record chosen in the Reaper's music room
    fate_room,     // 11
};

// Moves the music to a mode, with fades of a second. Ducking and unducking pass over silent tracks,
// except for `even_if_silent`.
void scrMusicPlay(MusicMode mode, std::optional<Track> even_if_silent = {});

// The piece that a track stands for at present.
Sound music_of(Track track);
// Cuts a track off at once.
void stop_music(Track track);

} // namespace ossuvel
