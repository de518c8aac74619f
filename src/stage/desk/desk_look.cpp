/*
 * Looks up the sprites of a desk theme in a table built at compile time and returns a reference
 * into it, which stays valid for the whole run.
 */
#include "stage/desk/desk_look.h"

namespace ossuvel {

const DeskLook& desk_look(DeskTheme theme) {
    // The rows carry no theme names, so their order has to follow DeskTheme's enumerators.
    static constexpr EnumTable<DeskTheme, DeskLook> looks{{{
        {"s_hero_table"_sprite, "s_hero_table_counter"_sprite},
        {"s_hero_table_egypt"_sprite, "s_hero_table_counter_egypt"_sprite},
        {"s_hero_table_fantasy"_sprite, "s_hero_table_counter_fantasy"_sprite, 6},
        {"s_hero_table_greece"_sprite, "s_hero_table_counter_greece"_sprite},
        {"s_hero_table_cosmicspace"_sprite, "s_hero_table_counter_cosmicspace"_sprite},
        {"s_hero_table_pirates"_sprite, "s_hero_table_counter_pirates"_sprite},
        {"s_hero_table_motherrussia"_sprite, "s_hero_table_counter_motherrussia"_sprite},
        {"s_hero_table_apocalypse"_sprite, "s_hero_table_counter_apocalypse"_sprite},
        {"s_hero_table_zima"_sprite, "s_hero_table_counter_zima"_sprite},
    }}};
    return looks[theme];
}

} // namespace ossuvel
