/*
 * Keeps the Records objects as a stack: a new one becomes current, and its end hands back to the
 * one before.
 */
#include "engine/records.h"

#include <utility>

namespace ossuvel {

Records::Records() : outer_(std::exchange(current_, this)) {}

Records::~Records() {
    // Cleared while this object is still current, so record<T>() in a value's destructor does not
    // reach the outer one.
    values_.clear();
    current_ = outer_;
}

std::size_t Records::new_slot() {
    static std::size_t next = 0;
    return next++;
}

void Records::store(std::size_t slot, Value value) {
    if (slot >= values_.size()) values_.resize(slot + 1);
    values_[slot] = std::move(value);
}

} // namespace ossuvel
