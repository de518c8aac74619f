/*
 * Gathers the definitions in a folder of .spr files under their names and gives each a hash of its
 * content and of what it refers to. load() feeds the files to add(), which parses one and hands
 * its statements to define(); that registers the names, then stores a digest of the statement with
 * the names it mentions. hash() follows those mentions from definition to definition. The
 * statements live in files_ and the other tables point into them, so they must not move once they
 * are defined.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "bake/sprites/source.h"
#include "bake/support/cache.h"
#include "bake/support/files.h"

namespace ossuvel::bake {
namespace {

// A name cannot contain a space, so `_eye` is stored as `_eye FILE` and cannot clash with a public
// name or with the `_eye` of another file.
std::string private_name(std::string_view name, std::string_view file) {
    return fmt::format("{} {}", name, file);
}

// Runs that start with a digit are skipped, so `2*size+_pad` yields `size` and `_pad`. The views
// point into the text, which has to outlive them.
void collect_names(std::string_view text, std::vector<std::string_view>& names) {
    for (auto start = text.begin(); start != text.end();) {
        const auto end = std::find_if_not(start, text.end(), is_name_character);
        if (end != start && std::isdigit(*start) == 0) names.emplace_back(start, end);
        start = std::find_if(end, text.end(), is_name_character);
    }
}

} // namespace

Library Library::load(const std::filesystem::path& folder) {
    Library library;
    for (const auto& file : files_below(folder, ".spr")) library.add(file.string(), read_file(file));
    return library;
}

void Library::add(const std::string& file, std::string_view text) {
    auto& [name, definitions] = *files_.try_emplace(file).first;
    try {
        definitions = parse_source(name, text);
        for (const Statement& definition : definitions) define(definition);
    } catch (const SourceError& error) {
        // An error ends this file alone: what it defined before the error stays, and load() goes
        // on to the next file.
        errors_.emplace_back(error.what());
    }
}

void Library::define(const Statement& definition) {
    const std::string& kind = definition.command;
    if (kind == "const") {
        for (const Option& constant : definition.options) define_name(constant.key, definition);
    } else if (kind != "ramp" && kind != "part" && kind != "sprite") {
        throw SourceError(definition, fmt::format("expected ramp, const, part or sprite, not '{}'", kind));
    } else if (definition.words.size() != (kind == "ramp" ? 5 : 1)) {
        throw SourceError(definition, kind == "ramp" ? "a ramp is a name and four colours"
                                                     : "expected one name, then only key=value");
    } else if (kind == "sprite") {
        define_sprites(definition);
    } else {
        define_name(definition.words.front(), definition);
    }
    Digest& whole = digests_[&definition];
    digest(definition, whole);
    std::ranges::sort(whole.mentions);
    whole.mentions.erase(std::ranges::unique(whole.mentions).begin(), whole.mentions.end());
}

void Library::define_sprites(const Statement& definition) {
    const std::string& pattern = definition.words.front();
    const std::size_t slot = pattern.find("{n}");
    const Option* each = definition.option("each");
    int first = 0;
    int last = 0;
    // `walk{n}` with each=1..3 makes walk1, walk2 and walk3. A plain name without each leaves both
    // bounds at 0, so the loop below runs once and makes sprite number 0.
    if ((slot != pattern.npos) !=
        (each && std::sscanf(each->value.c_str(), "%6d..%6d", &first, &last) == 2)) {
        throw SourceError(definition, "{n} in a name goes with each=FIRST..LAST");
    }
    for (int number = first; number <= last; ++number) {
        std::string name = pattern;
        if (slot != pattern.npos) name.replace(slot, 3, std::to_string(number));
        define_name(name, definition);
        sprites_.insert({name, {&definition, number}});
    }
}

void Library::define_name(const std::string& name, const Statement& definition) {
    if (!std::ranges::all_of(name, is_name_character)) {
        throw SourceError(definition, fmt::format("'{}' is not a name", name));
    }
    const auto [entry, added] =
        names_.emplace(name.starts_with('_') ? private_name(name, definition.file) : name, &definition);
    // A duplicate is noted without throwing, so the first definition keeps the name and the rest
    // of the file is still read.
    if (added) return;
    const std::string reason = fmt::format("'{}' is already defined at {}", name, entry->second->place());
    errors_.emplace_back(SourceError(definition, reason).what());
}

const Statement* Library::find(std::string_view name, std::string_view from_file) const {
    const auto found = name.starts_with('_') ? names_.find(private_name(name, from_file)) : names_.find(name);
    return found == names_.end() ? nullptr : found->second;
}

void Library::digest(const Statement& statement, Digest& into) {
    const auto add = [&](std::string_view text) {
        // The newline keeps the pieces apart; without it "ab", "c" would hash the same as "a",
        // "bc".
        into.hash = content_hash("\n", content_hash(text, into.hash));
    };
    const auto add_code = [&](std::string_view text) {
        add(text);
        collect_names(text, into.mentions);
    };
    add_code(statement.command);
    for (const std::string& word : statement.words) add_code(word);
    for (const Option& option : statement.options) {
        // The count of words before an option is part of the hash, since moving an option between
        // words can change the meaning.
        add(option.key + '=' + std::to_string(option.words_before));
        add_code(option.value);
    }
    for (const std::string& row : statement.rows) add(row);
    for (const Statement& inner : statement.block) digest(inner, into);
    // Closes the statement, so that one nested in a block hashes differently from one that follows
    // it.
    add("end");
}

// Walks the definitions that can be reached through mentions, last found first. The set admits
// each one once, so definitions that mention each other do not loop. It is used for lookups alone;
// the order comes from the sorted mentions, not from addresses in memory.
std::uint64_t Library::hash(const Statement& definition) const {
    std::vector<const Statement*> pending{&definition};
    std::set<const Statement*> seen{&definition};
    std::uint64_t hash = 0;
    while (!pending.empty()) {
        const Statement* next = pending.back();
        pending.pop_back();
        const Digest& own = digests_.at(next);
        hash = content_hash(std::to_string(own.hash), hash);
        for (const std::string_view name : own.mentions) {
            // Mentions also hold commands and other words that name no definition; find() gives
            // null for those and they are passed over.
            const Statement* mentioned = find(name, next->file);
            if (mentioned && seen.insert(mentioned).second) pending.push_back(mentioned);
        }
    }
    return hash;
}

} // namespace ossuvel::bake
