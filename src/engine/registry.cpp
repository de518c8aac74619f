/*
 * Fills the tables of kinds and rooms and looks names up in them. Kinds are found by hash through
 * a place number, which is also their position in kinds_ and their index in World's counts.
 */
#include "engine/registry.h"

#include <stdexcept>

#include <fmt/core.h>

namespace ossuvel {

void Registry::add_kind(Kind kind, Kind parent, InstanceFactory make) {
    // Both checks come before the push, so a kind that is refused never reaches kinds_ or
    // kind_order_.
    const KindInfo* parent_info = find(parent);
    if (parent && !parent_info)
        throw std::logic_error(fmt::format("kind {} comes before its parent {}", kind.name(), parent.name()));
    if (!kind_places_.add(kind.hash(), kinds_.size()))
        throw std::logic_error(fmt::format("kind {} is added twice", kind.name()));
    // The size is read before the push and so equals the new element's own place: 0 for the first
    // kind.
    kinds_.push_back(KindInfo{kind, parent_info, std::move(make), kinds_.size()});
    kind_order_.push_back(kind);
}

void Registry::add_room(Room room, std::vector<Placement> placements) {
    if (!rooms_.emplace(room, std::move(placements)).second)
        throw std::logic_error(fmt::format("room {} is added twice", room.name()));
    room_order_.push_back(room);
}

const KindInfo* Registry::find(Kind kind) const {
    const std::size_t place = kind_places_.find(kind.hash());
    return place == NamePlaces::none ? nullptr : &kinds_[place];
}

const std::vector<Placement>* Registry::find(Room room) const {
    const auto found = rooms_.find(room);
    return found == rooms_.end() ? nullptr : &found->second;
}

} // namespace ossuvel
