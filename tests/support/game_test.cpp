#include "support/game_test.h"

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

} // namespace

TestGame::TestGame(PlaytestOptions options) : Playtest(with_empty_room(std::move(options))) {}

TestGame::~TestGame() {
    if (faults_allowed_) return;
    for (const std::string& fault : faults()) ADD_FAILURE() << "Content fault: " << fault;
}

void TestGame::enter_empty_room() {
    enter(empty_room);
}

} // namespace ossuvel
