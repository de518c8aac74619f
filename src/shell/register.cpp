/*
 * Gathers the shell's instance classes into one registry and defines the first room. Classes with
 * a registering function of their own are added through it, the others directly here.
 */
#include "shell/register.h"

#include "engine/registry.h"
#include "shell/backdrop.h"
#include "shell/dust.h"
#include "shell/fog.h"
#include "shell/frame_object.h"
#include "shell/grey_brackets.h"
#include "shell/help_icons.h"
#include "shell/lamp_light.h"
#include "shell/leftovers.h"
#include "shell/loading_room.h"
#include "shell/pad_prompts.h"
#include "shell/screen_effects.h"
#include "shell/start_up.h"

namespace ossuvel {

void register_shell(Registry& registry) {
    registry.add<opt_delta_time, opt_backgrounds>();
    registry.add<help_button_empty, help_gamepad_button, help_gamepad_button2>();
    registry.add<magicfog, magicfog_death, magicfog_stealer, FallingPiece, OneShot>();
    registry.add<mainmenu_fog, prolog_svet>();
    register_screen_effects(registry);
    register_grey_brackets(registry);
    // The class init sits in an unnamed namespace of its source file, so it can be added only from
    // there. The room below refers to it by its kind alone.
    register_start_up(registry);
    register_loading_room(registry);

    // The frame object comes first: as the oldest instance, it runs before all others in every step.
    registry.add_room("init_room"_room,
                      {{opt_delta_time::id}, {"init"_kind}, {"logo_brellum"_kind, {1000, 1000}}});
}

} // namespace ossuvel
