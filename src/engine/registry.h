#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/instance.h"

namespace ossuvel {

using InstanceFactory = std::function<std::unique_ptr<Instance>()>;

struct KindInfo {
    Kind kind;
    const KindInfo* parent = nullptr;
    InstanceFactory make; // empty for a kind that cannot be created by its name alone
    std::size_t index = 0;

    bool is_a(Kind ancestor) const { return kind == ancestor || (parent && parent->is_a(ancestor)); }
};

struct Placement {
    Kind kind;
    Vec2 position;
};

// All the kinds and rooms of a game. Each area adds its own before the game starts; adding a name twice,
// or a child before its parent, throws.
class Registry {
public:
    // Adds the kind `id` of each class, all with the same parent.
    template <class... Classes>
    void add(Kind parent = {}) {
        (add_kind(Classes::id, parent, factory_of<Classes>()), ...);
    }
    // With a factory of its own, or none for a kind that is only a parent or is made by its creator.
    void add_kind(Kind kind, Kind parent = {}, InstanceFactory make = {});
    // A kind for each row of a table, each made as a `T` given its row, which must outlive the registry.
    template <class T, class Rows, class Row = std::ranges::range_value_t<Rows>>
    void add_rows(const Rows& rows, Kind Row::*kind = &Row::kind, Kind parent = {}) {
        for (const Row& row : rows) add_kind(row.*kind, parent, [&row] { return std::make_unique<T>(row); });
    }
    // The instances are created in the order of the list.
    void add_room(Room room, std::vector<Placement> placements);

    const KindInfo* find(Kind kind) const;
    const std::vector<Placement>* find(Room room) const;
    // In the order in which they were added.
    const std::vector<Kind>& kinds() const { return kind_order_; }
    const std::vector<Room>& rooms() const { return room_order_; }

private:
    template <class T>
    static InstanceFactory factory_of() {
        if constexpr (std::is_default_constructible_v<T>) {
            return +[] { return std::unique_ptr<Instance>(new T()); };
        } else {
            return {};
        }
    }

    std::deque<KindInfo> kinds_; // in the order added, each where it was put, as children point to parents
    NamePlaces kind_places_;
    std::unordered_map<Room, std::vector<Placement>> rooms_;
    std::vector<Kind> kind_order_;
    std::vector<Room> room_order_;
};

} // namespace ossuvel
