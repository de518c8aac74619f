/*
 * Gives the visitors their common ground: booking an ending, reading it back for the epilogue,
 * choosing a greeting, and stopping the stage for a game. The ending travels as a text key,
 * written when the story ends and compared when the epilogue is built.
 */
#include "uniques/visitors/visitor.h"

#include "clients/behaviours.h"

namespace ossuvel {
namespace {

constexpr int reputation_for_good_ending = 10;

// An angel who pulls faces in the dark, and has no story but that.
constexpr ClientRow rows[] = {
    {"hero_uniq20", family::archangel.female().from(std::nullopt).silent().left_in_peace(),
     behaving_as<Flickerer>},
};

// Both the booking and the test use this key, such as "uniq21.good", so they cannot drift apart.
std::string good_key(const Visit& visit) {
    return std::string(visit.name) + ".good";
}

} // namespace

void Visit::end_well() const {
    scrAchievementDLC(static_cast<int>(achievement));
    onstage().onstage_fate += reputation_for_good_ending;
    owe_epilogue(good_key(*this));
}

void Visit::end_badly() const {
    owe_epilogue(std::string(name) + ".bad");
}

bool Visit::ended_well() const {
    return onstage().onstage_unique_lastscreen == good_key(*this);
}

std::string Visit::closing_line(int good_row, int bad_row) const {
    return dlc_tr_text_herospeech(ended_well() ? good_row : bad_row);
}

std::string Visitor::opening_line(const Wardrobe& /*wardrobe*/) {
    // The upper bound is included, so a visitor with one row draws 0 and says first_row_.
    return dlc_tr_text_herospeech(first_row_ + rng().integer(rows_ - 1));
}

// Must be paired with release_stage(), which alone of the two sets the clock going again.
void Visitor::hold_up_stage() {
    stage_state().target.reset();
    stage_state().stagetimerK = 0;
}

void Visitor::release_stage() {
    stage_state().stagetimerK = 1;
    take_desk();
}

void flash_white() {
    create<effect_screenwhite2>().spd = 0.5;
}

void register_visitors(Registry& registry) {
    add_clients(registry, rows);
    register_tenor(registry);
    register_gunman(registry);
    register_necromancer(registry);
    register_wanted_man(registry);
    register_carpenter(registry);
    register_swordsmen(registry);
    register_cake_lady(registry);
    register_duck_hunter(registry);
    register_glutton(registry);
    register_genie(registry);
    register_mascot(registry);
}

} // namespace ossuvel
