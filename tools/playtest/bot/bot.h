#pragma once

#include <optional>
#include <string_view>

#include "playtest/hands.h"

namespace ossuvel {

// In the order in which they are asked: whatever can interrupt the sorting comes before it.
enum class Skill {
    options,
    modes,
    frontend,
    cycle,
    hub,
    shopping,
    home,
    minigames,
    fate,
    uniques,
    catastrophes,
    desk,
    stage,
};

// Plays the game. It may read any state, but acts only through its hands.
class Bot : public Hands {
public:
    // Looks at the game, and returns true to claim the frame: after giving input, or in order to wait.
    // What it must remember between frames goes in a record of its own.
    using Play = bool (*)(const Bot& bot);

    // A skill's file ends with one of these: `const Bot::Lesson lesson(Skill::stage, sort_clients);`.
    struct Lesson {
        Lesson(Skill skill, Play play);
    };

    // Asks one skill after another until one claims the coming frame.
    void take_turn() const;

    bool by_pad = false;           // it is to leave the mouse and the keys alone
    std::string_view goal;         // the room or kind that it is playing towards, if it was told one
    std::optional<bool> fate_mode; // the mode that it is to play its slot in, if it was told one
};

} // namespace ossuvel
