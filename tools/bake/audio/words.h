// The words that effects and songs have in common. A bad one throws std::invalid_argument, to which
// `read_lines` adds the file and the line.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ossuvel::synth {

struct Script {
    std::filesystem::path file;
    std::string text;
};

/// Calls `read(line, number)` for each line that holds more than a comment.
void read_lines(const Script& script, const std::function<void(std::string_view, int)>& read);
[[noreturn]] void reject(const std::string& reason);

/// The pieces between separators, empty ones left out.
std::vector<std::string_view> pieces(std::string_view text, std::string_view separators = " \t");
/// What stands before and after the first `separator`.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator);
bool take_prefix(std::string_view& text, char prefix);
bool take_suffix(std::string_view& text, char suffix);

double read_number(std::string_view word, double lowest, double highest);
/// Takes a name such as `F#` off the front and gives its semitones above C.
std::optional<int> take_note_name(std::string_view& text);
/// Takes a note such as `Bb3` off the front and gives its key.
std::optional<int> take_key(std::string_view& text);

} // namespace ossuvel::synth
