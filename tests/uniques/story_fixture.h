#pragma once

#include "shell/achievements.h"
#include "shell/texts.h"
#include "stage/stage_fixture.h"
#include "state/saves.h"
#include "uniques/story.h"

namespace ossuvel {

// A quiet stage into which a test brings the clients of a story.
class StoryStage : public QuietStage {
protected:
    // Sorts clients until one of the kind has come fully into view.
    hero_parent& await(std::string_view name) {
        const Kind kind = Kind::named(name);
        const auto newcomer = [kind]() -> hero_parent* {
            for (hero_parent& client : each<hero_parent>(kind))
                if (!client.p_wherego) return &client;
            return nullptr;
        };
        autoplay([&] { return newcomer() != nullptr; }, 3000);
        until([&] { return newcomer()->fully_shown(); }, 300);
        return *newcomer();
    }

    hero_parent& meet(std::string_view name) {
        next(Kind::named(name));
        return await(name);
    }

    // Sends the client off and waits until they are gone. A wrong verdict leaves no damage.
    void send(hero_parent& client, Destination door) {
        until(ready_for_verdict, 600);
        press(door);
        see_off(client);
    }

    void see_off(hero_parent& client) {
        const Handle<hero_parent> leaving = client;
        until([&] { return !leaving; }, 900);
        stage_state().health.fill(full_health);
    }

    // The line of the epilogue that is owed; it is shown for a moment, so that missing art is noticed.
    std::string epilogue_line() {
        auto& scene = dynamic_cast<Speaker&>(*create(onstage().after_scene(), desk_spot));
        const std::string line = scene.phrase;
        wait(2);
        scene.destroy();
        return line;
    }

    static bool is_queued(std::string_view name) {
        return std::ranges::count(hero_pools().stageherolist, Kind::named(name)) > 0;
    }
};

} // namespace ossuvel
