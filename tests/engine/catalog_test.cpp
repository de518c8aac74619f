/*
 * Fills a catalogue with 3000 sprites and as many sounds under the same names, then looks each of
 * them up again. It also covers names given twice, names never added and an empty catalogue.
 */
#include "engine/catalog.h"

#include <string>

#include <gtest/gtest.h>

namespace ossuvel {
namespace {

// Enough names for the table of places to grow several times over, as the game's thousand sprites make it.
TEST(Catalog, FindsEveryEntryByNameAfterGrowingAndKeepsTheFirstOfATwiceGivenName) {
    constexpr int count = 3000;
    Catalog catalog;
    for (int i = 0; i < count; ++i) {
        const std::string name = "s_entry" + std::to_string(i);
        catalog.add(SpriteInfo{.sprite = Sprite::named(name), .size = {1.0 * i, 1}});
        catalog.add(SoundInfo{.sound = Sound::named(name), .seconds = 1.0 * i});
    }
    // The second s_entry7 carries -1, so the loop below would notice if it replaced the first, and
    // the sizes show that it adds no entry.
    catalog.add(SpriteInfo{.sprite = Sprite::named("s_entry7"), .size = {-1, -1}});
    catalog.add(SoundInfo{.sound = Sound::named("s_entry7"), .seconds = -1});

    ASSERT_EQ(catalog.sprites().size(), count);
    ASSERT_EQ(catalog.sounds().size(), count);
    for (int i = 0; i < count; ++i) {
        const std::string name = "s_entry" + std::to_string(i);
        const SpriteInfo* sprite = catalog.find(Sprite::named(name));
        const SoundInfo* sound = catalog.find(Sound::named(name));
        ASSERT_TRUE(sprite && sound) << name;
        EXPECT_EQ(sprite->sprite.name(), name);
        // The index follows the order of adding.
        EXPECT_EQ(sprite->index, i);
        EXPECT_EQ(sprite->size.x, i);
        EXPECT_EQ(sound->seconds, i);
    }
    // Near misses: the bare prefix, one past the last number and a negative one.
    for (const char* absent : {"s_entry", "s_entry3000", "s_entry-1", "s_other"}) {
        EXPECT_EQ(catalog.find(Sprite::named(absent)), nullptr) << absent;
        EXPECT_EQ(catalog.find(Sound::named(absent)), nullptr) << absent;
    }
    EXPECT_EQ(Catalog().find(Sprite::named("s_entry1")), nullptr);
}

} // namespace
} // namespace ossuvel
