#pragma once

#include <memory>
#include <stdexcept>

namespace ossuvel {

// A reference to an instance that may be kept across frames. It tests false once the instance is gone,
// and while the instance's room is frozen. T need only be declared where a handle is merely stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* instance) : instance_(instance), exists_(instance ? instance->existence() : nullptr) {}
    Handle(T& instance) : Handle(&instance) {}

    // Null if the instance does not exist.
    T* get() const { return exists_ && *exists_ ? instance_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throw std::logic_error("an instance was used that does not exist");
        return *instance_;
    }
    // The instance as a derived class, or null if it is gone or of another class.
    template <class Derived>
    Derived* as() const {
        return dynamic_cast<Derived*>(get());
    }

    bool is(const T* instance) const { return instance && get() == instance; }
    void reset() { *this = {}; }

private:
    T* instance_ = nullptr;
    std::shared_ptr<const bool> exists_;
};

} // namespace ossuvel
