/*
 * Draws, stores and opens the quests of Death and of his rivals, and settles the player's answers.
 * Each kind has two saved lists that run in parallel, quest numbers and the stages that open them,
 * used up from the front. The open quest's number is kept both in the save and in horsemen_rep(),
 * with 0 for none, so whatever closes a quest must clear both.
 */
#include "hub/quests.h"

#include <numeric>

#include "shell/achievements.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using enum Horseman;

constexpr int first_rival_stage = 3;
constexpr int first_death_stage = 4;
constexpr int block_length = 4;

// Lets the same functions serve both kinds of quest. It holds references, so the keys must outlive
// it.
struct ScheduleKeys {
    const SaveList& quests;
    const SaveList& stages;
    const saves::Count& open_quest;
};

constexpr ScheduleKeys death_keys{saves::apoc_list1, saves::deathquests, saves::d_quest};
constexpr ScheduleKeys rival_keys{saves::apoc_list2, saves::notdeathquests, saves::notd_quest};

// The first block begins on the stage after the first quest's.
QuestSchedule draw_schedule(int count, int first_stage, Random& random) {
    QuestSchedule schedule{std::vector<int>(count), {first_stage}};
    std::iota(schedule.quests.begin(), schedule.quests.end(), 1);
    random.shuffle(schedule.quests);
    for (int block = 0; block < count - 1; ++block) {
        // For Death, block 2 with a draw of 1 gives 4 + 1 + 8 + 1 = stage 14.
        const int stage = first_stage + 1 + block_length * block + random.integer(block_length - 1);
        // Late blocks are held to the last stage. The list still never descends, which matters
        // because open_if_due looks only at its front.
        schedule.stages.push_back(std::min(stage, last_calendar_stage));
    }
    return schedule;
}

void store_schedule(const ScheduleKeys& keys, const QuestSchedule& schedule) {
    store(keys.quests, schedule.quests);
    store(keys.stages, schedule.stages);
}

// Gives the quest of this kind that is open now, or 0.
int open_if_due(const ScheduleKeys& keys, int last_stage) {
    QuestSchedule schedule{load(keys.quests), load(keys.stages)};
    // The stage must match exactly. A quest that falls due replaces one still open; otherwise the
    // stored one is returned unchanged.
    if (!schedule.quests.empty() && !schedule.stages.empty() && schedule.stages.front() == last_stage) {
        store(keys.open_quest, schedule.quests.front());
        // Both fronts go together to keep the lists paired. Storing the rest stops a second visit
        // after the same stage from opening this quest again.
        schedule.quests.erase(schedule.quests.begin());
        schedule.stages.erase(schedule.stages.begin());
        store_schedule(keys, schedule);
    }
    return load(keys.open_quest);
}

void close_death_quest() {
    store(saves::d_quest, horsemen_rep().d_quest = 0);
}

} // namespace

DeathQuest death_quest(int number) {
    const std::array<DeathQuest, death_quest_count> quests{{
        {{war}},
        {{plague}},
        {{hunger}},
        {{war}},
        {{plague}},
        {{hunger}},
        {{war}},
        {{hunger, war}},
        {{hunger, plague}},
        {{plague, war}},
        {{hunger, war}},
        {{plague, war}},
        {{hunger, plague}},
    }};
    // Number 0, meaning no quest, would make at() throw, so callers need an open quest.
    return quests.at(number - 1);
}

Horseman hirer_of(int rival_quest) {
    constexpr std::array hirers{war, war, war, hunger, hunger, hunger, plague, plague, plague, war};
    return hirers.at(rival_quest - 1);
}

bool has_quest(Horseman horseman) {
    const HorsemenRep& state = horsemen_rep();
    if (horseman == death) return state.d_quest != 0;
    // The test for 0 must come first, since hirer_of throws on it. Quest 4, for instance, belongs
    // to hunger.
    return state.notd_quest != 0 && hirer_of(state.notd_quest) == horseman;
}

QuestSchedule draw_death_schedule(Random& random) {
    return draw_schedule(death_quest_count, first_death_stage, random);
}

QuestSchedule draw_rival_schedule(Random& random) {
    return draw_schedule(rival_quest_count, first_rival_stage, random);
}

void open_due_quests(int last_stage) {
    const SaveBatch batch;
    // Death's list stands for both: the two schedules are stored together, before open_if_due
    // reads them below.
    if (last_stage >= first_rival_stage && !is_section_stored(saves::apoc_list1)) {
        store_schedule(death_keys, draw_death_schedule(rng()));
        store_schedule(rival_keys, draw_rival_schedule(rng()));
    }
    horsemen_rep().d_quest = open_if_due(death_keys, last_stage);
    horsemen_rep().notd_quest = open_if_due(rival_keys, last_stage);
}

void pay_death() {
    count_up(Statistic::stat_questdeath_count);
    const SaveBatch batch;
    // The stake depends on d_quest, so it is read before close_death_quest clears it.
    add_money(-death_quest(horsemen_rep().d_quest).stake());
    add(saves::quests_done);
    close_death_quest();
}

void refuse_death() {
    const DeathQuest quest = death_quest(horsemen_rep().d_quest);
    const SaveBatch batch;
    add_reputation(death, -quest.stake());
    // With two rivals Death loses 150 and each of them gains 150, not a share of it.
    for (const Horseman rival : quest.rivals) add_reputation(rival, quest.stake());
    close_death_quest();
}

void accept_hire() {
    HorsemenRep& state = horsemen_rep();
    // The exchange clears the quest in memory and hands its old number to hirer_of; the save is
    // cleared at the end.
    state.onstage_hireman = hirer_of(std::exchange(state.notd_quest, 0));
    post(state.onstage_hireman == war      ? Achievement::questwar1
         : state.onstage_hireman == hunger ? Achievement::questhunger1
                                           : Achievement::questplague1);
    const SaveBatch batch;
    add(saves::quests_done);
    store(saves::hireman, state.onstage_hireman);
    store(saves::notd_quest, 0);
}

} // namespace ossuvel
