#pragma once

#include <vector>

#include "engine/random.h"
#include "state/horsemen.h"

namespace ossuvel {

// Death asks for skulls against one or two rivals. Refused, he loses that much reputation and each of them
// gains it.
struct DeathQuest {
    std::vector<Horseman> rivals;

    int stake() const { return rivals.size() == 1 ? 100 : 150; }
};

// Both count from 1.
DeathQuest death_quest(int number);
Horseman hirer_of(int rival_quest);

bool has_quest(Horseman horseman);

// The quests of one kind that are still to come, and the stage at which each opens.
struct QuestSchedule {
    std::vector<int> quests;
    std::vector<int> stages;
};

// One quest in every block of four stages.
QuestSchedule draw_death_schedule(Random& random);
QuestSchedule draw_rival_schedule(Random& random);

// Makes the slot's schedule when it is first needed, and opens the quests whose day has come.
void open_due_quests(int last_stage);

void pay_death();
void refuse_death();
void accept_hire();

} // namespace ossuvel
