/*
 * Ties the records, world and canvas into a frame loop and publishes the engine's parts through a
 * record for the global accessors.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/view.h"

namespace ossuvel {
namespace {

// The parts of the running engine that are not records themselves.
struct EngineParts {
    const Host* host = nullptr;
    const Catalog* catalog = nullptr;
    World* world = nullptr;
};

} // namespace

Engine::Engine(Host host, const Catalog& catalog, const Registry& registry)
    : host_(std::move(host)), world_(registry) {
    // Until this runs the accessors have only null pointers to follow, so the World constructor
    // cannot use them. The stored addresses also tie the record to this Engine object's place in
    // memory.
    record<EngineParts>() = {&host_, &catalog, &world_};
    rng() = Random(host_.seed);
}

void Engine::run_frame(double seconds) {
    RunClock& clock = record<RunClock>();
    clock = {.frames = clock.frames + 1, .frame_seconds = seconds, .seconds = clock.seconds + seconds};
    audio().advance(seconds);
    view().shake = {};

    canvas_.clear();
    world_.run_frame(canvas_);
    // Comes last, because the world's frame still needs the presses.
    input().end_frame();
}

const Host& host() {
    return *record<EngineParts>().host;
}

const Catalog& catalog() {
    return *record<EngineParts>().catalog;
}

World& world() {
    return *record<EngineParts>().world;
}

} // namespace ossuvel
