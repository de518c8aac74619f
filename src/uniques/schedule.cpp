/*
 * Puts the day's story visitors into the stage's queue. A short-lived instance picks one of two
 * generators as it is created, runs it and destroys itself. On a calendar day a fixed appointment
 * comes first, and otherwise a roll against a saved chance may draw one of the open stories. On a
 * fate day the active cards decide, and several visitors can come. How far a story has got is read
 * from the saves, so what is stored in a verdict here decides who can come later.
 */
#include "uniques/schedule.h"

#include "state/fate_cards.h"
#include "state/hero_pools.h"
#include "uniques/prelude.h"

namespace ossuvel {
namespace {

// Places in the stage's queue, both ends included.
struct Places {
    int first;
    int last;
};

void enqueue(Kind kind, Places places) {
    hero_pools().enqueue(kind, rng().integer(places.first, places.last));
}

// ---- The calendar ----

constexpr Places story_places{3, 9};
constexpr int chance_gained_by_a_miss = 7; // percent

bool is_open(int number) {
    return !load(saves::uniq_done(number));
}

// A bribe that was taken does not close the story.
bool has_offers_left(int number) {
    return load(saves::uniq_count(number)) < bribes_offered;
}

// The lot brings only the first visit. From a count of 1 on, the appointments take over.
bool has_not_begun(int number) {
    return is_open(number) && load(saves::uniq_count(number)) == 0;
}

// The opener and the story number may differ, since a story is saved under the client who closes
// it: hero_uniq10 opens the story kept under 11.
struct Candidate {
    Kind opener;
    int first_stage;
    int story;
    bool (*wants_a_visit)(int story) = is_open;
};

constexpr Candidate candidates[] = {
    {"hero_uniq1"_kind, 9, story::demon_hunter},
    {"hero_uniq2"_kind, 9, story::briber, has_offers_left},
    {"hero_uniq4"_kind, 9, story::horse_rear},
    {"hero_uniq5"_kind, 9, story::heaven_critic},
    {"hero_uniq8"_kind, 33, story::yak_slayer},
    {"hero_uniq10"_kind, 43, story::leg_owner},
    {"hero_uniq12"_kind, 35, story::time_traveller, has_not_begun},
    {"hero_uniq13"_kind, 9, story::auditor},
    {"hero_uniq14"_kind, 39, story::agitator},
    {"hero_uniq15"_kind, 32, story::cat_lady},
    {"hero_uniq16"_kind, 9, story::card_sharp},
    {"hero_uniq17_phone"_kind, 33, story::convict},
    {"hero_uniq18"_kind, 44, story::trapper},
    {"hero_uniq19"_kind, 12, story::stuntman},
};

// The time traveller names the day of each next meeting, and keeps it.
struct Appointment {
    int visits_so_far;
    int stage;
    Kind comer;
};

// Both the count and the exact stage must match. After one visit only stage 5 will do, and on
// other stages the appointment simply waits. The fourth appointment brings the warden, who queues
// the traveller herself.
constexpr Appointment appointments[] = {
    {1, 5, "hero_uniq12"_kind},
    {2, 37, "hero_uniq12"_kind},
    {3, 15, "hero_uniq12"_kind},
    {4, 32, "hero_uniq12_angel"_kind},
};

std::optional<Kind> appointment_today() {
    if (!is_open(story::time_traveller)) return std::nullopt;
    const int visits = load(saves::uniq_count(story::time_traveller));
    for (const Appointment& appointment : appointments)
        if (appointment.visits_so_far == visits && appointment.stage == current_stage())
            return appointment.comer;
    return std::nullopt;
}

bool wins_roll() {
    if (rng().integer(100) > load(saves::unique_chance)) {
        // With a saved chance of 20, a roll of 45 misses and leaves 27 for the next day, while a
        // roll of 20 wins.
        add(saves::unique_chance, chance_gained_by_a_miss);
        return false;
    }
    // A win on these days brings nobody, but it is not used up: the chance is left as it is, and
    // the reset below is skipped.
    if (is_theme_day(current_stage()) || current_stage() == final_stage) return false;
    store(saves::unique_chance, saves::unique_chance.fallback);
    return true;
}

std::optional<Kind> any_open_story() {
    std::vector<Kind> openers;
    for (const Candidate& candidate : candidates)
        if (current_stage() >= candidate.first_stage && candidate.wants_a_visit(candidate.story))
            openers.push_back(candidate.opener);
    // The check keeps pick() from being given an empty list when no story is open or far enough
    // along.
    return openers.empty() ? std::nullopt : std::optional(rng().pick(openers));
}

// ---- A fate day ----

struct Visitor {
    Card card;
    Kind kind;
    // A card with several rows, such as bottle_pair, must not be spent by an earlier one: the
    // generator tests the card anew for each row, and the later rows would be passed over.
    bool spends_card = false;
    Places places{5, 15};
};

constexpr bool spent = true;

constexpr Visitor visitors[] = {
    {Card::pinata, "fatecard_403_trigger"_kind, spent},
    {Card::raid, "fatecard_702_trigger"_kind, spent},
    {Card::zombies, "fatecard_714_trigger"_kind, spent},
    {Card::syllable_game, "hero_uniq21"_kind},
    {Card::gunman, "hero_uniq22"_kind},
    {Card::necromancer, "hero_uniq23"_kind},
    {Card::hunted_client, "hero_uniq24"_kind},
    {Card::hungry_lady, "hero_uniq29"_kind},
    {Card::hunter, "hero_uniq30"_kind},
    {Card::glutton, "hero_uniq31"_kind},
    {Card::thrown_object, "hero_uniq25"_kind},
    {Card::armed_three, "hero_uniq26"_kind},
    {Card::drifting_target, "fatecard_604_trigger"_kind, spent},
    {Card::spinning_object, "fatecard_703_item1"_kind, spent},
    {Card::bottle_pair, "hero_uniq32"_kind},
    {.card = Card::bottle_pair, .kind = "hero_uniq33"_kind, .places = {19, 24}},
    {Card::costume, "hero_uniq34"_kind},
};

// How the stage, which cannot see this folder, asks for the day's stories.
class uniq_scheduler : public Instance {
public:
    static constexpr Kind id = "uniq_scheduler"_kind;

private:
    void on_create() override {
        if (in_fate_stage()) {
            scrUniqClientsGeneratorDLC();
        } else {
            scrUniqClientsGenerator();
        }
        destroy();
    }
};

} // namespace

void scrUniqClientsGenerator() {
    // The roll comes before the appointment is looked up, so the chance moves on every calendar
    // day. On an appointment day a win still resets it, though the appointed visitor is the one
    // who comes.
    const bool lucky = wins_roll();
    std::optional<Kind> comer = appointment_today();
    if (!comer && lucky) comer = any_open_story();
    if (comer) enqueue(*comer, story_places);
}

void scrUniqClientsGeneratorDLC() {
    for (const Visitor& visitor : visitors) {
        if (!active(visitor.card)) continue;
        const int copies = visitor.card == Card::pinata ? fate_cards().pinata.visitors : 1;
        // Each copy draws its own place, so several visitors of one card are scattered over the
        // range.
        for (int copy = 0; copy < copies; ++copy) enqueue(visitor.kind, visitor.places);
        if (visitor.spends_card) deactivate(visitor.card);
    }
}

void register_story_schedule(Registry& registry) {
    registry.add<uniq_scheduler>();
}

} // namespace ossuvel
