/*
 * Passes creation and queries on to the current world. Queries by kind look only at instances that
 * exist, and those that return several collect the pointers first, so handlers can create or
 * destroy instances while a caller iterates.
 */
#include "engine/objects.h"

#include <algorithm>

#include "engine/registry.h"
#include "engine/world.h"

namespace ossuvel {
namespace {

template <class Test>
Instance* first_where(Kind kind, Test test) {
    // The count spares a walk through all instances when there are none of the kind.
    if (!exists(kind)) return nullptr;
    for (const auto& instance : world().instances())
        if (instance->exists() && instance->is_a(kind) && test(*instance)) return instance.get();
    return nullptr;
}

} // namespace

// Ownership goes to the world here, while create_as() goes on using its plain pointer to the same
// object.
void detail::adopt(std::unique_ptr<Instance> instance, Kind kind, Vec2 at) {
    world().adopt(std::move(instance), kind, at);
}

std::vector<Instance*> detail::instances_of(Kind kind) {
    std::vector<Instance*> found;
    if (!exists(kind)) return found;
    for (const auto& instance : world().instances())
        if (instance->exists() && instance->is_a(kind)) found.push_back(instance.get());
    return found;
}

bool is_registered(Kind kind) {
    return world().registry().find(kind) != nullptr;
}

bool is_kind_of(Kind kind, Kind ancestor) {
    const KindInfo* info = world().registry().find(kind);
    // An unregistered kind gives false, even when asked about itself.
    return info && info->is_a(ancestor);
}

Instance* create(Kind kind, Vec2 at) {
    return world().create(kind, at);
}

int count(Kind kind) {
    return world().count(kind);
}

Instance* first(Kind kind) {
    return first_where(kind, [](const Instance&) { return true; });
}

Instance* nearest(Kind kind, Vec2 point) {
    const auto found = detail::instances_of(kind);
    if (found.empty()) return nullptr;
    // Of several at the same distance the first found wins. The empty case has to be caught
    // before, as min() needs an element.
    return std::ranges::min(found, {}, [&](const Instance* one) { return distance(one->position, point); });
}

Instance* instance_at(Kind kind, Vec2 point) {
    return first_where(kind, [&](const Instance& other) { return other.covers(point); });
}

Found<Instance> every_instance() {
    std::vector<Instance*> all;
    // Existence is not asked here, since the iterator of Found asks it at each step.
    for (const auto& instance : world().instances()) all.push_back(instance.get());
    return Found<Instance>(std::move(all));
}

void notify_all(Kind kind, int number) {
    // The list is fixed before the first handler runs: instances created by a handler are not
    // notified, and those destroyed meanwhile are passed over.
    for (Instance& instance : each(kind)) instance.notify(number);
}

void destroy_all(Kind kind) {
    for (Instance& instance : each(kind)) instance.destroy();
}

} // namespace ossuvel
