#pragma once

#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "stage/elevators.h"
#include "stage/plate.h"
#include "state/fate_cards.h"
#include "state/fate_state.h"
#include "state/hero_pools.h"
#include "state/settings.h"
#include "state/stagebonus.h"
#include "support/game_test.h"

namespace ossuvel {

// A stage on which only plain clients come, and nothing interrupts them.
class QuietStage : public GameTest {
protected:
    using GameTest::GameTest;

    // Plays through the briefing until the first client can be judged.
    void open(int number, std::vector<Card> cards = {}) {
        if (number == fate_stage)
            cards.insert(cards.end(), {Card::no_cages, Card::no_stealers, Card::no_fridge});
        stage(number, cards);
        hero_pools().stageherolist.assign(100, "hero_n1"_kind);
        stage_state().chance_catastrofa = 0;
        stage_state().onstage_turnagent.fill({});
        autoplay(ready_for_verdict, 3000);
    }

    // Waits for the next client and for every door, and decides where the client belongs.
    hero_parent& client_for(Destination door) {
        until(ready_for_verdict, 600);
        hero_parent& client = *client_at_desk();
        client.p_where = door;
        client.p_noto.fill(false);
        return client;
    }

    void press(Destination door) { key(settings().button_key[binding_of(door)]); }

    void judge_right(Destination door) {
        client_for(door);
        press(door);
    }

    void judge_wrong(Destination door) {
        client_for(door == Destination::hell ? Destination::heaven : Destination::hell);
        press(door);
    }

    static bool ready_for_verdict() {
        return client_at_desk() && client_at_desk()->can_be_judged() && !first<main_plate>()->go &&
               elevator_to(Destination::hell).is_free() && elevator_to(Destination::heaven).is_free();
    }
};

} // namespace ossuvel
