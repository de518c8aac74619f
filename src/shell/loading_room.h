#pragma once

#include "engine/names.h"
#include "shell/caption.h"

namespace ossuvel {

class Registry;

// The word over the archive, in row `loading_word_row` of tr_text_common, on one line of the widest cells
// that leave room for its dots on the narrowest screen.
inline constexpr int loading_word_row = 58;
inline constexpr TextGrid loading_word_grid = TextGrid{48, 54}.centred().wrapped_at(18);

// The open slot's hub, or the prologue of its mode if that has not been seen yet.
Room room_after_loading();

// Adds `loadingroom`, which opens the slot in save_slot().playersave.
void register_loading_room(Registry& registry);

} // namespace ossuvel
