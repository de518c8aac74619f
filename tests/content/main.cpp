// The content check: whatever the game can ask for is there, and whole.

#include <gtest/gtest.h>

#include <map>

#include "app/game.h"
#include "engine/utf8.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/pictures.h"
#include "platform/sound_files.h"

namespace ossuvel {
namespace {

class Content : public testing::Test {
protected:
    const DiskStorage data{find_data_folder()};
    const Catalog catalog{data};
};

template <NameSpace Space, class Collection>
void expect_names_in(const Collection& collection, std::string_view what) {
    EXPECT_FALSE(names_in_code(Space).empty()) << "the program names no " << what;
    for (const std::string_view name : names_in_code(Space))
        if (!collection.find(Name<Space>::named(name))) ADD_FAILURE() << "no " << what << ' ' << name;
}

// The Reaper's poses and his desk share the prefix of the clients' bodies.
bool is_client_body(std::string_view name) {
    return name.starts_with("s_hero_") && !name.starts_with("s_hero_reaper") &&
           !name.starts_with("s_hero_table");
}

std::string bytes_of_visible_part(const Image& image, PixelBox part) {
    const Image visible = magnified(image, visible_part(image, part), 1);
    return {reinterpret_cast<const char*>(visible.pixels.data()), visible.pixels.size() * sizeof(Rgba)};
}

TEST_F(Content, EveryNameInTheCodeExists) {
    expect_names_in<NameSpace::sprite>(catalog, "sprite");
    expect_names_in<NameSpace::sound>(catalog, "sound");
    expect_names_in<NameSpace::kind>(game_registry(), "kind");
    expect_names_in<NameSpace::room>(game_registry(), "room");
}

TEST_F(Content, EveryRoomPlacesKindsThatCanBeCreated) {
    for (const Room room : game_registry().rooms()) {
        for (const Placement& placement : *game_registry().find(room)) {
            const KindInfo* info = game_registry().find(placement.kind);
            EXPECT_TRUE(info && info->make) << room.name() << " places " << placement.kind.name();
        }
    }
}

TEST_F(Content, EverySpriteIsAsItsIndexSaysAndNoTwoClientsLookTheSame) {
    std::map<std::string, std::string_view> bodies;
    for (const SpriteInfo& sprite : catalog.sprites()) {
        const std::string_view name = sprite.sprite.name();
        const Image strip = read_strip(data.folder(), sprite);
        EXPECT_FALSE(strip.pixels.empty()) << name;
        if (strip.pixels.empty() || !is_client_body(name)) continue;
        const auto [first, is_new] = bodies.emplace(bytes_of_visible_part(strip, frame_box(sprite, 0)), name);
        EXPECT_TRUE(is_new) << name << " is the same picture as " << first->second;
    }
    EXPECT_FALSE(bodies.empty());
}

TEST_F(Content, EverySoundLastsAsItsIndexSaysAndIsNeitherSilentNorClipped) {
    for (const SoundInfo& sound : catalog.sounds()) {
        SCOPED_TRACE(sound.sound.name());
        const auto stream = open_sound(data.folder(), sound);
        ASSERT_TRUE(stream);
        double count = 0;
        float peak = 0;
        for (auto samples = stream->read(); !samples.empty(); samples = stream->read()) {
            count += static_cast<double>(samples.size());
            for (const auto [left, right] : samples) peak = std::max({peak, std::abs(left), std::abs(right)});
        }
        EXPECT_NEAR(count / stream->samples_per_second(), sound.seconds, 0.002);
        EXPECT_GT(peak, 0.01);
        EXPECT_LT(peak, 0.999);
    }
}

TEST_F(Content, TheFontsHaveEveryCharacterOfTheTexts) {
    namespace fs = std::filesystem;
    const Typefaces typefaces(data.folder() / "fonts");
    for (const auto& file :
         fs::recursive_directory_iterator(data.folder(), fs::directory_options::follow_directory_symlink)) {
        if (file.path().extension() != ".txt") continue;
        const std::string name = file.path().lexically_relative(data.folder());
        for (const char32_t character : decode_utf8(data.read(name).value_or("")))
            if (character >= U' ' && (character == U'\uFFFD' || !typefaces.has(character)))
                ADD_FAILURE() << name << " has the character " << std::hex << static_cast<int>(character);
    }
}

} // namespace
} // namespace ossuvel
