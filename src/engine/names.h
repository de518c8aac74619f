#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ossuvel {

enum class NameSpace { kind, room, sprite, sound };

// Returns a copy of the text that lives as long as the process.
std::string_view intern(std::string_view text);

// Every name that a literal in the program spells out, so that a check can prove they all exist.
const std::vector<std::string_view>& names_in_code(NameSpace space);

// A cheap value that names something of the game. A default one names nothing and tests false.
template <NameSpace Space>
class Name {
public:
    constexpr Name() = default;

    // For names put together at run time; prefer the literals below, which are checked.
    static Name named(std::string_view text) { return Name(intern(text)); }
    // The text must live as long as the process.
    static constexpr Name of_static_text(std::string_view text) { return Name(text); }

    constexpr std::string_view name() const { return text_; }
    constexpr std::uint64_t hash() const { return hash_; }
    constexpr explicit operator bool() const { return !text_.empty(); }
    constexpr bool operator==(const Name& other) const { return hash_ == other.hash_; }
    constexpr auto operator<=>(const Name& other) const { return text_ <=> other.text_; }

private:
    static constexpr std::uint64_t fnv_basis = 0xcbf29ce484222325;
    static constexpr std::uint64_t fnv_prime = 0x100000001b3;

    constexpr explicit Name(std::string_view text) : text_(text) {
        for (char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * fnv_prime;
    }

    std::string_view text_;
    std::uint64_t hash_ = fnv_basis;
};

// Places in a list by the hash of a name, which is what names compare by. The slots lie side by side and
// at most half of them are taken, so that a lookup reads one or two of them, instead of dividing by a prime
// and following a bucket's chain as a hash map does: the game looks up sprites and kinds by name many
// times a frame.
class NamePlaces {
public:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    // False if a name of that hash has a place already.
    bool add(std::uint64_t hash, std::size_t place);
    // The place, or `none`. A plain number rather than an optional one, which came back through memory
    // written a byte at a time and read back whole, and stalled every lookup.
    std::size_t find(std::uint64_t hash) const {
        if (slots_.empty()) return none;
        for (std::size_t at = first_slot(hash);; at = (at + 1) & (slots_.size() - 1))
            if (slots_[at].place == none || slots_[at].hash == hash) return slots_[at].place;
    }
    std::size_t size() const { return taken_; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::size_t place = none;
    };
    std::size_t first_slot(std::uint64_t hash) const {
        // The hash's bits stirred, as names that differ in their last letter differ little in their low bits.
        return static_cast<std::size_t>((hash * 0x9e3779b97f4a7c15) >> 32) & (slots_.size() - 1);
    }

    std::vector<Slot> slots_;
    std::size_t taken_ = 0;
};

using Kind = Name<NameSpace::kind>;
using Room = Name<NameSpace::room>;
using Sprite = Name<NameSpace::sprite>;
using Sound = Name<NameSpace::sound>; // an effect or a music track

namespace detail {

template <std::size_t Size>
struct Literal {
    constexpr Literal(const char (&text)[Size]) { std::copy_n(text, Size, chars); }
    constexpr std::string_view view() const { return {chars, Size - 1}; }
    char chars[Size]{};
};

bool note_name_in_code(NameSpace space, std::string_view text);

template <NameSpace Space, Literal Text>
inline const bool noted = note_name_in_code(Space, Text.view());

template <NameSpace Space, Literal Text>
constexpr Name<Space> literal_name() {
    // Taking the address instantiates the variable, whose initialiser runs before main.
    static_cast<void>(&noted<Space, Text>);
    constexpr auto name = Name<Space>::of_static_text(Text.view());
    return name;
}

} // namespace detail

template <detail::Literal Text>
constexpr Kind operator""_kind() {
    return detail::literal_name<NameSpace::kind, Text>();
}
template <detail::Literal Text>
constexpr Room operator""_room() {
    return detail::literal_name<NameSpace::room, Text>();
}
template <detail::Literal Text>
constexpr Sprite operator""_sprite() {
    return detail::literal_name<NameSpace::sprite, Text>();
}
template <detail::Literal Text>
constexpr Sound operator""_sound() {
    return detail::literal_name<NameSpace::sound, Text>();
}

} // namespace ossuvel

template <ossuvel::NameSpace Space>
struct std::hash<ossuvel::Name<Space>> {
    std::size_t operator()(const ossuvel::Name<Space>& name) const noexcept { return name.hash(); }
};
