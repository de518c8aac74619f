/*
 * Loads the sign tables and turns a body's section into a Wardrobe. The tables are read together
 * when their shared record is built, and heroes_stock() hands out references into it. For a
 * client, each key's value is cut into fixed-width entries, one entry is drawn, and its number
 * becomes a sprite if the catalog has it. Bad or missing data ends as an empty sprite or speech
 * row 0 instead of an error.
 */
#include "clients/sign_tables.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/catalog.h"
#include "engine/host.h"
#include "engine/records.h"
#include "engine/storage.h"
#include "shell/texts.h"

namespace ossuvel {
namespace {

constexpr VariantKey keys[] = {
    {"bodyblood", "s_sign_bodyblood", Sign::bodyblood},
    {"floorblood", "s_sign_floorblood", Sign::floorblood},
    {"knife", "s_sign_knife", Sign::weapon},
    {"gun", "s_sign_gun", Sign::weapon},
    {"hat", "s_hat", Sign::hat},
    {"glasses", "s_glasses", Sign::glasses},
    {"horn", "s_sign_horn", Sign::horns},
    {"booze", "s_sign_booze", Sign::booze},
    {"food", "s_sign_food", Sign::food},
    {"neutral", "s_neutral_hand", Sign::neutral_hand},
    {"krest", "s_sign_krest", Sign::krest},
    {"badkrest", "s_sign_badkrest", Sign::badkrest},
    {"bullets", "s_sign_bullets", Sign::bullets},
    {"inhead", "s_sign_inhead", Sign::inhead},
    {"mask", "s_sign_mask", Sign::mask},
    {"wealth", "s_sign_wealth", Sign::wealth},
    {"crown", "s_sign_crown", Sign::crown},
    {"sluts", "s_sluts", Sign::escorts},
};

constexpr int no_entry = -1;

struct HeroesStock {
    HeroesStock() {
        for (SignTable table : every<SignTable>)
            tables[table] = IniDocument(host().data.read(file_name_of(table)).value_or(""));
    }

    EnumTable<SignTable, IniDocument> tables;
};

// Digits only: a sign, a space or a letter makes the entry no number.
int read_entry(std::string_view digits) {
    // std::from_chars would accept a leading minus, so the characters are checked first.
    if (!std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return no_entry;
    // This starts as no_entry because from_chars leaves it alone on empty or overflowing input,
    // where the end pointer can still match.
    int number = no_entry;
    const char* const end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, number).ptr == end ? number : no_entry;
}

// Entries that are no number stay in the draw: "001,abc," gives 1 or no_entry with equal chance.
int pick_entry(std::string_view value, int digits, Random& random) {
    const auto entries = read_entries(value, digits);
    return entries.empty() ? no_entry : random.pick(entries);
}

} // namespace

std::string file_name_of(SignTable table) {
    return fmt::format("heroes_stock_{}.ini", name_of(table));
}

IniDocument& heroes_stock(SignTable table) {
    return record<HeroesStock>().tables[table];
}

// The number is written without leading zeros, so the entry "017" of the hat key asks for s_hat17.
Sprite VariantKey::variant(int number) const {
    if (number < 0) return {};
    const Sprite sprite = Sprite::named(fmt::format("{}{}", sprite_prefix, number));
    return catalog().find(sprite) ? sprite : Sprite{};
}

std::span<const VariantKey> variant_keys() {
    return keys;
}

std::vector<int> read_entries(std::string_view value, int digits) {
    std::vector<int> entries;
    // Each step consumes the digits and one separator, so the last entry needs its comma too:
    // "001,017" yields just 1, as the remaining three characters are shorter than the width of
    // four.
    for (const int width = digits + 1; std::ssize(value) >= width; value.remove_prefix(width))
        entries.push_back(read_entry(value.substr(0, digits)));
    return entries;
}

Wardrobe pick_wardrobe(const IniDocument& table, Sprite body, Random& random) {
    const auto value_of = [&](std::string_view key) { return table.get(body.name(), key).value_or(""); };

    Wardrobe wardrobe;
    for (const VariantKey& key : keys) {
        const Sprite variant = key.variant(pick_entry(value_of(key.name), variant_digits, random));
        // Between a knife and a gun, a coin decides.
        Sprite& chosen = wardrobe.signs[key.sign].sprite;
        // A key without a usable variant never clears an earlier choice, so a knife survives a
        // missing gun. The coin is tossed just when both exist.
        if (variant && (!chosen || random.one_in(2))) chosen = variant;
    }
    wardrobe.signs.p_eyes_blink_enable = parse_number(value_of(eyes_key)) == 1;
    // A missing or unreadable entry is -1, which becomes row 0 here; speech_line() checks the
    // upper bound but not for negative rows.
    wardrobe.speech_row = std::max(0, pick_entry(value_of(monolog_key), monolog_digits, random));
    return wardrobe;
}

std::string speech_line(SignTable table, int row) {
    const auto& lines = name_of(table).ends_with("_dlc") ? dlc_tr_text_herospeech : tr_text_herospeech;
    return lines(row < lines.height() ? row : 0);
}

} // namespace ossuvel
