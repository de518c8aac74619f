#pragma once

// The day's bookkeeping: served clients, their pay and the fate day's quotas.

#include "stage/stage_clock.h"
#include "state/destination.h"

namespace ossuvel {

// A person has been sent through the right door.
void count_served(Destination door);

// A served client no longer counts. The one who makes up for it is not paid again.
void take_back_served();

// Counts towards a door's quota and shows how far it has come, unless it is met already.
void advance_quota(Destination door, int amount = 1);

// What one client counts for in quotas and side quests.
int quota_points_per_client();

} // namespace ossuvel
