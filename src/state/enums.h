#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Helpers for enumerations whose values run from 0 without a gap.

namespace ossuvel {

// How files spell the values of E, in order. Specialised beside each enumeration that files spell.
template <class E>
inline constexpr std::array<std::string_view, 0> enum_names{};

// Specialised beside the enumerations that have no names.
template <class E>
inline constexpr int enum_count = static_cast<int>(enum_names<E>.size());

template <class E>
constexpr int number_of(E value) {
    return static_cast<int>(value);
}

template <class E>
constexpr std::string_view name_of(E value) {
    return enum_names<E>[number_of(value)];
}

template <class E>
constexpr std::optional<E> enum_named(std::string_view name) {
    const auto found = std::ranges::find(enum_names<E>, name);
    if (found == enum_names<E>.end()) return std::nullopt;
    return static_cast<E>(found - enum_names<E>.begin());
}

// for (Destination door : every<Destination>) ...
template <class E>
inline constexpr auto every = [] {
    std::array<E, enum_count<E>> values{};
    for (int number = 0; number < enum_count<E>; ++number) values[number] = static_cast<E>(number);
    return values;
}();

// One T for each value of E.
template <class E, class T>
struct EnumTable {
    std::array<T, enum_count<E>> values{};

    constexpr T& operator[](E key) { return values[number_of(key)]; }
    constexpr const T& operator[](E key) const { return values[number_of(key)]; }
    constexpr void fill(const T& value) { values.fill(value); }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const EnumTable&) const = default;
};

} // namespace ossuvel
