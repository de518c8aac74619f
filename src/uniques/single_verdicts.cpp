// Four clients whose stories turn on where they are sent, or on how often they have come.

#include "uniques/prelude.h"

namespace ossuvel {
namespace {

// ---- The demon hunter wants hell, five times over. Each hunt keeps the demons home for a day. ----

void demon_hunter_sent(Destination door) {
    constexpr int hunts_needed = 5;
    // One wrong door ends the story for good, however many hunts came before. No epilogue is owed
    // for it.
    if (door != Destination::hell) return store(saves::uniq_done(story::demon_hunter), Ending::bad);

    const SaveBatch batch;
    store(saves::uniq1_no_demons, true);
    // Owed for every hunt, not just the last, so it stands before the count is tested.
    owe_epilogue("uniq1");
    // The fifth hunt brings the count to 5 and goes on to the rewards; the first four stop here
    // with the story still open.
    if (add(saves::uniq_count(story::demon_hunter)) < hunts_needed) return;
    onstage().onstage_war() += 50;
    onstage().onstage_b2skulls += 10;
    store(saves::uniq_done(story::demon_hunter), Ending::good);
    post(Achievement::questuniq1);
}

Epilogue demon_hunter_epilogue() {
    constexpr int first_boast_row = 1085;
    constexpr int last_boast_row = 1088;
    return {{{"s_hero_uniq1"_sprite}, {"s_sign_knife20"_sprite}},
            tr_text_herospeech(rng().integer(first_boast_row, last_boast_row))};
}

// ---- Heaven's auditor carries a report that no horseman wants delivered. ----

void auditor_sent(Destination door) {
    constexpr PerDestination<Ending> endings{Ending::bad, Ending::good, Ending::medium};
    const SaveBatch batch;
    // The epilogue plays later, when the client is gone, so the door has to be saved for
    // line_by_verdict() to choose its words.
    store(saves::uniq_sent_to(story::auditor), door);
    store(saves::uniq_done(story::auditor), endings[door]);
    owe_epilogue("uniq13");
    // Purgatory has no branch: the verdict, the ending and the epilogue above are all it brings.
    if (door == Destination::heaven) {
        change_every_reputation(-100);
        post(Achievement::questuniq13);
    } else if (door == Destination::hell) {
        change_every_reputation(100);
        // Death gains this on top of the change that all reputations have just been given.
        onstage().onstage_death() += 100;
    }
}

std::string line_by_verdict(int number, const PerDestination<int>& rows) {
    // Where no verdict has been saved, the row for purgatory is used.
    return tr_text_herospeech(rows[load(saves::uniq_sent_to(number)).value_or(Destination::purgatory)]);
}

Epilogue auditor_epilogue() {
    return {{{"s_hero_uniq13"_sprite}}, line_by_verdict(story::auditor, {1227, 1226, 1228})};
}

// ---- The agitator calls a strike of the demons or of the angels, whichever he meets. ----

void agitator_sent(Destination door) {
    constexpr int strike_length = 2; // queues
    const SaveBatch batch;
    store(saves::uniq_sent_to(story::agitator), door);
    owe_epilogue("uniq14");
    // Purgatory prevents the strike: the story closes well, but without the achievement. The
    // epilogue is already owed by then, so it is shown for all three doors.
    if (door == Destination::purgatory) return store(saves::uniq_done(story::agitator), Ending::good);

    // The door picks which of two counters is set: hell empties hell, and heaven empties heaven.
    store(door == Destination::hell ? saves::uniq14_emptyhell : saves::uniq14_emptyheaven, strike_length);
    store(saves::uniq_done(story::agitator), Ending::bad);
    // The achievement belongs to the bad ending, the one with a strike.
    post(Achievement::questuniq14);
}

Epilogue agitator_epilogue() {
    return {{{"s_hero_uniq14"_sprite}}, line_by_verdict(story::agitator, {1230, 1231, 1232})};
}

// ---- The stuntman dies four times, and wears more plaster each time. ----

constexpr int stuntman_takes = 4;

class Stuntman : public StoryClient {
    using StoryClient::StoryClient;

    void on_create() override {
        StoryClient::on_create();
        // The frame is the number of earlier takes: 0 on the first visit, 3 on the fourth. The cap
        // holds it there should the count be higher. It is set after the base has done its own
        // setup, so that nothing there can replace it.
        frame = std::min(load(saves::uniq_count(story::stuntman)), stuntman_takes - 1);
    }

    void conclude(Destination /*sent_to*/) override {
        const SaveBatch batch;
        // Any door counts as a take. The first three visits only raise the count, and the fourth,
        // which makes it 4, closes the story.
        if (add(saves::uniq_count(story::stuntman)) < stuntman_takes) return;
        store(saves::uniq_done(story::stuntman), Ending::good);
        post(Achievement::questuniq19);
        owe_epilogue("uniq19");
    }
};

Epilogue stuntman_epilogue() {
    constexpr int fame_row = 1267;
    return {{{"s_hero_uniq19"_sprite, rng().integer(stuntman_takes - 1)}, {"s_glasses17"_sprite}},
            tr_text_herospeech(fame_row)};
}

// A function given to behaving_as is what StoryClient::conclude() calls with the door. The
// stuntman has a class of his own because he also needs to choose a frame, and his conclude()
// takes the place of such a function.
constexpr ClientRow rows[] = {
    {"hero_uniq1", story_client.bound_for(Fate::hell_or_purgatory),
     behaving_as<StoryClient, demon_hunter_sent>},
    {"hero_uniq13", story_client.bound_for(Fate::heaven).because(Explanation::angel),
     behaving_as<StoryClient, auditor_sent>},
    {"hero_uniq14", story_client.bound_for(Fate::hell_or_heaven).bound_early_for(Fate::any),
     behaving_as<StoryClient, agitator_sent>},
    {"hero_uniq19", story_client.bound_early_for(Fate::heaven), behaving_as<Stuntman>},
};

} // namespace

void register_single_verdict_stories(Registry& registry) {
    add_clients(registry, rows);
    add_after_scene(registry, "hero_uniq1_after"_kind, demon_hunter_epilogue);
    add_after_scene(registry, "hero_uniq13_after"_kind, auditor_epilogue);
    add_after_scene(registry, "hero_uniq14_after"_kind, agitator_epilogue);
    add_after_scene(registry, "hero_uniq19_after"_kind, stuntman_epilogue);
}

} // namespace ossuvel
