// Two stories whose members come one after another on the same day.

#include <algorithm>

#include "shell/screen.h"
#include "uniques/prelude.h"

namespace ossuvel {
namespace {

constexpr int reunited_row = 1098;
constexpr int parted_row = 1103;
constexpr int review_row = 1196;

// ---- The two halves of a pantomime horse want to stay together. ----

// The rear half's soul, which bobs up out of the lava and drifts off in search of the front.
class hero_uniq3_dead : public Instance {
public:
    static constexpr Kind id = "hero_uniq3_dead"_kind;

private:
    static constexpr double phase_step = 3; // degrees a frame

    void on_create() override {
        sprite = "s_hero_uniq3"_sprite;
        frame = 1;
    }

    void on_update() override {
        angle = 5 * sin_degrees(tilt_phase_ += phase_step);
        if (surface_) {
            drift();
        } else {
            rise();
        }
        if (position.x >= std::max(room_area.right, camera().right + 200)) destroy(); // out of sight
    }

    void rise() {
        const double depth_left = position.y - (camera().bottom - 70);
        position += {1, -std::min(3.0, depth_left / 10)};
        if (position.y <= camera().bottom - 60) surface_ = position.y;
    }

    void drift() { position = {position.x + 2, *surface_ + 10 * sin_degrees(bob_phase_ += phase_step)}; }

    std::optional<double> surface_; // the height at which it floats, once it is up
    double tilt_phase_ = 0;
    double bob_phase_ = 0;
};

void horse_front_sent(Destination door) {
    store(saves::uniq_sent_to(story::horse_front), door);
    queue_sequel("hero_uniq3"_kind);
}

class HorseRear : public StoryClient {
    using StoryClient::StoryClient;

    void conclude(Destination sent_to) override {
        const bool reunited = load(saves::uniq_sent_to(story::horse_front)) == sent_to;
        store(saves::uniq_done(story::horse_rear), reunited ? Ending::good : Ending::bad);
        post(Achievement::questuniq4);
        owe_epilogue(reunited ? "uniq3" : "uniq4");
        if (reunited) {
            onstage().onstage_war() += 100;
        } else {
            onstage().onstage_death() += 20;
            onstage().onstage_b2skulls += 20;
        }
        if (sent_to == Destination::hell) create<hero_uniq3_dead>(position).depth = depth;
    }
};

// ---- Triplets review the hereafter for a guidebook. Each comes only if the last got his own door. ----

void hell_critic_sent(Destination door) {
    store(saves::uniq_sent_to(story::hell_critic), door);
    if (door == Destination::hell) queue_sequel("hero_uniq6"_kind);
}

void purgatory_critic_sent(Destination door) {
    store(saves::uniq_sent_to(story::purgatory_critic), door);
    if (door == Destination::purgatory) queue_sequel("hero_uniq7"_kind);
}

void heaven_critic_sent(Destination door) {
    const SaveBatch batch;
    store(saves::uniq_sent_to(story::heaven_critic), door);
    if (door != Destination::heaven) return store(saves::uniq_done(story::heaven_critic), Ending::bad);

    store(saves::uniq_done(story::heaven_critic), Ending::good);
    onstage().onstage_death() += 50;
    onstage().onstage_b2skulls += 10;
    post(Achievement::questuniq7);
    owe_epilogue("uniq7");
}

Epilogue critics_epilogue() {
    return {
        {{"s_hero_uniq5"_sprite, 0, {80, 0}}, {"s_hero_uniq6"_sprite}, {"s_hero_uniq7"_sprite, 0, {-80, 0}}},
        tr_text_herospeech(review_row)};
}

constexpr ClientRow rows[] = {
    {"hero_uniq4", story_client.bound_for(Fate::heaven), behaving_as<StoryClient, horse_front_sent>},
    {"hero_uniq3", story_client.bound_for(Fate::hell_or_purgatory), behaving_as<HorseRear>},
    {"hero_uniq5", story_client, behaving_as<StoryClient, hell_critic_sent>},
    {"hero_uniq6", story_client, behaving_as<StoryClient, purgatory_critic_sent>},
    {"hero_uniq7", story_client, behaving_as<StoryClient, heaven_critic_sent>},
};

} // namespace

void register_verdict_chains(Registry& registry) {
    add_clients(registry, rows);
    registry.add<hero_uniq3_dead>();
    add_after_scene(registry, "hero_uniq3_after"_kind, [] {
        return Epilogue{{{"s_hero_uniq3"_sprite}}, tr_text_herospeech(reunited_row)};
    });
    add_after_scene(registry, "hero_uniq4_after"_kind, [] {
        return Epilogue{{{"s_hero_uniq4"_sprite}}, tr_text_herospeech(parted_row)};
    });
    add_after_scene(registry, "hero_uniq7_after"_kind, critics_epilogue);
}

} // namespace ossuvel
