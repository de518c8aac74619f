#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/instance.h"

namespace ossuvel {

class Registry;

// Owns the instances and the rooms, and runs the steps of a frame. Game code reaches it through
// objects.h and rooms.h.
class World {
public:
    using Instances = std::vector<std::unique_ptr<Instance>>; // oldest first

    explicit World(const Registry& registry);
    ~World();

    void run_frame(Canvas& canvas);
    // Leaves the current room, if there is one, and enters the given one at once. Not for handlers.
    void change_room(Room room);

    Instance* create(Kind kind, Vec2 at);
    void adopt(std::unique_ptr<Instance> instance, Kind kind, Vec2 at);
    int count(Kind kind) const;
    // Includes those destroyed in this frame.
    const Instances& instances() const { return instances_; }
    const Registry& registry() const { return registry_; }

    Room room() const { return room_; }
    void go_to(Room room) { next_room_ = room; }
    void request(Room room, std::function<void()> on_leaving) { request_ = {room, std::move(on_leaving)}; }
    void set_persistent(Room room, bool persistent);
    bool is_persistent(Room room) const { return persistent_rooms_.contains(room); }

private:
    friend class Instance;

    struct RoomRequest {
        Room room;
        std::function<void()> on_leaving;
    };

    template <class Step>
    void run_step(Step step);
    void draw(Canvas& canvas);
    void remove_destroyed();
    void carry_out_room_change();
    void leave_room();
    void enter_room(Room room);
    void thaw(Instances frozen);
    void set_exists(Instance& instance, bool exists);

    const Registry& registry_;
    Instances instances_;
    std::vector<int> counts_; // of the existing instances of each kind, children included
    std::vector<Instance*> draw_order_;
    std::uint64_t next_serial_ = 0;

    Room room_;
    Room next_room_;
    std::optional<RoomRequest> request_;
    std::set<Room> persistent_rooms_;
    std::map<Room, Instances> frozen_rooms_;
};

World& world();

} // namespace ossuvel
