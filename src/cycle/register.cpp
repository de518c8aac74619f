/*
 * Passes one registry to each part of the day cycle in turn, from the end of a stage to the final
 * review; a part that is not called here adds nothing to the registry through this function.
 */
#include "cycle/register.h"

#include "cycle/board.h"
#include "cycle/calendar_room.h"
#include "cycle/final_room.h"
#include "cycle/overlays.h"
#include "cycle/result_page.h"
#include "cycle/results.h"
#include "cycle/shop.h"
#include "cycle/special_clients.h"
#include "cycle/trigger.h"

namespace ossuvel {

void register_cycle(Registry& registry) {
    register_stage_ending(registry);
    register_board(registry);
    register_result_page(registry);
    register_results(registry);
    register_overlays(registry);
    register_special_clients(registry);
    register_shop(registry);
    register_calendar_room(registry);
    register_game_final(registry);
}

} // namespace ossuvel
