#pragma once

// The pools say which kinds of client a stage draws from. Each builder first empties them and the queue.

#include <vector>

#include "engine/names.h"

namespace ossuvel {

// The base game: its own clients, the special ones met so far, and those of every catastrophe and theme day
// that the open slot has won.
void scrGlobalListsGenerator();
// The fate mode: the same, and its own clients and catastrophes.
void scrGlobalListsGeneratorDLC();
// A theme day: only that week's clients. Any other stage leaves the pools empty.
void scrGlobalListsGenerator_Themes(int stage);

// Every kind that a victory adds to a pool, so that a check can prove they all exist.
std::vector<Kind> kinds_to_be_won();
// The bodies that one victory adds, by its number in `onstage_heroes_unlocked`.
std::vector<Sprite> bodies_unlocked_by(int victory);

} // namespace ossuvel
