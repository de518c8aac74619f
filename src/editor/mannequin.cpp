/*
 * Holds a choice of body family, body number and sign variants, and turns it into sprites by
 * building or looking up their names. The family also decides which table file the editor writes
 * to. Stepping tests that the next sprite exists before moving to it, so the catalogue and the
 * variant keys set the limits and no counts are kept here. Drawing stacks the worn signs over the
 * body in a fixed order.
 */
#include "editor/mannequin.h"

#include <algorithm>

#include <fmt/core.h>

#include "clients/sign_tables.h"
#include "engine/catalog.h"

namespace ossuvel {
namespace {

constexpr std::string_view neutral = "heroes_stock_neutral_dlc.ini";
constexpr std::string_view catast = "heroes_stock_catast.ini";
constexpr std::string_view theme = "heroes_stock_theme.ini";
// Drafts, which the game does not read.
constexpr std::string_view new_catast = "heroes_stock_catast_dlc1.ini";
constexpr std::string_view new_signs = "heroes_stock_signs_dlc1.ini";
constexpr std::string_view new_uniq = "heroes_stock_uniq_dlc1.ini";

struct BodyFamily {
    std::string_view prefix;
    std::string_view file;
};

// The order is the one in which step_family goes round. Each prefix is completed by a body number,
// as in s_hero_n70.
constexpr BodyFamily families[] = {
    {"s_hero_cat46_h", new_catast}, {"s_hero_cat11_h", new_catast}, {"s_hero_cat22_h", new_catast},
    {"s_hero_cat23_h", new_catast}, {"s_hero_cat24_h", new_catast}, {"s_hero_cat25_h", new_catast},
    {"s_hero_cat35_h", new_catast}, {"s_hero_cat36_h", new_catast}, {"s_hero_agr", new_signs},
    {"s_hero_angel", new_signs},    {"s_hero_arhangel", new_signs}, {"s_hero_arhdem", new_signs},
    {"s_hero_clown", new_signs},    {"s_hero_dem", new_signs},      {"s_hero_kupid", new_signs},
    {"s_hero_met", new_signs},      {"s_hero_n", neutral},          {"s_hero_priest", new_signs},
    {"s_hero_skor", new_signs},     {"s_hero_uniq", new_uniq},      {"s_hero_cat1_h", catast},
    {"s_hero_cat2_h", catast},      {"s_hero_cat3_h", catast},      {"s_hero_cat5_h", catast},
    {"s_hero_cat6_h", catast},      {"s_hero_cat8_h", catast},      {"s_hero_cat9_h", catast},
    {"s_hero_cat16_h", catast},     {"s_hero_cat17_h", catast},     {"s_hero_cat19_h", catast},
    {"s_hero_cat20_h", catast},     {"s_hero_cat21_h", catast},     {"s_hero_cat31_h", catast},
    {"s_hero_cat32_h", catast},     {"s_hero_cat33_h", catast},     {"s_hero_cat34_h", catast},
    {"s_hero_th1_h", theme},        {"s_hero_th2_h", theme},        {"s_hero_th3_h", theme},
    {"s_hero_th4_h", theme},        {"s_hero_th5_h", theme},        {"s_hero_th6_h", theme},
    {"s_hero_th7_h", theme},
};
constexpr int family_count = std::size(families);

// From the body outwards.
constexpr std::string_view layers[] = {eyes_key, "glasses", "bullets", "bodyblood", "floorblood", "food",
                                       "booze",  "knife",   "gun",     "neutral",   "wealth",     "inhead",
                                       "horn",   "hat",     "crown",   "mask",      "krest",      "badkrest"};

Sprite variant_sprite(std::string_view key, int number) {
    // The eyes have a single sprite and ignore the number, so callers must test for 0 themselves.
    if (key == eyes_key) return "s_sign_eyes_hell"_sprite;
    // The key must be one of the names in variant_keys(), because the result of the search is used
    // without a test for a miss.
    return std::ranges::find(variant_keys(), key, &VariantKey::name)->variant(number);
}

} // namespace

Mannequin::Mannequin()
    : family_(static_cast<int>(std::ranges::find(families, neutral, &BodyFamily::file) - families)) {}

std::string_view Mannequin::family() const {
    return families[family_].prefix;
}

std::string_view Mannequin::file() const {
    return families[family_].file;
}

int Mannequin::variant(std::string_view key) const {
    // A lookup that does not insert, so a sign never tried reads as 0. The map stores views, not
    // copies: keys given to wear() must outlive the mannequin, as string literals do.
    const auto worn = variants_.find(key);
    return worn == variants_.end() ? 0 : worn->second;
}

void Mannequin::step_family(int by) {
    // Adding the count first keeps the remainder from going negative: from 0 a step of -1 gives 42
    // of 43, the last family.
    family_ = (family_ + by + family_count) % family_count;
    // The old number may not exist in the new family, so numbering starts over.
    sprite_ii_ = 1;
}

void Mannequin::step_body(int by) {
    // Looks at the neighbour before moving, so the number stays put at either end and at a gap.
    if (body_numbered(sprite_ii_ + by)) sprite_ii_ += by;
}

void Mannequin::step_variant(std::string_view key, int by) {
    if (const int next = variant(key) + by; variant_sprite(key, next)) {
        wear(key, next);
    } else if (by < 0) {
        // Stepping down to a number without a sprite takes the sign off, while stepping up past
        // the last variant changes nothing.
        wear(key, 0);
    }
}

void Mannequin::draw(Canvas& canvas, Vec2 at) const {
    constexpr Vec2 beside{60, 0};
    // Drawn before the body so that the pair stands behind it, frame 0 on the left and frame 1 on
    // the right.
    if (const Sprite escorts = layer("sluts")) {
        canvas.sprite(escorts, at - beside);
        canvas.sprite(escorts, at + beside, {.frame = 1});
    }
    canvas.sprite(body(), at);
    const bool head_covered = variant("hat") || variant("crown");
    for (std::string_view key : layers)
        if (key != "horn" || !head_covered) canvas.sprite(layer(key), at);
}

Sprite Mannequin::body_numbered(int number) const {
    const Sprite sprite = Sprite::named(fmt::format("{}{}", family(), number));
    // A name can be made for any number, so the catalogue decides whether such a body exists.
    return catalog().find(sprite) ? sprite : Sprite{};
}

Sprite Mannequin::layer(std::string_view key) const {
    return variant(key) ? variant_sprite(key, variant(key)) : Sprite{};
}

} // namespace ossuvel
