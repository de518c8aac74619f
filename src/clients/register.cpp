/*
 * Enters the clients, their sign pieces, the repairman, the agents' stickers and the speech
 * bubbles in the registry.
 */
#include "clients/register.h"

#include "clients/agents_sticker.h"
#include "clients/bubbles.h"
#include "clients/client_kinds.h"
#include "clients/repairman.h"
#include "clients/sign_pieces.h"
#include "engine/registry.h"

namespace ossuvel {

void register_clients(Registry& registry) {
    register_client_kinds(registry);
    register_sign_pieces(registry);
    registry.add<hero_lifter, agents_sticker, agents_sticker_dead>();

    // The parent goes in ahead of the bubbles that are registered under it.
    registry.add_kind(opt_dialog_parent);
    for (Kind bubble : {hero_dialog1::id, RefusalBubble::no_heaven, RefusalBubble::no_purgatory})
        registry.add_kind(bubble, opt_dialog_parent);
}

} // namespace ossuvel
