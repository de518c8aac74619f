// The art is part of the rules: a sign is pressed where it is seen, and a cover really covers.

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "clients/sign_tables.h"
#include "clients/touch.h"
#include "engine/catalog.h"
#include "platform/folders.h"
#include "platform/pictures.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

constexpr int art_scale = 4;

// Art pixels from the origin.
using Pixels = std::set<std::pair<int, int>>;

// The pixels of a frame that are drawn in full: the soft rim of a sign neither hides nor invites a press.
Pixels solid_pixels(const SpriteInfo& sprite, int frame = 0) {
    const Image strip = read_strip(find_data_folder(), sprite);
    const int width = static_cast<int>(sprite.size.x);
    Pixels pixels;
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < width; ++x)
            if (strip.at(frame * width + x, y).a == 255)
                pixels.emplace(x - sprite.origin.x, y - sprite.origin.y);
    return pixels;
}

// Every sprite whose name is the prefix and a variant's number or a door.
std::vector<SpriteInfo> variants(std::string_view prefix) {
    std::vector<SpriteInfo> found;
    for (const SpriteInfo& info : catalog().sprites()) {
        const std::string_view name = info.sprite.name();
        if (name.starts_with(prefix) && (prefix.ends_with('_') || parse_number(name.substr(prefix.size()))))
            found.push_back(info);
    }
    EXPECT_FALSE(found.empty()) << prefix;
    return found;
}

std::optional<Zone> zone_of(Sign sign) {
    if (sign == Sign::bodyblood) return Zone::chest;
    if (sign == Sign::floorblood) return Zone::feet;
    if (slot_of(sign) == Slot::hand) return Zone::hands;
    if (slot_of(sign) == Slot::head) return Zone::head;
    if (slot_of(sign) == Slot::face) return Zone::face;
    return std::nullopt;
}

TEST(Content, EverySignLiesInItsPressZone) {
    TestGame game;
    Signs covered; // with both covers on, the head and the face have the least room
    covered[Sign::hat].value = covered[Sign::glasses].value = SignState::removable;

    for (const VariantKey& key : variant_keys()) {
        const auto zone = zone_of(key.sign);
        if (!zone) continue;
        for (const SpriteInfo& variant : variants(key.sprite_prefix)) {
            std::string strays;
            for (const auto& [x, y] : solid_pixels(variant)) {
                const auto in_zone = [&](Sex sex) {
                    const Vec2 offset = sign_offset(key.sign, sex);
                    return usual_press_zone(*zone, sex, covered)
                        .box.contains(Vec2(x, y) * art_scale + offset);
                };
                if (!in_zone(Sex::male) || !in_zone(Sex::female)) strays += fmt::format(" {},{}", x, y);
            }
            EXPECT_EQ(strays, "") << variant.sprite.name();
        }
    }
}

TEST(Content, EveryCoverHidesWhatItCovers) {
    TestGame game;
    const std::pair<std::string_view, std::string_view> covers[] = {
        {"s_hat", "s_sign_horn"}, {"s_glasses", "s_sign_eyes_"}, {"s_sign_bodyblood", "s_sign_bullets"}};

    for (const auto& [cover_prefix, secret_prefix] : covers) {
        Pixels secrets;
        for (const SpriteInfo& secret : variants(secret_prefix))
            for (int frame = 0; frame < secret.frames; ++frame) secrets.merge(solid_pixels(secret, frame));

        for (const SpriteInfo& cover : variants(cover_prefix)) {
            const Pixels hidden = solid_pixels(cover);
            std::string showing;
            for (const auto& [x, y] : secrets)
                if (!hidden.contains({x, y})) showing += fmt::format(" {},{}", x, y);
            EXPECT_EQ(showing, "") << cover.sprite.name();
        }
    }
}

// A glow is drawn over the body's own eyes, and glasses taken off must leave no doubt that none is there:
// whoever may glow arrives with both eyes open, the whites showing.
TEST(Content, EveryBodyWhoseEyesMayGlowHasThemOpen) {
    TestGame game;
    // A carved pumpkin's eyes are holes, which a glow fills as plainly as open eyes.
    const std::set<std::string_view> hollow_eyes = {"s_hero_cat46_h1"};
    const auto eye_white = [](Rgba pixel) {
        const auto [least, most] = std::minmax({pixel.r, pixel.g, pixel.b});
        return pixel.a == 255 && least > 165 && most - least < 45;
    };
    int bodies = 0;
    for (const SpriteInfo& body : variants("s_hero_")) {
        const std::string_view name = body.sprite.name();
        const bool may_glow = std::ranges::any_of(
            every<SignTable>, [&](SignTable table) { return heroes_stock(table).get(name, "eyes") == "1"; });
        if (!may_glow || hollow_eyes.contains(name)) continue;
        ++bodies;
        const Image strip = read_strip(find_data_folder(), body);
        for (const int eye_x : {-4, 6}) {
            int whites = 0;
            for (int y = -5; y <= -1; ++y) {
                for (int x = eye_x - 2; x <= eye_x + 2; ++x) {
                    const int column = x + static_cast<int>(body.origin.x);
                    const int row = y + static_cast<int>(body.origin.y);
                    whites += column >= 0 && column < static_cast<int>(body.size.x) && row >= 0 &&
                              row < strip.height && eye_white(strip.at(column, row));
                }
            }
            EXPECT_GT(whites, 0) << name << "'s eye at x " << eye_x << " is shut";
        }
    }
    EXPECT_GT(bodies, 300);
}

// A number without a sprite would now and then leave a sinner without the sign that gives them away.
TEST(Content, SignTablesListOnlyVariantsThatExist) {
    TestGame game;
    for (SignTable table : every<SignTable>)
        for (const SpriteInfo& body : variants("s_hero_"))
            for (const VariantKey& key : variant_keys()) {
                const std::string listed(heroes_stock(table).get(body.sprite.name(), key.name).value_or(""));
                for (int number : read_entries(listed, variant_digits))
                    EXPECT_TRUE(key.variant(number))
                        << body.sprite.name() << ' ' << key.name << ' ' << number;
            }
}

} // namespace
} // namespace ossuvel
