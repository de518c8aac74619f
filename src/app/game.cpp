/*
 * Builds the single registry that the programs run on, by passing one empty Registry through the
 * register function of each module in turn.
 */
#include "app/game.h"

#include "catastrophes/register.h"
#include "clients/register.h"
#include "cycle/register.h"
#include "editor/register.h"
#include "fate/register.h"
#include "frontend/register.h"
#include "home/register.h"
#include "hub/register.h"
#include "minigames/register.h"
#include "shell/register.h"
#include "stage/register.h"
#include "uniques/register.h"

namespace ossuvel {

const Registry& game_registry() {
    // Filled on the first call and kept until the program ends, so the reference handed out stays
    // valid between calls.
    static const Registry registry = [] {
        Registry all;
        register_shell(all);
        register_clients(all);
        register_stage(all);
        register_cycle(all);
        register_hub(all);
        register_catastrophes(all);
        register_uniques(all);
        register_minigames(all);
        register_fate(all);
        register_home(all);
        register_frontend(all);
        register_editor(all);
        return all;
    }();
    return registry;
}

} // namespace ossuvel
