/*
 * Fills the pools of client kinds from constant tables. The two general builders share
 * build_pools(): it empties everything, then adds the starting rows, the special clients met so
 * far and the rows whose victory is in the saves. The theme builder uses a table of its own and
 * does not look at the saves. The last two functions only read the table of victories and leave
 * the pools alone. The rows keep their kinds as text, which kinds_in() spells out at each use.
 */
#include "clients/pools.h"

#include <ranges>

#include "clients/kind_list.h"
#include "engine/objects.h"
#include "state/hero_pools.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

using enum Pool;

// An empty flag, which add_rows() takes as no condition at all.
constexpr std::optional<saves::Flag> always;
constexpr auto catastrophe = saves::catastrophe_won;
constexpr auto theme_day = saves::theme_day_won;
constexpr bool fate_only = true;

struct PoolRow {
    Pool pool;
    std::string_view kinds;                  // see kinds_in()
    std::optional<saves::Flag> won = always; // what the player must have won to meet them
    // The base game passes over such a row even if its victory has been won.
    bool only_in_fate_mode = false;
    bool paraded = true; // shown among the newcomers when they are won
};

// The order of the neutrals matters: the last of them is never a spy agent.
constexpr PoolRow first_rows[] = {
    {neutral, "hero_n{1-67}"},
    {neutral, "hero_n{68-76}", always, fate_only},
    {neutral, "hero_n_extra{1,2}"},
    {demon, "hero_dem{1-6}"},
    {demon, "hero_dem{7-18}", always, fate_only},
    {metal, "hero_met{1-3}"},
    {killer, "hero_agr{1-6}"},
    {killer, "hero_agr{7,8}", always, fate_only},
    {kupidon, "hero_kupid{1,2}"},
    {skorohod, "hero_skor{1-4}"},
    {angel, "hero_angel{1-3}"},
    {priest, "hero_priest{1-3}"},
    {clown, "hero_clown{1-3}"},
    {arhangel, "hero_arhangel{1-3}"},
    {arhdemon, "hero_arhdem{1-3}"},
    {arhdemon, "hero_arhdem4", always, fate_only},
};

// The count of those met takes them from the front, so a count of 2 gives the first two and the
// order here is the order of meeting.
constexpr Kind special_clients[] = {"hero_speciclient1"_kind, "hero_speciclient2"_kind,
                                    "hero_speciclient3"_kind};

// Each row must name its victory, because bodies_unlocked_by() dereferences it untested. A victory
// has a row for each pool its clients go to. The clients of one theme can hang on different
// victories: hero_th3_h 1-3, 5 and 11 come with catastrophe 4 and the rest with theme day 3. No
// number is in both, so none enters a pool twice.
constexpr PoolRow won_rows[] = {
    {neutral, "hero_cat16_h{1-6}", catastrophe(16)},
    {neutral, "hero_cat1_h{1-6}", catastrophe(1)},
    {neutral, "hero_cat5_h{1-3,5,6}", catastrophe(5)},
    {killer, "hero_cat5_h4_agr", catastrophe(5)},
    {neutral, "hero_cat9_h{1-5}", catastrophe(9)},
    {neutral, "hero_cat32_h{2-5}", catastrophe(32)},
    {clown, "hero_cat32_h1_clown", catastrophe(32)},
    {neutral, "hero_cat17_h{1-6}", catastrophe(17)},
    {neutral, "hero_cat33_h{1-5}", catastrophe(33)},
    {neutral, "hero_cat19_h{1-5}", catastrophe(19)},
    {neutral, "hero_cat20_h{1-6}", catastrophe(20)},
    {neutral, "hero_cat8_h{1-5}", catastrophe(8)},
    {neutral, "hero_cat34_h{1-5}", catastrophe(34)},
    {neutral, "hero_cat3_h{1-7}", catastrophe(3)},
    {neutral, "hero_cat21_h{1-5}", catastrophe(21)},
    {neutral, "hero_cat31_h{1-5}", catastrophe(31)},
    {neutral, "hero_cat2_h{1-5,7}", catastrophe(2)},
    {killer, "hero_cat2_h6_agr", catastrophe(2)},
    {neutral, "hero_cat6_h{1-4}", catastrophe(6)},
    {neutral, "hero_th3_h{1-3,5,11}", catastrophe(4)},
    {neutral, "hero_th4_h{1-5}", catastrophe(7)},
    {neutral, "hero_th6_h{2-4,6,7}", catastrophe(18)},

    {neutral, "hero_th1_h{1-11}", theme_day(1)},
    {neutral, "hero_th2_h{1-14}", theme_day(2)},
    {neutral, "hero_th3_h{4,12,6,7,9,10}", theme_day(3)},
    {killer, "hero_th3_h8_agr", theme_day(3)},
    {neutral, "hero_th4_h{6-15}", theme_day(4)},
    {neutral, "hero_th5_h{1-14}", theme_day(5)},
    {neutral, "hero_th6_h{5,8-15}", theme_day(6)},
    {.pool = skorohod, .kinds = "hero_th6_h1_skor", .won = theme_day(6), .paraded = false},
    {neutral, "hero_th7_h{1,2,19,20,4-17}", theme_day(7)},
    {killer, "hero_th7_h18_agr", theme_day(7)},
    {arhdemon, "hero_th7_h3_arhdem", theme_day(7)},

    {neutral, "hero_cat22_h{1-10}", catastrophe(22), fate_only},
    {neutral, "hero_cat10_h{1,3-10}", catastrophe(10), fate_only},
    {killer, "hero_cat10_h2_agr", catastrophe(10), fate_only},
    {neutral, "hero_cat25_h{1-9}", catastrophe(25), fate_only},
    {neutral, "hero_cat35_h{4-7}", catastrophe(35), fate_only},
    {clown, "hero_cat35_h{1-3}_clown", catastrophe(35), fate_only},
    {neutral, "hero_cat24_h{4,7-9}", catastrophe(24), fate_only},
    {killer, "hero_cat24_h{5,6}_agr", catastrophe(24), fate_only},
    {priest, "hero_cat24_h{1-3}_priest", catastrophe(24), fate_only},
    {neutral, "hero_cat23_h{1-8}", catastrophe(23), fate_only},
    {killer, "hero_cat23_h9_agr", catastrophe(23), fate_only},
    {neutral, "hero_cat36_h{1-9}", catastrophe(36), fate_only},
    {killer, "hero_cat36_h10_agr", catastrophe(36), fate_only},
    {neutral, "hero_cat11_h{1-5,7,10}", catastrophe(11), fate_only},
    {killer, "hero_cat11_h6_agr hero_cat11_h9", catastrophe(11), fate_only},
    {skorohod, "hero_cat11_h8_skor", catastrophe(11), fate_only},

    {neutral, "hero_cat46_h1", catastrophe(46)},
    {neutral, "hero_cat46_h2", catastrophe(46), fate_only},
    {neutral, "hero_cat46_h{4-8}", catastrophe(46)},
    {killer, "hero_cat46_h3_agr", catastrophe(46)},
};

