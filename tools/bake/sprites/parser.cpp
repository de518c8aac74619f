/*
 * Turns the text of a source file into a tree of statements shaped by indentation. split_lines()
 * first reduces the text to trimmed lines with their numbers and indents; Parser then walks them
 * with one shared cursor, next_, and calls itself for deeper lines. Within a line, add_words()
 * cuts words with take_word() and add_word() files each as command, option or plain word. A
 * SourceError leaves parse_source() without a result, so one bad line rejects the whole text.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "bake/sprites/source.h"

namespace ossuvel::bake {
namespace {

// A word from this list becomes an option with the value 1 wherever it stands after the command,
// so it cannot serve as a plain word.
constexpr std::array<std::string_view, 12> flags = {"round", "bare",   "grainy", "in",     "on",  "under",
                                                    "flip",  "mirror", "flipy",  "radial", "big", "left"};

struct Line {
    int number = 0;
    std::size_t indent = 0;
    std::string_view text;
};

// The space matters: `#abc` is an ordinary word, not a comment.
bool is_comment(std::string_view text) {
    return text == "#" || text.starts_with("# ");
}

std::vector<Line> split_lines(std::string_view text) {
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a newline, so the step past it is capped at what is left.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        const std::size_t indent = line.find_first_not_of(" \t\r");
        // Blank lines are dropped but still counted, which keeps the numbers in error messages
        // right.
        if (indent == line.npos) continue;
        lines.push_back({number, indent, line.substr(indent, line.find_last_not_of(" \t\r") + 1 - indent)});
    }
    return lines;
}

// Words end at a space, comma or colon, except inside brackets and quotes.
std::string_view take_word(std::string_view& text, const Statement& statement) {
    int depth = 0;
    bool quoted = false;
    std::size_t length = 0;
    for (; length < text.size(); ++length) {
        const char character = text[length];
        if (character == '"') quoted = !quoted;
        if (quoted) continue;
        if (character == '(' || character == '[') ++depth;
        if (character == ')' || character == ']') --depth;
        // The separator stays in the text, because add_words() has to see a colon. Inside brackets
        // the depth is above 0, so `at(1, 2), x` yields `at(1, 2)`.
        if (depth == 0 && std::string_view(" \t,:").find(character) != text.npos) break;
    }
    if (depth != 0 || quoted) throw SourceError(statement, "a bracket or quote has no partner");
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

void add_word(Statement& statement, std::string_view word) {
    const auto key_length =
        static_cast<std::size_t>(std::ranges::find_if_not(word, is_name_character) - word.begin());
    const std::string_view rest = word.substr(key_length);
    // The first word is the command whatever it looks like. After that `size=4` is an option,
    // while `a==b` stays a plain word because of its second equals sign.
    if (statement.command.empty()) {
        statement.command = word;
    } else if (key_length > 0 && rest.starts_with('=') && !rest.starts_with("==")) {
        statement.options.push_back(
            {std::string(word.substr(0, key_length)), std::string(rest.substr(1)), statement.words.size()});
    } else if (std::ranges::count(flags, word) > 0) {
        statement.options.push_back({std::string(word), "1", statement.words.size()});
    } else {
        statement.words.emplace_back(word);
    }
}

// Returns the statement that takes the lines below: the last of `repeat 3: if i: ...`.
Statement& add_words(Statement& statement, std::string_view text) {
    while (true) {
        // Removing the separators first means that take_word() starts on a character of a word and
        // so takes at least one, which keeps this loop moving.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t,")));
        if (text.empty() || text == ":" || is_comment(text)) return statement;
        if (text.front() == ':') {
            // A colon with more text behind it opens a nested statement on the same line. The
            // result refers into the block and holds until that block grows.
            return add_words(statement.block.emplace_back(Statement{statement.file, statement.line}),
                             text.substr(1));
        }
        add_word(statement, take_word(text, statement));
    }
}

class Parser {
public:
    Parser(std::string_view file, std::string_view text) : file_(file), lines_(split_lines(text)) {}

    // Reads statements for as long as lines are indented by at least the given amount. Siblings
    // need not line up: under a parent at 0, children at 4 and then 2 both belong to it.
    void read_block(std::vector<Statement>& block, std::size_t least_indent) {
        while (has_line(least_indent)) {
            const Line& line = lines_[next_++];
            if (is_comment(line.text)) continue;
            Statement& statement = add_words(block.emplace_back(Statement{file_, line.number}), line.text);
            // Rows are taken as they stand, before anything can split them into words or read them
            // as comments.
            if (statement.command == "grid") {
                while (has_line(line.indent + 1)) statement.rows.emplace_back(lines_[next_++].text);
            }
            // Continuation lines may sit level with the statement or deeper. They are taken before
            // the block, which would otherwise read the deeper ones as statements of their own.
            while (has_line(line.indent) && continues_shape(lines_[next_].text)) {
                add_words(statement, lines_[next_++].text);
            }
            read_block(statement.block, line.indent + 1);
        }
    }

private:
    static bool continues_shape(std::string_view text) {
        return text.starts_with("+ ") || text.starts_with("- ") || text.starts_with("& ");
    }

    // A comment in the margin does not end a block.
    bool has_line(std::size_t least_indent) {
        // Asking also moves the cursor past such comments. Those indented deeply enough are left
        // for the caller, as they may be rows of a grid.
        while (next_ < lines_.size() && lines_[next_].indent < least_indent && is_comment(lines_[next_].text))
            ++next_;
        return next_ < lines_.size() && lines_[next_].indent >= least_indent;
    }

    std::string_view file_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
};

} // namespace

bool is_name_character(char character) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

// The first of several options with the same key wins; null means there is none.
const Option* Statement::option(std::string_view key) const {
    const auto found = std::ranges::find(options, key, &Option::key);
    return found == options.end() ? nullptr : &*found;
}

std::string Statement::place() const {
    return fmt::format("{}:{}", file, line);
}

SourceError::SourceError(const Statement& statement, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", statement.place(), reason)) {}

std::vector<Statement> parse_source(std::string_view file, std::string_view text) {
    std::vector<Statement> statements;
    Parser(file, text).read_block(statements, 0);
    return statements;
}

} // namespace ossuvel::bake
