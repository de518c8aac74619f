/*
 * Splits a command into words and turns them into strings, numbers or table values. Reads share
 * one cursor that only moves forward, so arguments are asked for in written order and expect_end()
 * comes last. The numeric readers go through word(), which catches a missing argument.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "playtest/playtest.h"

namespace ossuvel {

template <class T>
using Named = std::pair<std::string_view, T>;

// The value that a table of Named values has under a name. `what` is for the error.
template <class Table>
auto look_up(const Table& table, std::string_view name, std::string_view what) {
    // The first match wins if a name is listed twice.
    for (const auto& [known, value] : table)
        if (known == name) return value;
    throw PlaytestError(fmt::format("unknown {} {}", what, name));
}

// The words of a command, taken one by one. Whatever is missing or malformed is a PlaytestError.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}
    Words(std::string_view text, std::string_view separators) {
        while (!text.empty()) {
            const std::string_view word = text.substr(0, text.find_first_of(separators));
            if (!word.empty()) words_.emplace_back(word);
            // Drops the word and its separator, capped because the last word may have none. With
            // "," as separator, "a,,b" gives "a", a skipped empty word, then "b".
            text.remove_prefix(std::min(text.size(), word.size() + 1));
        }
    }

    bool empty() const { return next_ == words_.size(); }

    const std::string& word() {
        if (empty()) throw PlaytestError("an argument is missing");
        return words_[next_++];
    }

    template <class T>
    T number() {
        const std::string& text = word();
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Parsing "12x" succeeds with 12 and leaves end on the x, so the terminator check rejects
        // it.
        if (error != std::errc() || *end != '\0')
            throw PlaytestError(fmt::format("{} is not a number", text));
        return value;
    }

    int number_between(int low, int high) {
        const int value = number<int>();
        // Both bounds are allowed values.
        if (value < low || value > high) throw PlaytestError(fmt::format("{} is out of range", value));
        return value;
    }

    void expect_end() {
        if (!empty()) throw PlaytestError(fmt::format("{} is one argument too many", word()));
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

} // namespace ossuvel
