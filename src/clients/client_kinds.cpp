/*
 * Describes the clients as tables and registers a kind for every name in them. Each row joins a
 * pattern of names to a template, built by chaining changes onto a family, and may name the class
 * that gives the client its behaviour. add_clients expands the names and stores a maker for each,
 * which builds the client from its row's template.
 */
#include "clients/client_kinds.h"

#include "clients/behaviours.h"
#include "clients/kind_list.h"

namespace ossuvel {
namespace {

using namespace family;

// Braces hold numbers and ranges: hero_met{1-3} stands for hero_met1, hero_met2 and hero_met3. The
// names carry meaning elsewhere: the fate cards recognise demons by the prefixes hero_dem and
// hero_arhdem, and single out hero_agr5 by its full name, so renaming a client can change which
// cards touch it.
constexpr ClientRow base_clients[] = {
    {"hero_n{1-20,28,30,32,33,35,37,39,41,43,45,47,49,51,53,55,57,59,61,63,65,67}", neutral},
    {"hero_n{21-26,29,31,34,36,38,40,42,44,46,48,50,52,54,56,58,60,62,64,66}", neutral.woman()},
    {"hero_n_extra{1,2}", neutral},
    {"hero_n27", neutral.never_refusing().silent()},
    {"hero_speciclient1", neutral.drawn_as("s_hero_n300"_sprite)},
    {"hero_speciclient2", neutral.drawn_as("s_hero_n301"_sprite)},
    {"hero_speciclient3", neutral.drawn_as("s_hero_n302"_sprite)},

    {"hero_dem{1,3,5}", demon},
    {"hero_dem{2,4,6}", demon.without_signs()},
    {"hero_met{1-3}", metal_fan},
    {"hero_agr1", killer.woman()},
    {"hero_agr{2-4}", killer},
    {"hero_agr5", killer.female().from(std::nullopt).silent().left_in_peace(), behaving_as<Creeper>},
    {"hero_agr6", killer.from(std::nullopt).silent()},
    {"hero_kupid{1,2}", angel.without_signs(), behaving_as<Cupid>},
    {"hero_skor{1-3}", runner, behaving_as<Runner>},
    {"hero_skor4", runner, behaving_as<Cyclist>},
    {"hero_angel{1,2}", angel},
    {"hero_angel3", angel.female()},
    {"hero_priest{1-3}", priest},
    {"hero_clown{1,2}", clown},
    {"hero_clown3", clown.woman()},
    {"hero_arhangel{1-3}", archangel},
    {"hero_arhdem{1,2}", archdemon},
    {"hero_arhdem3", archdemon.speaking_at(240)},
};

// Each chained call yields a changed copy, so neutral itself stays as it was for the other tables.
constexpr auto themed = neutral.from(SignTable::theme);

// hero_th4_h11 is given a woman's voice but not woman(), so the card that sends women to hell
// checks for this kind by name.
constexpr ClientRow theme_clients[] = {
    {"hero_th1_h{1,3,4,6,7,10}", themed},
    {"hero_th1_h{2,5,9}", themed.woman()},
    {"hero_th1_h8", themed.voiced(Race::undead)},
    {"hero_th1_h11", themed.voiced(Race::demon)},

    {"hero_th2_h{1,2,4,5,7-9,11,12,14}", themed},
    {"hero_th2_h{3,6,10,13}", themed.woman()},

    {"hero_th3_h{1-3,5,6,9,12}", themed},
    {"hero_th3_h{4,7,11}", themed.woman()},
    {"hero_th3_h10", themed.voiced(Race::undead)},
    {"hero_th3_h8_agr", killer.from(SignTable::theme)},

    {"hero_th4_h{1-5,12,13}", themed.voiced(Race::alien)},
    {"hero_th4_h{6,8,10,15}", themed},
    {"hero_th4_h{7,9,14}", themed.woman()},
    {"hero_th4_h11", themed.voiced(Race::woman)},

    {"hero_th5_h{1,3,4,6-8,10,11,13,14}", themed},
    {"hero_th5_h{2,5,9,12}", themed.woman()},

    {"hero_th6_h1_skor", runner.from(SignTable::theme), behaving_as<Runner>},
    {"hero_th6_h{2,3,5,6,8,10-12,14,15}", themed},
    {"hero_th6_h{4,7,9,13}", themed.woman()},

    {"hero_th7_h{1,4,5,7,8,10,13,15-17,19}", themed},
    {"hero_th7_h{2,6,9,14,20}", themed.woman()},
    {"hero_th7_h{11,12}", themed.voiced(Race::undead)},
    {"hero_th7_h3_arhdem", archdemon.from(SignTable::theme)},
    {"hero_th7_h18_agr", killer.from(SignTable::theme).speaking_at(200)},
};

constexpr auto fated = neutral.from(SignTable::neutral_dlc);
constexpr auto fated_demon = demon.from(SignTable::signs_dlc).without_signs();
// A later call in the chain replaces an earlier choice: hero_skor7 starts from this template, then
// gives up its sign table with from(std::nullopt).
constexpr auto undead_runner = runner.from(SignTable::signs_dlc).voiced(Race::undead);

// hero_skor7 has no time in its row because Crab passes Runner its own 3.5 seconds.
constexpr ClientRow fate_clients[] = {
    {"hero_n{68,69,71,73,75}", fated},
    {"hero_n{70,72,74,76}", fated.woman()},
    {"hero_dem{7-17}", fated_demon},
    {"hero_dem18", fated_demon.female()},
    {"hero_agr{7,8}", killer.from(SignTable::signs_dlc)},
    {"hero_arhdem4", archdemon.from(SignTable::signs_dlc)},
    {"hero_skor5", undead_runner, behaving_as<Runner, 2>},
    {"hero_skor7", undead_runner.from(std::nullopt).never_refusing().silent(), behaving_as<Crab>},

    // The three who come under water.
    {"hero_n308_{1,3}", fated},
    {"hero_n308_2", fated.woman()},

    // The wedding party, who have a day to themselves.
    {"hero_n400", fated.bound_for(Fate::hell_or_purgatory).silent()},
    {"hero_n403", fated.bound_for(Fate::hell)},
    {"hero_n404", fated.bound_for(Fate::heaven)},
    {"hero_n405", fated.bound_for(Fate::hell).never_refusing()},
    {"hero_n{401,402,406,407,409}", fated},
    {"hero_n408", fated.voiced(Race::woman)},
    {"hero_n410", fated.bound_for(Fate::hell).never_refusing().because(Explanation::metal_fan)},
};

} // namespace

// The maker keeps its own copies of the row's function and template, so it does not refer back to
// the row when a client is made later. Whatever class a row names, its kinds are registered under
// hero_parent::id.
void add_clients(Registry& registry, std::span<const ClientRow> rows) {
    for (const ClientRow& row : rows)
        for (Kind kind : kinds_in(row.kinds))
            registry.add_kind(kind, hero_parent::id,
                              [make = row.make, pattern = row.pattern] { return make(pattern); });
}

// Searches base_clients alone, expanding each row's names again on every call, and answers male
// for a kind that is not in that table.
Sex sex_of(Kind kind) {
    for (const ClientRow& row : base_clients)
        if (std::ranges::count(kinds_in(row.kinds), kind) > 0) return row.pattern.sex;
    return Sex::male;
}

// The parent kind goes in ahead of the clients that name it as theirs. The three tables are
// private to this place, so a new one beside them needs its own call here before its clients can
// be made.
void register_client_kinds(Registry& registry) {
    registry.add_kind(hero_parent::id);
    add_clients(registry, base_clients);
    add_clients(registry, theme_clients);
    add_clients(registry, fate_clients);
}

} // namespace ossuvel
