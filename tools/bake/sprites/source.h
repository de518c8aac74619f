#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ossuvel::bake {

// `key=value`, or a flag such as `round`, whose value is "1".
struct Option {
    std::string key;
    std::string value;
    std::size_t words_before = 0;
};

// One line of a sprite source, with the lines indented under it. Its words are evaluated when it runs.
struct Statement {
    std::string_view file;
    int line = 0;
    std::string command;
    std::vector<std::string> words;
    std::vector<Option> options;
    std::vector<Statement> block;
    std::vector<std::string> rows; // of a grid

    const Option* option(std::string_view key) const;
    std::string place() const;
};

// An error whose message starts with the file and line at fault. Code that does not know the line throws
// std::invalid_argument, and the caller that does know turns it into one of these.
struct SourceError : std::runtime_error {
    SourceError(const Statement& statement, std::string_view reason);
};

// `file` is kept as a view. Throws SourceError.
std::vector<Statement> parse_source(std::string_view file, std::string_view text);

// A sprite to bake. `sprite s_puff{n} each=1..3` gives three, which differ in `number`.
struct SpriteSource {
    const Statement* definition = nullptr;
    int number = 0;
};

// The ramps, constants, parts and sprites of all sources. A name that starts with `_` belongs to its file.
class Library {
public:
    Library() = default;
    Library(Library&&) = default;

    // Reads every .spr file below the folder. A file that cannot be parsed is left out and listed in
    // errors().
    static Library load(const std::filesystem::path& folder);
    void add(const std::string& file, std::string_view text);

    const Statement* find(std::string_view name, std::string_view from_file) const;
    const std::map<std::string, SpriteSource>& sprites() const { return sprites_; }
    const std::vector<std::string>& errors() const { return errors_; }
    // Covers a definition and everything it mentions, however deep; comments and line numbers are left out.
    std::uint64_t hash(const Statement& definition) const;

private:
    struct Digest {
        std::uint64_t hash = 0;
        std::vector<std::string_view> mentions;
    };

    static void digest(const Statement& statement, Digest& into);
    void define(const Statement& definition);
    void define_sprites(const Statement& definition);
    void define_name(const std::string& name, const Statement& definition);

    std::map<std::string, std::vector<Statement>> files_;
    std::map<std::string, const Statement*, std::less<>> names_;
    std::map<std::string, SpriteSource> sprites_;
    std::map<const Statement*, Digest> digests_;
    std::vector<std::string> errors_;
};

bool is_name_character(char character);

} // namespace ossuvel::bake
