#include "support/game_test.h"

#include <cstdlib>

#include "app/game.h"

namespace ossuvel {
namespace {

constexpr Room empty_room = Room::of_static_text("empty_room");

PlaytestOptions with_empty_room(PlaytestOptions options) {
    static const Registry registry = [] {
        Registry all = game_registry();
        all.add_room(empty_room, {});
        return all;
    }();
    if (!options.registry) options.registry = &registry;
    return options;
}

bool environment_allows_faults() {
    const char* value = std::getenv("OSSUVEL_ALLOW_MISSING_CONTENT");
    return value && std::string_view(value) == "1";
}

} // namespace

TestGame::TestGame(PlaytestOptions options)
    : Playtest(with_empty_room(std::move(options))), faults_allowed_(environment_allows_faults()) {}

TestGame::~TestGame() {
    if (faults_allowed_) return;
    for (const std::string& fault : faults()) ADD_FAILURE() << "Content fault: " << fault;
}

void TestGame::enter_empty_room() {
    enter(empty_room);
}

} // namespace ossuvel
