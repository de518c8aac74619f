/*
 * Gives tests the real game with one extra room, and helpers that measure what it drew. The
 * constructor slips the room into the options before Playtest sees them; the destructor turns
 * collected content faults into test failures.
 */
#include "support/game_test.h"

#include "app/game.h"
#include "engine/catalog.h"
#include "engine/engine.h"

namespace ossuvel {
namespace {

constexpr Room empty_room = Room::of_static_text("empty_room");

PlaytestOptions with_empty_room(PlaytestOptions options) {
    // Built once and kept for the whole program, because the options hold only a pointer to it. A
    // registry that the caller supplies is used as it is, without the empty room.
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

// Runs before the Playtest base is destroyed, so the faults can still be read.
TestGame::~TestGame() {
    if (faults_allowed_) return;
    for (const std::string& fault : faults()) ADD_FAILURE() << "Content fault: " << fault;
}

void TestGame::enter_empty_room() {
    enter(empty_room);
}

std::pair<double, double> drawn_span(const Engine& engine, Sprite sprite) {
    const SpriteInfo* info = sprite_info(sprite);
    // Reversed extremes let the first corner replace both ends, and leave left above right if
    // nothing matches.
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
    for (const auto& entry : engine.draw_list()) {
        const auto* quad = std::get_if<Quad>(&entry);
        const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
        if (!fill || fill->sprite != info) continue;
        for (Vec2 corner : quad->corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
        }
    }
    return {left, right};
}

// Starts from a real corner, so the box is right for turned or mirrored quads and for any place on
// the screen.
Rect bounds_of(const Corners& corners) {
    Rect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Vec2 corner : corners)
        box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
               std::max(box.bottom, corner.y)};
    return box;
}

// Trims by fixed shares of the cell: one of 16 by 32 at the origin gives left 2, top 6, right 14
// and bottom 28.
Rect ink_of(const Quad& glyph) {
    const Rect box = bounds_of(glyph.corners);
    return {box.left + box.width() / 8, box.top + box.height() * 3 / 16, box.right - box.width() / 8,
            box.bottom - box.height() / 8};
}

} // namespace ossuvel
