#pragma once

// Each screen of the front end registers its own kinds and rooms.

namespace ossuvel {

class Registry;

void register_boot(Registry& registry);
void register_title(Registry& registry);
void register_game_select(Registry& registry);
void register_first_prologue(Registry& registry);
void register_second_prologue(Registry& registry);
void register_credits(Registry& registry);

} // namespace ossuvel
