// A clockmaker who meets the Reaper five times, out of order, with a warden of time on his heels.

#include "clients/behaviours.h"
#include "state/hero_pools.h"
#include "uniques/prelude.h"

namespace ossuvel {
namespace {

constexpr int first_greeting_row = 1216; // one for each visit
constexpr int farewell_row = 1221;
constexpr int visits_in_all = 5;

int visits_so_far() {
    return load(saves::uniq_count(story::time_traveller));
}

bool last_visit_is_due() {
    return visits_so_far() == visits_in_all - 1;
}

// A visit counts as soon as he comes, wherever he is sent.
class TimeTraveller : public StoryClient {
    using StoryClient::StoryClient;

    std::string opening_line(const Wardrobe& /*wardrobe*/) override {
        return tr_text_herospeech(first_greeting_row + std::min(visits_so_far(), visits_in_all - 1));
    }

    void on_create() override {
        StoryClient::on_create();
        const SaveBatch batch;
        if (last_visit_is_due()) get_away();
        if (visits_so_far() < visits_in_all) add(saves::uniq_count(story::time_traveller));
    }

    static void get_away() {
        change_every_reputation(-100);
        store(saves::uniq_done(story::time_traveller), Ending::good);
        post(Achievement::questuniq12);
        owe_epilogue("uniq12");
    }
};

class TimeWarden : public Creeper {
    using Creeper::Creeper;

    void on_create() override {
        constexpr int behind_her = 1; // she is still at the head of the queue
        Creeper::on_create();
        if (last_visit_is_due()) hero_pools().enqueue("hero_uniq12"_kind, behind_her);
    }
};

Epilogue epilogue() {
    return {{{"s_hero_uniq12"_sprite}, {"s_glasses1"_sprite}, {"s_neutral_hand14"_sprite}},
            tr_text_herospeech(farewell_row)};
}

constexpr ClientRow rows[] = {
    {"hero_uniq12", story_client, behaving_as<TimeTraveller>},
    {"hero_uniq12_angel", story_killer.female().from(std::nullopt).silent(), behaving_as<TimeWarden>},
};

} // namespace

void register_time_traveller(Registry& registry) {
    add_clients(registry, rows);
    add_after_scene(registry, "hero_uniq12_after"_kind, epilogue);
}

} // namespace ossuvel
