#include "engine/registry.h"

#include <stdexcept>

#include <fmt/core.h>

namespace ossuvel {

void Registry::add_kind(Kind kind, Kind parent, InstanceFactory make) {
    if (parent && !find(parent))
        throw std::logic_error(fmt::format("kind {} comes before its parent {}", kind.name(), parent.name()));
    if (!kinds_.emplace(kind, KindInfo{kind, find(parent), std::move(make), kinds_.size()}).second)
        throw std::logic_error(fmt::format("kind {} is added twice", kind.name()));
    kind_order_.push_back(kind);
}

void Registry::add_room(Room room, std::vector<Placement> placements) {
    if (!rooms_.emplace(room, std::move(placements)).second)
        throw std::logic_error(fmt::format("room {} is added twice", room.name()));
    room_order_.push_back(room);
}

const KindInfo* Registry::find(Kind kind) const {
    const auto found = kinds_.find(kind);
    return found == kinds_.end() ? nullptr : &found->second;
}

const std::vector<Placement>* Registry::find(Room room) const {
    const auto found = rooms_.find(room);
    return found == rooms_.end() ? nullptr : &found->second;
}

} // namespace ossuvel
