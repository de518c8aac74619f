/*
 * Keeps an event's record and pays for its outcome, either all at once through win or, for an
 * event with an ending of its own, through note_win and reward separately.
 */
#include "hub/events/events.h"

#include "clients/desk.h"
#include "shell/texts.h"
#include "stage/popups.h"
#include "state/onstage.h"
#include "state/stage_state.h"

namespace ossuvel {

bool EventRecord::begin() const {
    // Read before the store below, which would hide a first visit.
    const bool first = load(encounter) == Encounter::unmet;
    store(encounter, Encounter::met);
    return first;
}

void EventRecord::note_win() const {
    post(achievement);
    count_up(statistic);
    // A fate day leaves the encounter and the win count as they were.
    if (in_fate_stage()) return;
    const SaveBatch batch;
    store(encounter, Encounter::mastered);
    add(wins);
}

void EventRecord::reward() const {
    if (in_fate_stage()) {
        onstage().onstage_fate += 5;
    } else {
        onstage().rep_change[sender] -= 5;
    }
}

void EventRecord::win() const {
    note_win();
    reward();
    show_praise(explanation());
    finish_with_desk();
}

std::string EventRecord::explanation() const {
    return tr_text_common(40, explanation_field);
}

} // namespace ossuvel
