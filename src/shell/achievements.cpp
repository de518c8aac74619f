/*
 * Finds the names by which the store and the phones know an achievement, and reports it to each.
 * post() looks up the catalogue row, unlocks the store's entry if it is still locked, and passes
 * the row on to the phone report where the row allows it. Counting up a statistic reads the
 * store's value and writes back one more. The fate mode comes in by bare number through
 * scrAchievementDLC(), which tries both tables. The flags in achios() keep iOS from hearing of an
 * achievement twice, so load_achios() has to run before the first post() if earlier flags are to
 * count.
 */
#include "shell/achievements.h"

#include <fmt/core.h>

#include "engine/host.h"
#include "shell/store_services.h"
#include "state/saves.h"

namespace ossuvel {

// The names stand in the order of the enumerators, so a statistic added to one list goes in at the
// same place in the other.
template <>
inline constexpr auto enum_names<Statistic> = std::to_array<std::string_view>(
    {"stat_tohell_count", "stat_toheaven_count", "stat_topurgatory_count", "stat_paradoxagent_count",
     "stat_eventcatastrof_count", "stat_catastrof_unlocked", "stat_questdeath_count",
     "stat_eventhunger_count", "stat_eventrats_count", "stat_eventwar_count", "stat_eventsafe_count",
     "stat_hellwelcome_count", "stat_callhelp_count", "stat_rick_upgrade", "stat_chronos_upgrade",
     "stat_fatecards_unlock", "stat_fatequest_win", "stat_sidequest_win", "stat_fatefour_plays"});

namespace {

using enum Achievement;

// This is 73. It parts the two forms of iOS identifier and is the lowest number that
// scrAchievementDLC() acts on.
constexpr int first_fate_number = number_of(cat_inq);
// Stands in a row's third column, where it turns on_phones off.
constexpr bool store_only = false;

struct CatalogueRow {
    Achievement achievement;
    std::string_view name;
    bool on_phones = true;
};

// An achievement without a row is never posted and never counts as unlocked. Rows are found by
// value, so their order is free and gaps in the numbers, such as 60 to 72, need no filler.
constexpr CatalogueRow catalogue[] = {
    {halloween, "halloween", store_only},
    {gjreaper1, "gjreaper1"},
    {gjreaper2, "gjreaper2"},
    {gjreaper3, "gjreaper3"},
    {gjreaper4, "gjreaper4"},
    {gjreaper5, "gjreaper5"},
    {gjreaper6, "gjreaper6"},
    {gjreaper7, "gjreaper7"},
    {pjreaper1, "pjreaper1"},
    {pjreaper2, "pjreaper2"},
    {pjreaper3, "pjreaper3"},
    {pjreaper4, "pjreaper4"},
    {pjreaper5, "pjreaper5"},
    {pjreaper6, "pjreaper6"},
    {pjreaper7, "pjreaper7"},
    {ajreaper1, "ajreaper1"},
    {ajreaper2, "ajreaper2"},
    {ajreaper3, "ajreaper3"},
    {ajreaper4, "ajreaper4"},
    {ajreaper5, "ajreaper5"},
    {ajreaper6, "ajreaper6"},
    {ajreaper7, "ajreaper7"},
    {gametoc, "gametoc"},
    {gametocplus, "gametocplus"},
    {gametob, "gametob"},
    {gametobplus, "gametobplus"},
    {gametoa, "gametoa"},
    {gametoaplus, "gametoaplus"},
    {purgatoryopened, "purgatoryopened"},
    {hellwelcome, "hellwelcome"},
    {eventrats, "eventrats"},
    {eventhunger, "eventhunger"},
    {callhelp, "callhelp"},
    {eventsafe, "eventsafe"},
    {eventwar, "eventwar"},
    {eventcatastrof, "eventcatastrof"},
    {questwar1, "questwar1"},
    {questhunger1, "questhunger1"},
    {questplague1, "questplague1"},
    {questuniq1, "questuniq1"},
    {questuniq2, "questuniq2"},
    {questuniq4, "questuniq4"},
    {questuniq7, "questuniq7"},
    {questuniq9, "questuniq9"},
    {questuniq11, "questuniq11"},
    {questuniq12, "questuniq12"},
    {questuniq13, "questuniq13"},
    {questuniq14, "questuniq14"},
    {questuniq15, "questuniq15"},
    {questuniq16, "questuniq16"},
    {questuniq17, "questuniq17"},
    {questuniq18, "questuniq18"},
    {questuniq19, "questuniq19"},
    {paradoxagent, "paradoxagent"},
    {promotion1, "promotion1"},
    {promotion2, "promotion2"},
    {promotion3, "promotion3"},
    {promotion4, "promotion4"},
    {promotion5, "promotion5"},
    {promotion6, "promotion6"},
    {cat_inq, "cat_inq"},
    {cat_brba, "cat_brba"},
    {cat_goalno, "cat_goalno"},
    {cat_ossuvel, "cat_ossuvel"},
    {cat_fooddance, "cat_fooddance"},
    {cat_peter, "cat_peter"},
    {cat_circus, "cat_circus"},
    {cat_island, "cat_island"},
    {saymyname, "saymyname"},
    {castle, "castle"},
    {resurrection, "resurrection"},
    {sinner, "sinner"},
    {madama, "madama"},
    {pigman, "pigman"},
    {thor, "thor"},
    {iwanaeat, "iwanaeat"},
    {zadira, "zadira"},
    {cowboyrocket, "cowboyrocket"},
    {cube, "cube"},
    {talveron, "talveron"},
    {goat, "goat"},
    {drosket, "drosket"},
    {unicorn, "unicorn"},
    {brains, "brains"},
    {plaguegarden, "plaguegarden"},
    {crab, "crab"},
    {mus_pharaon, "mus_pharaon", store_only},
    {mus_space, "mus_space", store_only},
    {mus_russia, "mus_russia", store_only},
    {mus_medieval, "mus_medieval", store_only},
    {mus_vault, "mus_vault", store_only},
    {mus_pirate, "mus_pirate", store_only},
    {mus_greece, "mus_greece", store_only},
    {buymorefood, "buymorefood"},
    {catscats_sync, "catscats_sync"},
    {topdeck, "topdeck"},
    {juststart, "juststart"},
    {mainquestcard, "mainquestcard"},
    {fatecardstart2, "fatecardstart2"},
    {fatecardstart3, "fatecardstart3"},
    {fatecardstart4, "fatecardstart4"},
    {shoe_med, "shoe_med"},
    {shoe_stal, "shoe_stal"},
    {shoe_silver, "shoe_silver"},
    {shoe_gold, "shoe_gold"},
    {shoe_death, "shoe_death"},
    {shoe_fate, "shoe_fate"},
};

// The fate mode's numbers that stand for a statistic.
constexpr std::pair<int, Statistic> numbered_statistics[] = {
    {106, Statistic::stat_rick_upgrade},     {107, Statistic::stat_chronos_upgrade},
    {111, Statistic::stat_fatecards_unlock}, {113, Statistic::stat_fatequest_win},
    {115, Statistic::stat_sidequest_win},    {119, Statistic::stat_fatefour_plays},
};

// The pointer leads into the constant table and stays valid. Callers have to test it for null, the
// answer for a number without a row, such as 106.
const CatalogueRow* row_of(Achievement achievement) {
    const auto* row = std::ranges::find(catalogue, achievement, &CatalogueRow::achievement);
    return row == std::end(catalogue) ? nullptr : row;
}

// Below 73 the name is used, from there on the number: gjreaper1 gives ov_gjreaper1, cat_inq gives
// ov_73.
std::string ios_identifier(const CatalogueRow& row) {
    const int number = number_of(row.achievement);
    return number < first_fate_number ? fmt::format("ov_{}", row.name) : fmt::format("ov_{}", number);
}

void report_on_phone(const CatalogueRow& row) {
    // Android is told at every post; no flag is kept for it.
    if (host().system == System::android) store_services().report_to_phone(row.name);
    // std::exchange raises the flag and returns its old value, so only the first call for a number
    // gets through. The highest number, 125, is the last place in the array of 126.
    if (host().system == System::ios && !std::exchange(achios()[number_of(row.achievement)], true)) {
        store_services().report_to_phone(ios_identifier(row));
    }
}

} // namespace

void post(Achievement achievement) {
    const auto* row = row_of(achievement);
    if (!row) return;
    if (!is_unlocked(achievement)) store_services().unlock(row->name);
    // Stands outside the check above, so that a phone still hears of an achievement that the store
    // already has.
    if (row->on_phones) report_on_phone(*row);
}

bool is_unlocked(Achievement achievement) {
    const auto* row = row_of(achievement);
    return row && store_services().is_unlocked(row->name);
}

void count_up(Statistic statistic) {
    set_statistic(statistic, store_services().statistic(name_of(statistic)) + 1);
}

void set_statistic(Statistic statistic, int value) {
    store_services().set_statistic(name_of(statistic), value);
}

// A number leads to an achievement, a statistic or nothing. 73 unlocks cat_inq and matches no
// statistic; 106 has no catalogue row, so post() returns at once and the loop counts up
// stat_rick_upgrade.
void scrAchievementDLC(int number) {
    if (number < first_fate_number) return;
    // The enum's underlying type is int, so a number without an enumerator is still a valid value
    // to look up.
    post(Achievement{number});
    for (const auto& [statistic_number, statistic] : numbered_statistics) {
        if (statistic_number == number) count_up(statistic);
    }
}

void load_achios() {
    // Each flag is overwritten, the gaps in the numbering included, so flags raised since the last
    // store_achios() are replaced by the saved ones.
    for (int number = 0; number < std::ssize(achios()); ++number) {
        achios()[number] = load(saves::reported_to_ios(number));
    }
}

void store_achios() {
    // Lives until the function returns, and so spans all 126 stores.
    const SaveBatch batch;
    for (int number = 0; number < std::ssize(achios()); ++number) {
        store(saves::reported_to_ios(number), achios()[number]);
    }
}

} // namespace ossuvel
