#pragma once

#include "engine/canvas.h"
#include "engine/catalog.h"
#include "engine/clock.h"
#include "engine/host.h"
#include "engine/records.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace ossuvel {

// One running game. While it exists, host(), world(), input(), record<T>() and their like refer to it.
// The catalog and the registry must outlive it.
class Engine {
public:
    Engine(Host host, const Catalog& catalog, const Registry& registry);

    // Enters the first room.
    void start(Room room) { world_.change_room(room); }
    // Runs one frame on what input() holds, then forgets that frame's presses.
    void run_frame(double seconds = seconds_per_frame);
    // The picture of the last frame.
    const DrawList& draw_list() const { return canvas_.draw_list(); }

private:
    Records records_; // first, so that it outlasts everything that uses a record
    Host host_;
    World world_;
    Canvas canvas_;
};

} // namespace ossuvel
