#pragma once

#include <initializer_list>
#include <vector>

#include "engine/names.h"

namespace ossuvel {

// The mumble that goes with a text: short clips, one after another, each at a slightly different pitch.
// A voice without clips is mute.
class Voice {
public:
    Voice() = default;
    Voice(std::initializer_list<Sound> clips) : clips_(clips) {}
    explicit Voice(std::vector<Sound> clips) : clips_(std::move(clips)) {}

    // Starts the first clip.
    void begin();
    // Call it in every frame of the talk: starts a random clip if the last is over. True if it did.
    bool keep_talking();

private:
    bool play(Sound clip);

    std::vector<Sound> clips_;
    Sound last_;
};

} // namespace ossuvel
