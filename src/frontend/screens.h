#pragma once

// Each screen of the front end registers its own kinds and rooms.

#include "shell/caption.h"

namespace ossuvel {

class Registry;

// Each line of the credits stands alone: the small ones a line apart, the names between them.
inline constexpr TextGrid credits_line_grid = TextGrid{26, 32}.centred();
inline constexpr TextGrid credits_name_grid = grids::huge.centred().wrapped_at(20).spaced(60);

void register_boot(Registry& registry);
void register_title(Registry& registry);
void register_game_select(Registry& registry);
void register_first_prologue(Registry& registry);
void register_second_prologue(Registry& registry);
void register_credits(Registry& registry);

} // namespace ossuvel
