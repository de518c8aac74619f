/*
 * Turns the text files of the tables into rows of fields, keeps them in record<LoadedTables>() and
 * answers lookups by row and field. A lookup goes through loaded(), which reads a table at its
 * first use, and then falls back from the player's language to English. reload() reads
 * settings().lang for itself, so a change of language must write that setting before it reloads
 * the two sets.
 */
#include "shell/texts.h"

#include <fmt/core.h>

#include <map>

#include "engine/content_faults.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

// The spaces belong to the separator: a bar without them stays in its field.
constexpr std::string_view separator = " | ";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

constexpr EnumTable<Language, std::string_view> folders{"RUS", "ENG", "POR", "FR",  "GER",
                                                        "UA",  "ZH",  "KOR", "SPA", "ROM"};

// reload_set() goes through this list alone. A table left out of it would still load at its first
// use, but would keep its old texts after a change of language.
constexpr TextTable tables[] = {
    tr_text_mainmenu,
    tr_text_phrases_error,
    tr_text_stageselect,
    tr_text_stageend,
    tr_text_stagebonus,
    tr_text_bonus,
    tr_text_penalty,
    tr_text_herospeech,
    tr_text_reapercall,
    tr_text_prankercall,
    tr_text_common,
    tr_text_ranks,
    tr_text_catastrophes,
    tr_text_brief_death,
    tr_text_deathquests,
    tr_text_notdeathquests,
    tr_text_apoc_endquest,
    tr_text_optionsmain,
    tr_text_apoc_trashtalk,
    tr_text_tutorial,
    tr_text_helpstickers,
    tr_text_gamefinal,
    tr_text_credits,
    dlc_tr_text_herospeech,
    dlc_tr_text_stageend,
    dlc_tr_text_tutorial,
    dlc_tr_text_fatecall_stageend,
    dlc_tr_text_common,
    dlc_tr_text_phrases_error,
    dlc_tr_text_fatecards,
    dlc_tr_text_mainmenu,
    dlc_tr_text_catastrophes,
    dlc_tr_text_reapercall,
    dlc_tr_text_reaperroom,
};

// Cuts everything up to the next `delimiter`, and that too, off the front of `text`.
std::string_view take_until(std::string_view& text, std::string_view delimiter) {
    // Without the delimiter, find() gives npos and the piece is all of the text; the min() then
    // keeps the cut within its end. With " | ", "a | b" gives "a" and leaves "b", which next gives
    // "b" and leaves nothing.
    const auto piece = text.substr(0, text.find(delimiter));
    text.remove_prefix(std::min(piece.size() + delimiter.size(), text.size()));
    return piece;
}

// Later quote marks stay: "say "hi"" with its outer marks becomes say hi"" here, since the first
// two are the opening one and the one before hi.
std::string without_two_quotes(std::string_view field) {
    std::string text(take_until(field, "\""));
    text += take_until(field, "\"");
    return text += field;
}

// A row out of range and a blank row both come back empty, so callers treat them alike. The span
// points into the grid and must not outlive a reload of it.
std::span<const std::string> fields_of(const TextRows& grid, int row) {
    if (row < 0 || row >= std::ssize(grid)) return {};
    return grid[row];
}

struct LoadedTable {
    TextRows translated;
    TextRows english; // empty while English is the language

    // A translation may spread a speech over other pages than English does, so rows are not mixed.
    std::span<const std::string> row(int number) const {
        // One translated field is enough to keep the English row out, even if that one is longer.
        const auto fields = fields_of(translated, number);
        return fields.empty() ? fields_of(english, number) : fields;
    }
};

using LoadedTables = std::map<std::pair<TextTable::Set, std::string_view>, LoadedTable>;

// A file that cannot be read becomes an empty grid, which sends its lookups on to English.
TextRows read_grid(const TextTable& table, Language language) {
    return csv_load(host().data.read(table.path(language)).value_or(""));
}

const LoadedTable& reload(const TextTable& table) {
    const Language language = settings().lang;
    // The set is part of the key because both sets have names such as "common". The key only views
    // the name, so its characters must outlive the entry.
    return record<LoadedTables>()[{table.set, table.name}] = {
               .translated = read_grid(table, language),
               .english = language == Language::en ? TextRows{} : read_grid(table, Language::en),
           };
}

const LoadedTable& loaded(const TextTable& table) {
    const auto& all = record<LoadedTables>();
    const auto found = all.find({table.set, table.name});
    return found != all.end() ? found->second : reload(table);
}

void reload_set(TextTable::Set set) {
    for (const auto& table : tables) {
        if (table.set == set) reload(table);
    }
}

void report_missing(const TextTable& table, int row, int field) {
    report_content_fault(fmt::format("{} has no row {}, field {}", table.path(Language::en), row, field));
}

} // namespace

TextRows csv_load(std::string_view text) {
    // Left in place, the mark would become part of the first field.
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());

    TextRows grid;
    while (!text.empty()) {
        auto line = take_until(text, "\n");
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A blank line still gets its row, so that the rows after it keep their numbers; only
        // blank rows at the end are dropped. An empty field survives between separators but not at
        // the end of a line: "a | " has one field.
        auto& fields = grid.emplace_back();
        while (!line.empty()) fields.push_back(without_two_quotes(take_until(line, separator)));
    }
    while (!grid.empty() && grid.back().empty()) grid.pop_back();
    return grid;
}

std::string TextTable::operator()(int row, int field) const {
    const auto& table = loaded(*this);
    // Here the fallback is for a single field: if the translated row has two fields and the
    // English one three, field 2 is the English one. A translated field that is there but empty
    // counts as found.
    for (const auto fields : {fields_of(table.translated, row), fields_of(table.english, row)}) {
        if (field >= 0 && field < std::ssize(fields)) return fields[field];
    }
    report_missing(*this, row, field);
    return "";
}

std::vector<std::string> TextTable::row(int row) const {
    const auto fields = loaded(*this).row(row);
    // Field 0 stands for the whole row in the report.
    if (fields.empty()) report_missing(*this, row, 0);
    return {fields.begin(), fields.end()};
}

std::string TextTable::random_field(int row) const {
    const auto fields = loaded(*this).row(row);
    if (fields.empty()) {
        report_missing(*this, row, 0);
        return "";
    }
    return rng().pick(fields);
}

int TextTable::row_length(int row) const {
    return static_cast<int>(loaded(*this).row(row).size());
}

// Counts the rows that either language has; the English grid is empty while English is the
// language.
int TextTable::height() const {
    const auto& table = loaded(*this);
    return static_cast<int>(std::max(table.translated.size(), table.english.size()));
}

// The folder's name also ends the file's name: with ENG, the table "common" is
// ENG/csv_tr_text_common_ENG.txt in the base set.
std::string TextTable::path(Language language) const {
    if (set == Set::base) return fmt::format("{0}/csv_tr_text_{1}_{0}.txt", folders[language], name);
    // The fate mode has no German texts.
    const auto folder = folders[language == Language::de ? Language::en : language];
    return fmt::format("DLC/{0}/dlc_tr_text_{1}_{0}.txt", folder, name);
}

std::span<const TextTable> all_text_tables() {
    return tables;
}

void scrTranslatedTexts() {
    reload_set(TextTable::Set::base);
}

void scrTranslatedTexts_dlc() {
    reload_set(TextTable::Set::fate);
}

void change_language(Language language) {
    // This comes first, since the reloads below read the language from the settings.
    settings().lang = language;
    store(saves::language, language);
    scrTranslatedTexts();
    scrTranslatedTexts_dlc();
}

} // namespace ossuvel
