#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/enums.h"

// Typed access to the save files. The keys themselves are in saves.h.
//
// A file is read once and kept in memory; every change is written through at once, whole or not at all.
// A value that is malformed or out of its range reads as absent. Unknown keys survive. After a failed write
// the run goes on with the value in memory, and so it does with every change to a file that stands but cannot
// be read, which is never written over.

namespace ossuvel {

struct SaveFile {
    static constexpr int installation = 0; // shared by all slots
    static constexpr int open_slot = -1;   // belongs to the slot in save_slot().playersave

    std::string_view base;
    int slot = installation;

    std::string name() const; // such as "stats100.ini"
};

// The name of a section or a key, which may have a number in it: {"day", 5, "mark"} is day5mark.
struct SaveName {
    constexpr SaveName(const char* name) : prefix(name) {}
    constexpr SaveName(std::string_view name) : prefix(name) {}
    constexpr SaveName(std::string_view before, int middle, std::string_view after = {})
        : prefix(before), number(middle), suffix(after) {}
    constexpr SaveName(std::string_view before, std::string_view after) : prefix(before), suffix(after) {}

    std::string text() const;

    std::string_view prefix;
    std::optional<int> number;
    std::string_view suffix;
};

struct SavePlace {
    SaveFile file;
    SaveName section;
    SaveName key;
};

// The valid values of a number. The default bound leaves room to add up without overflow.
struct SaveRange {
    double low = 0;
    double high = 100'000'000;
};

// A stored T: a bool, an int, a double, a char (one letter), an enumeration, a list of ints, or an optional
// of one of these when the key has no default.
template <class T>
struct SaveKey {
    SavePlace place;
    std::conditional_t<std::same_as<T, std::vector<int>>, std::nullptr_t, T> fallback{};
    SaveRange range{};
    // An enumeration's values as stored, if not by its own names or, lacking those, by number.
    std::span<const std::string_view> spellings{};

    // The same key in another slot than the open one.
    constexpr SaveKey in_slot(int slot) const {
        SaveKey other = *this;
        other.place.file.slot = slot;
        return other;
    }
};

using SaveList = SaveKey<std::vector<int>>;

namespace save_detail {

std::optional<double> read_real(const SavePlace& place, SaveRange range);
std::optional<int> read_whole(const SavePlace& place, SaveRange range);
std::optional<int> read_spelling(const SavePlace& place, std::span<const std::string_view> spellings);
std::optional<char> read_letter(const SavePlace& place);
void write_text(const SavePlace& place, std::string_view text);
void write_real(const SavePlace& place, double number);
void erase_key(const SavePlace& place);
void erase_section(const SavePlace& place);
bool has_section(const SavePlace& place);

template <class T>
T plain_type(T);
template <class T>
T plain_type(std::optional<T>);
// T without its optional.
template <class T>
using Plain = decltype(plain_type(T{}));

template <class T>
std::span<const std::string_view> spellings_of(const SaveKey<T>& key) {
    return key.spellings.empty() ? enum_names<Plain<T>> : key.spellings;
}

template <class T, class Value = Plain<T>>
std::optional<Value> read(const SaveKey<T>& key) {
    if constexpr (std::same_as<Value, double>) {
        return read_real(key.place, key.range);
    } else if constexpr (std::same_as<Value, char>) {
        return read_letter(key.place);
    } else if constexpr (std::is_enum_v<Value>) {
        const auto spellings = spellings_of(key);
        const auto number = spellings.empty() ? read_whole(key.place, {0, enum_count<Value> - 1})
                                              : read_spelling(key.place, spellings);
        return number ? std::optional(Value{*number}) : std::nullopt;
    } else if constexpr (std::same_as<Value, bool>) {
        const auto number = read_whole(key.place, {0, 1});
        return number ? std::optional(*number == 1) : std::nullopt;
    } else {
        return read_whole(key.place, key.range);
    }
}

} // namespace save_detail

// The stored value, else the key's default.
template <class T>
T load(const SaveKey<T>& key) {
    const auto value = save_detail::read(key);
    return value ? T(*value) : key.fallback;
}

// Entries that are malformed or out of range are dropped.
std::vector<int> load(const SaveList& key);

// A number beyond the key's range is stored as the nearest one within it, so it is never lost.
template <class T>
void store(const SaveKey<T>& key, save_detail::Plain<T> value) {
    using namespace save_detail;
    if constexpr (std::same_as<Plain<T>, char>) {
        write_text(key.place, {&value, 1});
    } else if constexpr (std::is_enum_v<Plain<T>>) {
        const auto spellings = spellings_of(key);
        if (spellings.empty()) return write_real(key.place, number_of(value));
        write_text(key.place, spellings[number_of(value)]);
    } else {
        write_real(key.place, std::clamp<double>(value, key.range.low, key.range.high));
    }
}

void store(const SaveList& key, const std::vector<int>& numbers);

// Adds to a stored count and returns the new count.
int add(const SaveKey<int>& key, int amount = 1);

// Sets a flag, and tells whether it was clear: if (first_time(saves::helloreaper)) ...
bool first_time(const SaveKey<bool>& flag);

// Whether the file holds a valid value for the key.
template <class T>
bool is_stored(const SaveKey<T>& key) {
    return save_detail::read(key).has_value();
}

// A list that was stored empty counts too.
bool is_stored(const SaveList& key);

template <class T>
void forget(const SaveKey<T>& key) {
    save_detail::erase_key(key.place);
}

// These two act on the whole section that the key stands in.
template <class T>
bool is_section_stored(const SaveKey<T>& key) {
    return save_detail::has_section(key.place);
}

template <class T>
void forget_section(const SaveKey<T>& key) {
    save_detail::erase_section(key.place);
}

void forget_file(const SaveFile& file);

// Deletes every file of the slot and marks it empty.
void erase_save_slot(int slot);

// While one exists, changes gather in memory; each changed file is then written once, with all of them.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

} // namespace ossuvel
