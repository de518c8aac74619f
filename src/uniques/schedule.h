#pragma once

// Who comes with a story today. Each runs once, when the stage's queue has been built.

namespace ossuvel {

// A day of the calendar gets one story at the most, by a chance that grows while none comes.
void scrUniqClientsGenerator();
// A fate day gets the visitors and events of its cards.
void scrUniqClientsGeneratorDLC();

} // namespace ossuvel
