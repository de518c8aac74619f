/*
 * Holds the fixed table of catastrophes and works out a row's description and its queue of
 * clients. The table is built on the first call of catastrophe_themes() and then stays in place,
 * so callers can keep pointers to its rows. The particle plans are made while the table is built,
 * but the client lists stay as text until draw_queue() expands them. Nothing here changes a row,
 * so the same theme can be asked again and shuffles a new queue each time.
 */
#include "catastrophes/themes.h"

#include "clients/kind_list.h"
#include "shell/texts.h"
#include "state/stages.h"

namespace ossuvel {

// Each row fills the fields of CatastropheTheme in their order, and a row that ends after its plan
// has no prize. Among the clients, a list with a count gives that many random picks, and a list
// without one gives each of its kinds once. A list written twice therefore gives two of each: the
// football row has nine kinds twice and two picks more, which makes 20. The number need not match
// the clients' names, as number 4 draws hero_th3 kinds. The starters look up their first_theme
// here by its controller, so that row has to stay.
std::span<const CatastropheTheme> catastrophe_themes() {
    using enum Horseman;
    // clang-format off
    static const CatastropheTheme themes[] = {
        {"opt_catast_1812"_kind, 1, war, 0.1, 1,
         {"s_catastsign_1812_logo"_sprite, 30},
         {{"hero_cat1_h{1-4}", 10}, {"hero_cat1_h{5,6}"}},
         plans::falling("catast_1812_object"_kind)},
        {"opt_catast_worldwar2"_kind, 2, war, 0.1, 33,
         {"s_catastsign_worldwar2_logo"_sprite, 20},
         {{"hero_cat2_h{1-3}", 6}, {"hero_cat2_h{4,5}", 6}, {"hero_cat2_h6_agr"}, {"hero_cat2_h7"}},
         plans::raining("catast_worldwar2_object"_kind)},
        {"opt_catast_presentwar"_kind, 3, war, 0.1, 1,
         {"s_catastsign_presentwar"_sprite, 30},
         {{"hero_cat3_h{1-5}", 7}, {"hero_cat3_h{6,7}", 7}},
         plans::lobbed("catast_presentwar_object"_kind)},
        {"opt_catast_pirates"_kind, 4, war, 0.1, 33,
         {"s_catastsign_pirates_logo"_sprite, 40},
         {{"hero_th3_h{2,3}", 6}, {"hero_th3_h{5,1}"}, {"hero_th3_h{11,12}", 6}},
         plans::parading("catast_pirates_object"_kind)},
        {"opt_catast_elvesorcs"_kind, 5, war, 0.1, 33,
         {"s_catastsign_elvesorcs_logo"_sprite, 25},
         {{"hero_cat5_h{1-3}", 6}, {"hero_cat5_h{5,6}", 6}, {"hero_cat5_h4_agr"}},
         plans::arrayed("catast_elvesorcs_object"_kind)},
        {"opt_catast_medieval"_kind, 6, war, 0.1, 1,
         {"s_catastsign_medieval_logo"_sprite, 30},
         {{"hero_cat6_h{1-4}", 10}},
         plans::falling("catast_medieval_object"_kind)},
        {"opt_catast_marsian"_kind, 7, war, 0.1, 29,
         {"s_catastsign_marsian_logo"_sprite, 15},
         {{"hero_th4_h{2,3}", 6}, {"hero_th4_h{4,5}", 6}, {"hero_th4_h1"}},
         plans::visited("catast_marsian_object"_kind, "catast_marsian_object2"_kind)},
        {"opt_catast_oldrome"_kind, 8, war, 0.1, 1,
         {"s_catastsign_oldrome_logo"_sprite, 10},
         {{"hero_cat8_h{1-4}", 10}, {"hero_cat8_h5"}},
         plans::falling_on_footing("catast_oldrome_object1"_kind, "catast_oldrome_object2"_kind)},
        {"opt_catast_usawar"_kind, 9, war, 0.1, 1,
         {"s_catastsign_usawar_logo"_sprite, 40},
         {{"hero_cat9_h{2,3}", 6}, {"hero_cat9_h{4,5}", 6}, {"hero_cat9_h1"}},
         plans::parading("catast_usawar_object"_kind)},
        {"opt_catast_football"_kind, 10, war, 0.2, fate_stage,
         {"s_catastsign_football_logo"_sprite, 50},
         {{"hero_cat10_h{1,3-10}"}, {"hero_cat10_h{1,3-10}"}, {"hero_cat10_h2_agr", 2}},
         plans::tossed("catast_football_object"_kind), Achievement::cat_goalno},
        {"opt_catast_breakingbad"_kind, 11, war, 0.1, fate_stage,
         {"s_catastsign_breakingbad_logo"_sprite, 20},
         {{"hero_cat11_h{1-5,7,9,10}"}, {"hero_cat11_h{1-5,7,9,10}"}, {"hero_cat11_h6_agr", 2}, {"hero_cat11_h8_skor", 2}},
         plans::raining("catast_breakingbad_object"_kind), Achievement::cat_brba},
        {"opt_catast_smudgel"_kind, 16, plague, 0.2, 1,
         {"s_catastsign_crazymen"_sprite, 30},
         {{"hero_cat16_h{1-3}", 10}, {"hero_cat16_h{4-6}"}},
         plans::falling("catast_smudgel_object"_kind)},
        {"opt_catast_gamers"_kind, 17, plague, 0.2, 1,
         {"s_catastsign_gamers"_sprite, 20},
         {{"hero_cat17_h{1-4}", 10}, {"hero_cat17_h{5,6}"}},
         plans::stacked("catast_gamers_object"_kind)},
        {"opt_catast_syberia"_kind, 18, plague, 0.2, 43,
         {"s_catastsign_syberia_logo"_sprite, 30},
         {{"hero_th6_h{2,3,7}", 8}, {"hero_th6_h6", 3}, {"hero_th6_h4"}},
         plans::snowing("catast_syberia_object"_kind)},
        {"opt_catast_hospitalvirus"_kind, 19, plague, 0.2, 1,
         {"s_catastsign_hospitalvirus"_sprite, 50},
         {{"hero_cat19_h{1-4}", 9}, {"hero_cat19_h5", 3}},
         plans::circling("catast_hospitalvirus_object"_kind)},
        {"opt_catast_ireland"_kind, 20, plague, 0.2, 24,
         {"s_catastsign_ireland_logo"_sprite, 20},
         {{"hero_cat20_h{2-4,6}", 10}, {"hero_cat20_h{1,5}"}},
         plans::crossfire("catast_ireland_object"_kind)},
        {"opt_catast_sunstrike"_kind, 21, plague, 0.2, 1,
         {"s_catastsign_sunstrike"_sprite, 30},
         {{"hero_cat21_h{1-4}", 10}, {"hero_cat21_h5", 2}},
         plans::sweeping("catast_sunstrike_object"_kind)},
        {"opt_catast_youtubers"_kind, 22, plague, 0.1, fate_stage,
         {"s_catastsign_youtubers_logo"_sprite, 15},
         {{"hero_cat22_h{1-10}"}, {"hero_cat22_h{1-10}"}},
         plans::visited_from_both_sides("catast_youtubers_object"_kind, "catast_youtubers_object2"_kind), Achievement::cat_ossuvel},
        {"opt_catast_plaguefeast"_kind, 23, plague, 0.2, fate_stage,
         {"s_catastsign_plaguefeast_logo"_sprite, 20},
         {{"hero_cat23_h{1-8}", 14}, {"hero_cat23_h9_agr", 2}},
         plans::circling("catast_plaguefeast_object"_kind), Achievement::cat_fooddance},
        {"opt_catast_spanishinq"_kind, 24, plague, 0.1, fate_stage,
         {"s_catastsign_spanishinq_logo"_sprite, 30},
         {{"hero_cat24_h{4,8,9} hero_cat24_h6_agr", 12}, {"hero_cat24_h{1-3}_priest", 6}, {"hero_cat24_h5_agr hero_cat24_h7", 4}},
         plans::lobbed("catast_spanishinq_object1"_kind), Achievement::cat_inq},
        {"opt_catast_petersburg"_kind, 25, plague, 0.1, fate_stage,
         {"s_catastsign_petersburg_logo"_sprite, 10},
         {{"hero_cat25_h{1-6,8,9}", 10}, {"hero_cat25_h7", 2}},
         plans::sky_and_river("catast_petersburg_object1"_kind, "catast_petersburg_object2"_kind), Achievement::cat_peter},
        {"opt_catast_veganmeat"_kind, 31, hunger, 0.1, 17,
         {"s_catastsign_veganmeat_logo"_sprite, 50},
         {{"hero_cat31_h{1-3}", 8}, {"hero_cat31_h4", 4}, {"hero_cat31_h5"}},
         plans::opposed("catast_veganmeat_object1"_kind, "catast_veganmeat_object2"_kind)},
        {"opt_catast_fastfood"_kind, 32, hunger, 0.1, 46,
         {"s_catastsign_fastfood_logo"_sprite, 50},
         {{"hero_cat32_h{2-5}", 10}, {"hero_cat32_h1_clown"}},
         plans::served("catast_fastfood_object"_kind)},
        {"opt_catast_homeless"_kind, 33, hunger, 0.1, 17,
         {"s_catastsign_homeless_logo"_sprite, 30},
         {{"hero_cat33_h{1-5}", 10}},
         plans::wafting("catast_homeless_object"_kind)},
        {"opt_catast_pizza"_kind, 34, hunger, 0.2, 17,
         {"s_catastsign_pizza_logo"_sprite, 50},
         {{"hero_cat34_h{1,2,4,5}", 10}, {"hero_cat34_h3"}},
         plans::tossed("catast_pizza_object"_kind)},
        {"opt_catast_circus"_kind, 35, hunger, 0.2, fate_stage,
         {"s_catastsign_circus_logo"_sprite, 20},
         {{"hero_cat35_h{4-7}", 10}, {"hero_cat35_h{1-3}_clown", 6}},
         plans::crossfire("catast_circus_object"_kind), Achievement::cat_circus},
        {"opt_catast_loneisland"_kind, 36, hunger, 0.1, fate_stage,
         {"s_catastsign_loneisland_logo"_sprite, 10},
         {{"hero_cat36_h{1-5}", 8}, {"hero_cat36_h{6-9}", 8}, {"hero_cat36_h10_agr", 2}},
         plans::falling_on_footing("catast_loneisland_object1"_kind, "catast_loneisland_object2"_kind), Achievement::cat_island},
        {"opt_catast_halloween"_kind, 46, death, 0.1, 33,
         {"s_catastsign_halloween_logo"_sprite, 30},
         {{"hero_cat46_h{1,2,4-8}"}, {"hero_cat46_h{1,2,4-8}"}, {"hero_cat46_h3_agr", 2}},
         plans::wafting("catast_halloween_object"_kind), Achievement::halloween},
    };
    // clang-format on
    return themes;
}

// The text tables are indexed by the theme's number less one, so number 16 reads row 15, and
// renumbering a theme changes its text. Themes of the fate stage have a table of their own. That
// test comes first, so death's own row serves only a theme of death with another first stage, such
// as number 46, which reads row 88 and not 45.
std::string CatastropheTheme::description() const {
    constexpr int deaths_own_row = 88;
    if (first_stage == fate_stage) return dlc_tr_text_catastrophes(number - 1);
    return tr_text_catastrophes(horseman == Horseman::death ? deaths_own_row : number - 1);
}

// Gathers the shares, shuffles them and then fits the length. For number 18, eight picks, three
// picks and one sure kind make 12 clients. A length of 10 drops two of them by chance, and a
// length of 15 adds three copies.
std::vector<Kind> CatastropheTheme::draw_queue(int length, Random& random) const {
    // Copies are taken from the front of the shuffled queue, so a queue that needs padding must
    // already hold more clients than this. The smallest rows of the table gather ten.
    constexpr int last_copied = 5;

    std::vector<Kind> queue;
    for (const Draws& draws : clients) {
        const std::vector<Kind> kinds = kinds_in(draws.kinds);
        // each_once is 0, so the loop below adds nothing for such a share.
        if (draws.count == Draws::each_once) queue.insert(queue.end(), kinds.begin(), kinds.end());
        // The picks are independent, so a kind can come several times or not at all.
        for (int drawn = 0; drawn < draws.count; ++drawn) queue.push_back(random.pick(kinds));
    }
    // This has to come before the cut: the shares lie in table order until now, and cutting them
    // unshuffled would take from the first share each time.
    random.shuffle(queue);

    // The cut takes no account of shares, so even a kind listed to come once can be lost here.
    if (std::ssize(queue) > length) queue.erase(queue.begin(), queue.end() - length);
    while (std::ssize(queue) < length) queue.push_back(queue[random.integer(last_copied)]);
    return queue;
}

} // namespace ossuvel
