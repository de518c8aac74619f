/*
 * Picks the look of the office from the stage, the saved choice and the winter flag, the first
 * rule that fits winning.
 */
#include "state/desk_theme.h"

#include "state/platform_flags.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {

DeskTheme desk_theme_for(int stage, DeskTheme museum_choice, bool zima) {
    using enum DeskTheme;
    // Week order is not enum order: week 3 is pirate, whose number is 5.
    constexpr std::array by_week{egypt, medieval, pirate, cosmicspace, greece, russia, apocalypse};
    if (is_theme_day(stage)) return by_week[week_of(stage) - 1];
    if (stage == fate_stage && museum_choice != classic) return museum_choice;
    return zima ? winter : classic;
}

DeskTheme current_desk_theme() {
    return desk_theme_for(current_stage(), load(saves::chosen_desk), platform_flags().zima);
}

} // namespace ossuvel
