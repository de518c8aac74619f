#pragma once

#include "engine/names.h"
#include "engine/records.h"

namespace ossuvel {

// The two tracks that change with the place.
struct MusicTracks {
    Sound mainplay_music; // the stage track
    Sound boss_music;     // the hub track
};

inline MusicTracks& music_tracks() {
    return record<MusicTracks>();
}

} // namespace ossuvel
