#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ossuvel {

// The state that a game shares between its objects: one value of each record type, made on first use.
// While a Records exists, record<T>() reaches into it, so a new game starts from fresh values.
class Records {
public:
    Records();
    ~Records();
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    static Records& current() { return *current_; }

    template <class T>
    T& get() {
        static const std::size_t slot = new_slot();
        if (slot >= values_.size() || !values_[slot]) store(slot, Value(new T(), &dispose<T>));
        return *static_cast<T*>(values_[slot].get());
    }

private:
    struct Disposer {
        Disposer(void (*dispose)(void*) = nullptr) : function(dispose) {}
        void operator()(void* value) const { function(value); }
        void (*function)(void*);
    };
    using Value = std::unique_ptr<void, Disposer>;

    template <class T>
    static void dispose(void* value) {
        delete static_cast<T*>(value);
    }
    static std::size_t new_slot();
    void store(std::size_t slot, Value value);

    static inline Records* current_ = nullptr;
    Records* outer_;
    std::vector<Value> values_;
};

template <class T>
T& record() {
    return Records::current().get<T>();
}

} // namespace ossuvel
