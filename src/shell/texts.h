#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/settings.h"

namespace ossuvel {

// Rows of fields, both counted from 0. Texts are UTF-8 and keep their style codes.
using TextRows = std::vector<std::vector<std::string>>;

// Splits the text of a table: a row for each line, fields between " | ", each less its first two quote marks.
TextRows csv_load(std::string_view text);

// A table of shown texts, read in the player's language: tr_text_common(37, 2). What a language lacks comes
// from English; what English lacks too is "", and is reported as a content fault.
struct TextTable {
    enum class Set { base, fate };

    std::string operator()(int row, int field = 0) const;
    std::vector<std::string> row(int row) const; // all its fields
    std::string random_field(int row) const;     // one of them, each as likely
    int row_length(int row) const;               // 0 for a row that the table lacks, which is no fault
    int height() const;

    std::string path(Language language) const; // in the data folder

    std::string_view name;
    Set set = Set::base;
};

inline constexpr TextTable tr_text_mainmenu{"mainmenu"};
inline constexpr TextTable tr_text_phrases_error{"phrases_error"};
inline constexpr TextTable tr_text_stageselect{"stageselect"};
inline constexpr TextTable tr_text_stageend{"stageend"};
inline constexpr TextTable tr_text_stagebonus{"stagebonus"};
inline constexpr TextTable tr_text_bonus{"bonus"};
inline constexpr TextTable tr_text_penalty{"penalty"};
inline constexpr TextTable tr_text_herospeech{"herospeech"};
inline constexpr TextTable tr_text_reapercall{"reapercall"};
inline constexpr TextTable tr_text_prankercall{"prankercall"};
inline constexpr TextTable tr_text_common{"common"};
inline constexpr TextTable tr_text_ranks{"ranks"};
inline constexpr TextTable tr_text_catastrophes{"catastrophes"};
inline constexpr TextTable tr_text_brief_death{"brief_death"};
inline constexpr TextTable tr_text_deathquests{"deathquests"};
inline constexpr TextTable tr_text_notdeathquests{"notdeathquests"};
inline constexpr TextTable tr_text_apoc_endquest{"apoc_endquest"};
inline constexpr TextTable tr_text_optionsmain{"optionsmain"};
inline constexpr TextTable tr_text_apoc_trashtalk{"apoc_trashtalk"};
inline constexpr TextTable tr_text_tutorial{"tutorial"};
inline constexpr TextTable tr_text_helpstickers{"helpstickers"};
inline constexpr TextTable tr_text_gamefinal{"gamefinal"};
inline constexpr TextTable tr_text_credits{"credits"};

inline constexpr TextTable dlc_tr_text_herospeech{"herospeech", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_stageend{"stageend", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_tutorial{"tutorial", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_fatecall_stageend{"fatecall_stageend", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_common{"common", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_phrases_error{"phrases_error", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_fatecards{"fatecards", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_mainmenu{"mainmenu", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_catastrophes{"catastrophes", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_reapercall{"reapercall", TextTable::Set::fate};
inline constexpr TextTable dlc_tr_text_reaperroom{"reaperroom", TextTable::Set::fate};

std::span<const TextTable> all_text_tables();

// Read the base game's tables, and the fate mode's, anew in settings().lang.
void scrTranslatedTexts();
void scrTranslatedTexts_dlc();

// The player's choice: stores the language and reloads every table.
void change_language(Language language);

} // namespace ossuvel
