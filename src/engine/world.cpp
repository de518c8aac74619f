/*
 * Runs each frame as a fixed series of steps over all instances, then draws, deletes what was
 * destroyed and changes the room if asked. Destroyed instances stay in the list until then, so
 * steps test exists() before each call. Creation, removal, freezing and thawing all go through
 * set_exists(), which keeps the counts per kind in line with the instances that exist. The free
 * functions at the end pass room calls on to the current world.
 */
#include "engine/world.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/content_faults.h"
#include "engine/registry.h"
#include "engine/rooms.h"

namespace ossuvel {

World::World(const Registry& registry) : registry_(registry), counts_(registry.kinds().size()) {}

World::~World() {
    for (const auto& instance : instances_) set_exists(*instance, false);
}

// An instance made during the step lies beyond `size`, and so joins at the next step.
template <class Step>
void World::run_step(Step step) {
    // Goes by index because a handler may create instances, and the vector may then move its
    // elements.
    for (std::size_t i = 0, size = instances_.size(); i < size; ++i)
        if (instances_[i]->exists()) std::invoke(step, *instances_[i]);
}

void World::run_frame(Canvas& canvas) {
    run_step(&Instance::on_early_update);
    run_step(&Instance::run_timers);
    run_step([](Instance& instance) {
        instance.handle_keys();
        instance.handle_pointer();
    });
    run_step(&Instance::on_update);
    run_step(&Instance::move);
    run_step(&Instance::on_collisions);
    run_step(&Instance::on_late_update);
    run_step(&Instance::step_animation);
    draw(canvas);
    // Deletion and the room change wait until no step is running, as both change the list that the
    // steps walk through.
    remove_destroyed();
    carry_out_room_change();
}

void World::draw(Canvas& canvas) {
    draw_order_.clear();
    for (const auto& instance : instances_) draw_order_.push_back(instance.get());
    // Greater depth is drawn first and so lies behind: 10 comes before 5. At equal depth the older
    // instance comes first; the serial number settles this, as the sort itself is not stable.
    std::ranges::sort(draw_order_, {},
                      [](const Instance* one) { return std::pair(-one->depth, one->serial_); });
    for (Instance* instance : draw_order_)
        if (instance->exists() && instance->visible) instance->on_draw(canvas);
}

void World::remove_destroyed() {
    std::erase_if(instances_, [](const auto& instance) { return instance->destroyed_; });
}

Instance* World::create(Kind kind, Vec2 at) {
    const KindInfo* info = registry_.find(kind);
    if (!info || !info->make) {
        report_content_fault(fmt::format("no kind {} to create", kind.name()));
        return nullptr;
    }
    auto instance = info->make();
    // Taken before the move, which leaves the owning pointer empty.
    Instance* created = instance.get();
    adopt(std::move(instance), kind, at);
    return created;
}

void World::adopt(std::unique_ptr<Instance> owned, Kind kind, Vec2 at) {
    const KindInfo* info = registry_.find(kind);
    if (!info) throw std::logic_error(fmt::format("kind {} is not registered", kind.name()));

    // Refers to the instance and not to the vector's element, so it stays valid if on_create()
    // creates more instances and the vector grows.
    Instance& instance = *instances_.emplace_back(std::move(owned));
    instance.kind_ = info;
    instance.serial_ = next_serial_++;
    instance.position = instance.start = at;
    // Needs kind_, which leads to the counters, and comes before on_create(), so the instance is
    // already counted there.
    set_exists(instance, true);
    instance.on_create();
}

int World::count(Kind kind) const {
    const KindInfo* info = registry_.find(kind);
    return info ? counts_[info->index] : 0;
}

void World::set_exists(Instance& instance, bool exists) {
    // Without a change there is nothing to count, so marking an instance twice does not subtract
    // it twice. Otherwise its kind and every ancestor change by one.
    if (std::exchange(*instance.exists_, exists) == exists) return;
    for (const KindInfo* info = instance.kind_; info; info = info->parent)
        counts_[info->index] += exists ? 1 : -1;
}

void World::set_persistent(Room room, bool persistent) {
    if (persistent) {
        persistent_rooms_.insert(room);
    } else {
        persistent_rooms_.erase(room);
        // The discarded instances were already taken out of the counts when they were frozen.
        frozen_rooms_.erase(room);
    }
}

void World::carry_out_room_change() {
    // Taken out even if go_to_room() wins, so a request lasts one frame. One that on_leaving makes
    // itself stays for the end of the next frame.
    const auto request = std::exchange(request_, std::nullopt);
    if (next_room_) {
        change_room(std::exchange(next_room_, {}));
    } else if (request) {
        request->on_leaving();
        change_room(request->room);
    }
}

void World::change_room(Room room) {
    // Checked before leaving, so an unknown room name keeps the present room running.
    if (!registry_.find(room)) return report_content_fault(fmt::format("no room {}", room.name()));
    leave_room();
    input().end_frame();
    enter_room(room);
}

void World::leave_room() {
    run_step(&Instance::on_room_end);
    // on_room_end() may destroy instances; they must not be carried over or frozen.
    remove_destroyed();

    Instances left_behind;
    // The exchange empties instances_, which can then take back the persistent instances while the
    // old list is walked.
    for (auto& instance : std::exchange(instances_, {})) {
        if (!instance->persistent) set_exists(*instance, false);
        (instance->persistent ? instances_ : left_behind).push_back(std::move(instance));
    }
    // For other rooms, left_behind deletes its instances when this function returns.
    if (is_persistent(room_)) frozen_rooms_[room_] = std::move(left_behind);
}

void World::enter_room(Room room) {
    // Set before the instances are created, so current_room() already names the new room in their
    // on_create().
    room_ = room;
    // Extracting removes the entry, so the frozen instances have one owner again. They skip
    // on_create() but do get on_room_start().
    if (auto frozen = frozen_rooms_.extract(room)) {
        thaw(std::move(frozen.mapped()));
    } else {
        for (const Placement& placement : *registry_.find(room)) create(placement.kind, placement.position);
    }
    run_step(&Instance::on_room_start);
}

void World::thaw(Instances frozen) {
    for (const auto& instance : frozen) set_exists(*instance, true);
    std::ranges::move(frozen, std::back_inserter(instances_));
    // Carried-over instances may be older or newer than the thawed ones: 3 and 9 joined by 5 must
    // become 3, 5, 9 to keep the list oldest first.
    std::ranges::sort(instances_, {}, [](const auto& instance) { return instance->serial_; });
}

Room current_room() {
    return world().room();
}

void go_to_room(Room room) {
    world().go_to(room);
}

void request_room(Room room, std::function<void()> on_leaving) {
    world().request(room, std::move(on_leaving));
}

void set_room_persistent(Room room, bool persistent) {
    world().set_persistent(room, persistent);
}

bool is_room_persistent(Room room) {
    return world().is_persistent(room);
}

} // namespace ossuvel
