#pragma once

// The fate cards that watch the inspection.

#include "state/card.h"

namespace ossuvel {

// A client on whom the slab is coming down can be judged, but not inspected.
inline constexpr double hp_under_slab = 0.9;

// Counts a press on the client at the desk; one too many drops the slab on them.
void scrFateCard303();

// Counts one step for the day's side quest, if it has this task.
void scrFateQuest_Cards(QuestTask task);

} // namespace ossuvel
