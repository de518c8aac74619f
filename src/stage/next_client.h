#pragma once

namespace ossuvel {

// Decides what follows an emptied desk: the stage's end, a catastrophe, a spy agent or the head of the queue.
// Other objects reach it through call_next_client(), which knows about catastrophes.
void bring_next_client();

// Creates the first entry of the queue at the desk. It stays in the queue until its creation is over.
void take_head_of_queue();

void refill_queue();

} // namespace ossuvel
