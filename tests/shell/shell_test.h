#pragma once

#include "engine/registry.h"
#include "shell/prelude.h"
#include "shell/register.h"
#include "support/game_test.h"

namespace ossuvel {

// The shell alone. The rooms and kinds of later areas that it knows by name are there, but empty.
class ShellTest : public GameTest {
protected:
    ShellTest() : GameTest({.registry = &shell_registry()}) {}

    void restart_on(System system) { restart({.system = system, .registry = &shell_registry()}); }

    // The frames that it takes an instance to go.
    int lifetime(Instance& instance) {
        return until([handle = Handle(instance)] { return !handle; }, 1000);
    }

private:
    static const Registry& shell_registry() {
        static const Registry registry = [] {
            Registry shell;
            register_shell(shell);
            for (Room room : {"playroom"_room, "lockpickroom"_room, "hellstageroom"_room, "fateroom"_room,
                              "apocalypseroom"_room, "gameselectroom"_room, "optionsmainroom"_room,
                              "optionsSFXroom"_room, "optionsCONTROLroom"_room})
                shell.add_room(room, {});
            for (Kind kind : {"startlevel_death"_kind, "stageend_trigger"_kind, "main_lava"_kind,
                              "apoc_war"_kind, "apoc_dialog_parent"_kind, "logo_brellum"_kind})
                shell.add_kind(kind, {}, [] { return std::make_unique<Instance>(); });
            return shell;
        }();
        return registry;
    }
};

} // namespace ossuvel
