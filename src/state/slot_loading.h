#pragma once

namespace ossuvel {

// Fills the records from the files of the slot in save_slot().playersave, and resets those of a stage.
// A slot without files opens as a new game. The fate cards follow the camera, so configure that first.
void open_save_slot();

} // namespace ossuvel
