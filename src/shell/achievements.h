#pragma once

#include <array>
#include <string_view>

#include "engine/records.h"
#include "state/enums.h"

namespace ossuvel {

// Named as the store knows them. The numbers are those of ios_ach.ini.
enum class Achievement {
    halloween = 0, // Death's own catastrophe won

    // Every day of a week marked B+ or better, A or better, A+.
    gjreaper1 = 1,
    gjreaper2 = 2,
    gjreaper3 = 3,
    gjreaper4 = 4,
    gjreaper5 = 5,
    gjreaper6 = 6,
    gjreaper7 = 7,
    pjreaper1 = 8,
    pjreaper2 = 9,
    pjreaper3 = 10,
    pjreaper4 = 11,
    pjreaper5 = 12,
    pjreaper6 = 13,
    pjreaper7 = 14,
    ajreaper1 = 15,
    ajreaper2 = 16,
    ajreaper3 = 17,
    ajreaper4 = 18,
    ajreaper5 = 19,
    ajreaper6 = 20,
    ajreaper7 = 21,

    // The final grade.
    gametoc = 22,
    gametocplus = 23,
    gametob = 24,
    gametobplus = 25,
    gametoa = 26,
    gametoaplus = 27,

    // Firsts at the office.
    purgatoryopened = 28,
    hellwelcome = 29,
    eventrats = 30,
    eventhunger = 31,
    callhelp = 32,
    eventsafe = 33,
    eventwar = 34,
    eventcatastrof = 35,

    // A rival horseman's quest taken, and the unique clients' stories.
    questwar1 = 36,
    questhunger1 = 37,
    questplague1 = 38,
    questuniq1 = 39,
    questuniq2 = 40,
    questuniq4 = 41,
    questuniq7 = 42,
    questuniq9 = 43,
    questuniq11 = 44,
    questuniq12 = 45,
    questuniq13 = 46,
    questuniq14 = 47,
    questuniq15 = 48,
    questuniq16 = 49,
    questuniq17 = 50,
    questuniq18 = 51,
    questuniq19 = 52,

    // A spy agent seen through, and the Reaper's promotions.
    paradoxagent = 53,
    promotion1 = 54,
    promotion2 = 55,
    promotion3 = 56,
    promotion4 = 57,
    promotion5 = 58,
    promotion6 = 59,

    // The fate mode's own catastrophes won.
    cat_inq = 73,
    cat_brba = 74,
    cat_goalno = 75,
    cat_ossuvel = 76,
    cat_fooddance = 77,
    cat_peter = 78,
    cat_circus = 79,
    cat_island = 80,

    // The fate mode's visitors and card events.
    saymyname = 81,
    castle = 82,
    resurrection = 83,
    sinner = 84,
    madama = 85,
    pigman = 86,
    thor = 87,
    iwanaeat = 88,
    zadira = 89,
    cowboyrocket = 90,
    cube = 91,
    talveron = 92,
    goat = 93,
    drosket = 94,
    unicorn = 95,
    brains = 96,
    plaguegarden = 97,
    crab = 98,

    // The museum's desks bought.
    mus_pharaon = 99,
    mus_space = 100,
    mus_russia = 101,
    mus_medieval = 102,
    mus_vault = 103,
    mus_pirate = 104,
    mus_greece = 105,

    // At home and in the fate room.
    buymorefood = 108,
    catscats_sync = 109,
    topdeck = 110,
    juststart = 112,
    mainquestcard = 114,
    fatecardstart2 = 116,
    fatecardstart3 = 117,
    fatecardstart4 = 118,
    shoe_med = 120,
    shoe_stal = 121,
    shoe_silver = 122,
    shoe_gold = 123,
    shoe_death = 124,
    shoe_fate = 125,
};

enum class Statistic {
    stat_tohell_count,
    stat_toheaven_count,
    stat_topurgatory_count,
    stat_paradoxagent_count,
    stat_eventcatastrof_count,
    stat_catastrof_unlocked, // catastrophe themes won
    stat_questdeath_count,
    stat_eventhunger_count,
    stat_eventrats_count,
    stat_eventwar_count,
    stat_eventsafe_count,
    stat_hellwelcome_count,
    stat_callhelp_count,
    stat_rick_upgrade,    // food upgrades bought
    stat_chronos_upgrade, // time upgrades bought
    stat_fatecards_unlock,
    stat_fatequest_win,
    stat_sidequest_win,
    stat_fatefour_plays,
};

// A later one of a numbered run: offset(Achievement::gjreaper1, week - 1).
constexpr Achievement offset(Achievement first, int steps) {
    return Achievement{number_of(first) + steps};
}

// Tells the store, and on a phone the phone's own service too.
void post(Achievement achievement);
bool is_unlocked(Achievement achievement);

void count_up(Statistic statistic);
void set_statistic(Statistic statistic, int value);

// Posts the fate mode's achievement, or counts up its statistic, of a number from 73 to 125.
void scrAchievementDLC(int number);

// Which achievements iOS has been told of, by number: it hears of each once per installation.
struct ReportedToIos {
    std::array<bool, 126> achios{};
};

inline std::array<bool, 126>& achios() {
    return record<ReportedToIos>().achios;
}

void load_achios();
void store_achios(); // at every stage end

} // namespace ossuvel