struct ThemeRow {
    int week;
    Pool pool;
    std::string_view kinds;
};

// Each week lists its whole cast, whatever has been won, so a range here can join what won_rows
// splits: hero_th4_h{1-15} is 1-5 of catastrophe 7 and 6-15 of theme day 4. A client added to a
// theme has to be entered in both tables.
constexpr ThemeRow theme_rows[] = {
    {1, neutral, "hero_th1_h{1-11}"},           {2, neutral, "hero_th2_h{1-14}"},
    {3, neutral, "hero_th3_h{1-7,9-12}"},       {3, killer, "hero_th3_h8_agr"},
    {4, neutral, "hero_th4_h{1-15}"},           {5, neutral, "hero_th5_h{1-14}"},
    {6, neutral, "hero_th6_h{2-15}"},           {6, skorohod, "hero_th6_h1_skor"},
    {7, neutral, "hero_th7_h{1,2,19,20,4-17}"}, {7, killer, "hero_th7_h18_agr"},
    {7, arhdemon, "hero_th7_h3_arhdem"},
};

// The queue goes too, since its entries were drawn from the pools that are being replaced.
void empty_pools() {
    hero_pools().stageherolist.clear();
    hero_pools().hero_list = {};
}

// Appends, so several rows can feed one pool. Repeats are not filtered out: a kind listed twice
// would stand in the pool twice and be drawn more often.
void add_to_pool(Pool pool, std::string_view kinds) {
    std::ranges::copy(kinds_in(kinds), std::back_inserter(hero_pools().hero_list[pool]));
}

// A row has to pass both tests, the mode and the victory. The saves are asked only when the row
// names a victory, as the optional may be empty.
void add_rows(std::span<const PoolRow> rows, bool fate_mode) {
    for (const PoolRow& row : rows)
        if ((fate_mode || !row.only_in_fate_mode) && (!row.won || load(*row.won)))
            add_to_pool(row.pool, row.kinds);
}

void build_pools(bool fate_mode) {
    empty_pools();
    add_rows(first_rows, fate_mode);
    // A count above three still gives three, because take stops at the end of the list.
    for (Kind met : special_clients | std::views::take(speciclient().speciclient))
        hero_pools().hero_list[neutral].push_back(met);
    add_rows(won_rows, fate_mode);
}

} // namespace

void scrGlobalListsGenerator() {
    build_pools(false);
}

void scrGlobalListsGeneratorDLC() {
    build_pools(true);
}

void scrGlobalListsGenerator_Themes(int stage) {
    empty_pools();
    // Goes through the whole table, because a week can have several rows: week 7 fills the
    // neutrals, the killers and the arhdemons.
    for (const ThemeRow& row : theme_rows)
        if (stage == stage_at(row.week, days_per_week)) add_to_pool(row.pool, row.kinds);
}

// Reads neither the saves nor the mode, so the rows of the fate mode are in the result too.
std::vector<Kind> kinds_to_be_won() {
    std::vector<Kind> kinds;
    for (const PoolRow& row : won_rows) std::ranges::copy(kinds_in(row.kinds), std::back_inserter(kinds));
    return kinds;
}

std::vector<Sprite> bodies_unlocked_by(int victory) {
    // A victory's number is also its key in the saves.
    std::vector<Sprite> bodies;
    for (const PoolRow& row : won_rows) {
        // The mode is not tested: for 46 the result is hero_cat46_h1, h2, h4 to h8 and then h3,
        // eight bodies in the order of the table.
        if (!row.paraded || row.won->place.key.number != victory) continue;
        // A body's sprite is found by name alone: the kind hero_cat1_h1 needs a sprite called
        // s_hero_cat1_h1.
        for (Kind kind : kinds_in(row.kinds))
            bodies.push_back(Sprite::named("s_" + std::string(kind.name())));
    }
    return bodies;
}

} // namespace ossuvel
