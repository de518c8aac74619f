/*
 * Breaks a script into lines and words and turns the words into numbers, note names and keys.
 * `read_lines` hands a callback views into the script's text; a helper that meets a bad word there
 * throws through `reject`, and `read_lines` catches that and throws it on with its position. The
 * `take_` functions shorten the view they are given by what they recognise, and leave it alone
 * when its start or end does not fit.
 */
#include "bake/audio/words.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace ossuvel::synth {
namespace {

/// A comment opens at the start of a word; within one, `#` is a sharp.
std::string_view without_comment(std::string_view line) {
    // `find` gives npos for what is absent, so `min` picks the earlier mark and `substr` clips the
    // rest: `play C#4 # loud` becomes `play C#4`.
    return line.starts_with('#') ? "" : line.substr(0, std::min(line.find(" #"), line.find('\r')));
}

} // namespace

void read_lines(const Script& script, const std::function<void(std::string_view, int)>& read) {
    std::string_view rest = script.text;
    // Skipped lines count too, so that a message names the line an editor shows.
    for (int number = 1; !rest.empty(); ++number) {
        const auto [line, after] = cut(rest, '\n');
        rest = after;
        try {
            if (!pieces(without_comment(line)).empty()) read(without_comment(line), number);
        } catch (const std::invalid_argument& fault) {
            throw std::runtime_error(fmt::format("{}:{}: {}", script.file.string(), number, fault.what()));
        }
    }
}

void reject(const std::string& reason) {
    throw std::invalid_argument(reason);
}

std::vector<std::string_view> pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> found;
    for (std::size_t end = 0, begin; (begin = text.find_first_not_of(separators, end)) != text.npos;) {
        end = text.find_first_of(separators, begin);
        // After the last piece `end` is npos: `substr` clips the length, and the next search finds
        // nothing and ends the loop.
        found.push_back(text.substr(begin, end - begin));
    }
    return found;
}

std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

bool take_prefix(std::string_view& text, char prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(1);
    return true;
}

bool take_suffix(std::string_view& text, char suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(1);
    return true;
}

double read_number(std::string_view word, double lowest, double highest) {
    take_prefix(word, '+');
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Testing `end` refuses trailing letters, as in `3x`. The negated range also refuses a NaN,
    // which `from_chars` can read.
    if (error != std::errc{} || end != word.data() + word.size() || !(value >= lowest && value <= highest)) {
        reject(fmt::format("'{}' should be a number from {} to {}", word, lowest, highest));
    }
    return value;
}

std::optional<int> take_note_name(std::string_view& text) {
    constexpr int naturals[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    const int natural = naturals[text[0] - 'A'];
    text.remove_prefix(1);
    // Not wrapped into an octave: `Cb` gives -1 and `B#` gives 12.
    return natural + (take_prefix(text, '#') ? 1 : take_prefix(text, 'b') ? -1 : 0);
}

std::optional<int> take_key(std::string_view& text) {
    const std::optional<int> note = take_note_name(text);
    if (!note) return std::nullopt;
    if (text.empty() || text[0] < '0' || text[0] > '8') reject("a note needs its octave, as in C4");
    const int octave = text[0] - '0';
    text.remove_prefix(1);
    // C4 is 12 * 5 + 0 = 60, and `Cb4` is 59, the same key as B3.
    return 12 * (octave + 1) + *note;
}

} // namespace ossuvel::synth
