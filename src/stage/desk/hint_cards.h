#pragma once

#include "engine/canvas.h"

namespace ossuvel {

// The swaying cards in the lower corners that show what is new on a stage. Some stages have none.
void draw_hint_cards(Canvas& canvas, int stage, double alpha);

} // namespace ossuvel
