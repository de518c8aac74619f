#pragma once

namespace ossuvel {

// One frame of the stage clock. It stands still in a pause and while a catastrophe runs its own.
void advance_stage_clock();

bool overtime_over();

// Moves the clock on, but not beyond the main time. Nothing happens in overtime.
void skip_main_time(double seconds);
void end_main_time();

// The fate day's overtime. A mistake gives up the whole seconds already spent; a served client buys a fresh
// overtime, a little shorter than the last.
void bank_spent_overtime();
void renew_overtime();

} // namespace ossuvel
