#pragma once

// The sign tables are INI files in the data folder, with a section for each body sprite. A section lists the
// variants of each sign that fit the body, and the lines it may say:
//
//     [s_hero_n1]
//     knife="001,004,"     ; s_sign_knife1 or s_sign_knife4
//     eyes="1"             ; the eyes can glow
//     monolog="0012,0013," ; rows of the speech table

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clients/signs.h"
#include "engine/ini.h"
#include "engine/random.h"

namespace ossuvel {

// "signs" holds the families, "catast" the catastrophes, "uniq" the story clients. The "_dlc" tables hold
// the fate mode's bodies, whose lines are in the fate mode's speech table.
enum class SignTable { neutral, signs, catast, uniq, theme, neutral_dlc, signs_dlc, catast_dlc, uniq_dlc };

template <>
inline constexpr auto enum_names<SignTable> = std::to_array<std::string_view>(
    {"neutral", "signs", "catast", "uniq", "theme", "neutral_dlc", "signs_dlc", "catast_dlc", "uniq_dlc"});

std::string file_name_of(SignTable table);

// The table as read from the data folder; empty if its file is missing.
IniDocument& heroes_stock(SignTable table);

// A key that lists variants of a sign. The weapon has two: knives and guns.
struct VariantKey {
    std::string_view name;
    std::string_view sprite_prefix;
    Sign sign;

    // None if the game has no such sprite.
    Sprite variant(int number) const;
};

std::span<const VariantKey> variant_keys();

inline constexpr std::string_view eyes_key = "eyes";
inline constexpr std::string_view monolog_key = "monolog";
inline constexpr int variant_digits = 3;
inline constexpr int monolog_digits = 4;

// The numbers of a value such as "001,017,". An entry that is no number reads as -1; a stump at the end
// is ignored.
std::vector<int> read_entries(std::string_view value, int digits);

// What one client gets out of the section of their body.
struct Wardrobe {
    Signs signs; // a variant of each sign that the body has, all still absent
    int speech_row = 0;
};

Wardrobe pick_wardrobe(const IniDocument& table, Sprite body, Random& random);

// A row of the speech table that goes with a sign table; row 0 in place of one that it lacks.
std::string speech_line(SignTable table, int row);

} // namespace ossuvel
