#pragma once

// A catastrophe is a rush of clients who all died of the same thing. Each theme is a row of one table.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catastrophes/showers.h"
#include "engine/random.h"
#include "shell/achievements.h"
#include "state/horsemen.h"

namespace ossuvel {

// A theme's emblem on its plaque, drawn at the game's scale. Every sprite puts its plaque where every other
// does, given how far it is raised.
struct Logo {
    Sprite sprite;
    double raised; // above the centre of the view
};

// A share of a theme's queue.
struct Draws {
    static constexpr int each_once = 0;

    std::string_view kinds; // see kinds_in()
    int count = each_once;  // of independent picks among them
};

struct CatastropheTheme {
    Kind controller;
    int number; // its identity in the saves and in its clients' names
    Horseman horseman;
    double frame_step; // of the horseman's walk through the intro
    int first_stage;
    Logo logo;
    std::vector<Draws> clients;
    ParticlePlan particles;
    std::optional<Achievement> prize = {};

    std::string description() const;
    // Shuffled, then cut or padded to the length.
    std::vector<Kind> draw_queue(int length, Random& random) const;
};

std::span<const CatastropheTheme> catastrophe_themes();

} // namespace ossuvel
