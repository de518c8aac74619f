#pragma once

#include <unordered_map>
#include <vector>

#include "engine/names.h"

namespace ossuvel {

struct Playback {
    double gain = 1;
    double pitch = 1;
    bool loop = false;
};

// Makes sounds audible. A voice is heard at its own gain times the level of its sound.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(Sound sound, Playback playback) = 0;
    virtual void stop(Sound sound) = 0;
    virtual void fade(Sound sound, double level, double seconds) = 0;
};

// Keeps track of what is playing by the game's own clock, so that scenes are paced the same with or
// without a sound card, and passes every order on to the host's output.
class Audio {
public:
    // Starts one more voice of the sound.
    void play(Sound sound, Playback playback = {});
    // Stops all its voices.
    void stop(Sound sound);
    bool is_playing(Sound sound) const;

    // A sound's level is 1 at first, and holds for its present and future voices.
    void fade(Sound sound, double level, double seconds);
    void set_level(Sound sound, double level) { fade(sound, level, 0); }
    double level(Sound sound) const;

    void advance(double seconds);

private:
    struct Voice {
        Sound sound;
        double seconds_left;
    };
    struct Level {
        double now = 1;
        double goal = 1;
        double per_second = 0;
    };

    std::vector<Voice> voices_;
    std::unordered_map<Sound, Level> levels_;
};

Audio& audio();

} // namespace ossuvel
