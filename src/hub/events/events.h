#pragma once

// What the three rivals send to the desk in place of a client.

#include "shell/achievements.h"
#include "state/saves.h"

namespace ossuvel {

class Registry;

void register_hunger_event(Registry& registry);
void register_plague_event(Registry& registry);
void register_war_event(Registry& registry);

// Where an event keeps its record.
struct EventRecord {
    Horseman sender;
    const SaveKey<Encounter>& encounter;
    const saves::Count& wins;
    Achievement achievement;
    Statistic statistic;
    int explanation_field; // of its row in tr_text_common

    // Notes that it has come. True the first time.
    bool begin() const;
    void note_win() const;
    // At the sender's expense, or on a fate day to Fate's credit.
    void reward() const;
    // All of a win: the record, the reward, the praise and the next client.
    void win() const;
    std::string explanation() const;
};

} // namespace ossuvel
