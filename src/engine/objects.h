#pragma once

// Creating and finding the instances of the current room. A query by kind includes the kind's children
// and goes oldest first. The pointers it gives are good for this frame; keep a Handle for longer.

#include <memory>
#include <utility>
#include <vector>

#include "engine/instance.h"

namespace ossuvel {

// The instances that a query found. Iterating passes over any that have been destroyed since.
template <class T>
class Found {
public:
    struct End {};
    class Iterator {
    public:
        explicit Iterator(const std::vector<Instance*>& all) : at_(all.begin()), end_(all.end()) { settle(); }
        T& operator*() const { return dynamic_cast<T&>(**at_); }
        void operator++() {
            ++at_;
            settle();
        }
        bool operator==(End) const { return at_ == end_; }

    private:
        void settle() {
            while (at_ != end_ && !((*at_)->exists() && dynamic_cast<T*>(*at_))) ++at_;
        }
        std::vector<Instance*>::const_iterator at_, end_;
    };

    explicit Found(std::vector<Instance*> all) : all_(std::move(all)) {}
    Iterator begin() const { return Iterator(all_); }
    End end() const { return {}; }

private:
    std::vector<Instance*> all_;
};

namespace detail {
void adopt(std::unique_ptr<Instance> instance, Kind kind, Vec2 at);
std::vector<Instance*> instances_of(Kind kind);
} // namespace detail

bool is_registered(Kind kind);
// Whether `kind` is `ancestor` or one of its descendants.
bool is_kind_of(Kind kind, Kind ancestor);

// Null, and a content fault, if the kind cannot be created by name.
Instance* create(Kind kind, Vec2 at = {});

// For a class that serves several kinds. The arguments go to the constructor.
template <class T, class... Arguments>
T& create_as(Kind kind, Vec2 at, Arguments&&... arguments) {
    T* instance = new T(std::forward<Arguments>(arguments)...);
    detail::adopt(std::unique_ptr<Instance>(instance), kind, at);
    return *instance;
}

template <class T, class... Arguments>
T& create(Vec2 at = {}, Arguments&&... arguments) {
    return create_as<T>(T::id, at, std::forward<Arguments>(arguments)...);
}

int count(Kind kind);
inline bool exists(Kind kind) {
    return count(kind) > 0;
}
Instance* first(Kind kind);
Instance* nearest(Kind kind, Vec2 point);
Instance* instance_at(Kind kind, Vec2 point);
Found<Instance> every_instance();
void notify_all(Kind kind, int number);
void destroy_all(Kind kind);

// With a kind of its own given, T may be any class or interface that the kind's instances derive from.
template <class T = Instance>
Found<T> each(Kind kind = T::id) {
    return Found<T>(detail::instances_of(kind));
}
template <class T>
T* first(Kind kind = T::id) {
    return dynamic_cast<T*>(first(kind));
}
template <class T>
int count() {
    return count(T::id);
}
template <class T>
bool exists() {
    return exists(T::id);
}
template <class T>
void destroy_all() {
    destroy_all(T::id);
}

} // namespace ossuvel
