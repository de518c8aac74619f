#pragma once

#include "shell/caption.h"

namespace ossuvel {

class Registry;

// The paragraphs of a page of the review. A long page creeps upwards, so it has as many lines as it needs.
TextGrid final_page_grid();

// Adds `gamefinalroom`, where the whole career is reviewed and graded.
void register_game_final(Registry& registry);

} // namespace ossuvel
