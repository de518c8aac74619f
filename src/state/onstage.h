#pragma once

#include <optional>
#include <string>

#include "engine/names.h"
#include "engine/records.h"
#include "state/calendar.h"
#include "state/horsemen.h"

namespace ossuvel {

// Why a stage ended.
enum class StageEnd {
    otpravka,       // "dispatch": all clients served, or gone home from a fate day
    vremya,         // "time": the clock ran out
    zdorovyelift,   // "elevator's health": one broke
    zdorovyaguards, // "guards' health": purgatory's guards fell
    surrend,        // the player gave up
    porajenie,      // "defeat": a special rule was failed
    trouble,        // a fate card's rule was failed
    trouble215,     // the crate's bomb went off
    trouble513,     // the lava flooded the office
    trouble701,     // the spider bit
    trouble714,     // the zombies reached the brain
    arrested,       // the raid found something
    nofood,         // the fridge found the store empty
};

template <>
inline constexpr auto enum_names<StageEnd> = std::to_array<std::string_view>(
    {"otpravka", "vremya", "zdorovyelift", "zdorovyaguards", "surrend", "porajenie", "trouble", "trouble215",
     "trouble513", "trouble701", "trouble714", "arrested", "nofood"});

// What the lockpick room tells the crate at the desk.
enum class CrateOutcome { none, stayed_shut, opened };

// What the hell stage tells the bureaucrat at the desk.
enum class HellStageOutcome { none, lost, survived, applied };

// The plan by which a stage shows its newest sign on purpose.
struct ForcedSigns {
    int due = 0;
    std::array<int, 3> thresholds{}; // counts of served clients from which one is forced
};

// Plus a week, it stands for that week's theme day in `onstage_heroes_unlocked`.
inline constexpr int theme_day_unlock = 100;

// The running stage's results, for the screens that follow it.
struct Onstage {
    int onstage_clients = 0; // served
    int onstage_skulls = 0;
    int onstage_bskulls = 0;   // bonus skulls, for clients judged without a touch
    int onstage_b2skulls = 0;  // event skulls, always paid in full
    bool onstage_nohit = true; // the client at the desk has not been touched
    double onstage_time = 0;   // the clock when the stage ended
    Mark onstage_mark = Mark::e;
    bool onstage_markaplus = true; // no health lost, so A+ is still in reach
    std::optional<StageEnd> onstage_result;
    // Whose clients to parade: a catastrophe's number, 101 to 107 for a week's theme day, 0 for nobody's.
    int onstage_heroes_unlocked = 0;
    std::string onstage_unique_lastscreen; // the epilogue owed, such as "uniq21.good"; empty for none
    PerHorseman<int> rep_change;
    int onstage_fate = 0; // fate reputation earned
    ForcedSigns onstage_forcesign;
    CrateOutcome onstage_crateadress = CrateOutcome::none;
    HellStageOutcome onstage_burocrat = HellStageOutcome::none;
    bool onstage_autobus = false; // the Reaper has boarded the bus home

    int& onstage_death() { return rep_change[Horseman::death]; }
    int& onstage_hunger() { return rep_change[Horseman::hunger]; }
    int& onstage_war() { return rep_change[Horseman::war]; }
    int& onstage_plague() { return rep_change[Horseman::plague]; }

    // The scene that shows the epilogue owed: both "uniq21.good" and "uniq21.bad" have hero_uniq21_after.
    Kind after_scene() const {
        const std::string& key = onstage_unique_lastscreen;
        return Kind::named("hero_" + key.substr(0, key.find('.')) + "_after");
    }
};

inline Onstage& onstage() {
    return record<Onstage>();
}

} // namespace ossuvel
