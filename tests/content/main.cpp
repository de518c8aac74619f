// The content check: whatever the game can ask for is there, and whole.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "app/game.h"
#include "engine/utf8.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/pictures.h"
#include "platform/sound_files.h"
#include "shell/texts.h"
#include "support/text_rules.h"

namespace ossuvel {
namespace {

// The order of the members matters: they are initialised as declared, and the catalog is built
// from data.
class Content : public testing::Test {
protected:
    const DiskStorage data{find_data_folder()};
    const Catalog catalog{data};
};

// Reports each missing name and goes on, so one run lists them all. The first check keeps an empty
// list of names from passing as a complete one.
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

// The picture cut to its visible part, as a string of bytes that can serve as a key. Transparent
// margins drop out, so the same drawing in a larger frame still counts as the same.
std::string bytes_of_visible_part(const Image& image, PixelBox part) {
    const Image visible = magnified(image, visible_part(image, part), 1);
    return {reinterpret_cast<const char*>(visible.pixels.data()), visible.pixels.size() * sizeof(Rgba)};
}

struct TextCell {
    std::string table; // its name in the code
    int row = 0;
    int field = 0;
};

// A number, or the name of a constant of the same file.
std::optional<int> value_of(const std::string& word, const std::string& source) {
    if (word.find_first_not_of("0123456789") == std::string::npos) return std::stoi(word);
    const std::string definition = "constexpr int " + word + " = ";
    const std::size_t at = source.find(definition);
    // A name defined twice in the file, say in two scopes, is ambiguous and gives nothing rather
    // than a guess.
    if (at == std::string::npos || at != source.rfind(definition)) return std::nullopt;
    const std::size_t from = at + definition.size();
    return value_of(source.substr(from, source.find(';', from) - from), source);
}

// The cells that a source file reads by a fixed row. A field that is worked out counts as the first.
std::vector<TextCell> cells_read_by(const std::string& source) {
    // Group 1 is the table, 2 the row without its scope, 3 the field. "tr_text_x(4, 2)" gives row
    // 4 and field 2; "tr_text_x.row(7)" gives row 7 alone; "tr_text_x(4, i + 1)" matches by the
    // bare comma and leaves the field open. The bare comma must stay the last choice, or it would
    // hide a field that can be read.
    static const std::regex reading(R"((\w*tr_text_\w+)(?:\.row)?\((?:\w+::)?(\w+)(?:\)|, (\w+)\)|,))");
    std::vector<TextCell> cells;
    for (std::sregex_iterator match(source.begin(), source.end(), reading), end; match != end; ++match) {
        const std::optional<int> row = value_of(match->str(2), source);
        const std::optional<int> field = (*match)[3].matched ? value_of(match->str(3), source) : 0;
        // A row known only at run time cannot be checked here and is passed over.
        if (row) cells.push_back({match->str(1), *row, field.value_or(0)});
    }
    return cells;
}

TEST_F(Content, EveryTextThatTheCodeReadsByAFixedRowExists) {
    std::map<std::string, TextRows> english;
    for (const TextTable& table : all_text_tables()) {
        // These keys have to be spelled as the code spells the tables, because the names found in
        // the sources are looked up by them.
        const std::string prefix = table.set == TextTable::Set::fate ? "dlc_tr_text_" : "tr_text_";
        english[prefix + std::string(table.name)] =
            csv_load(data.read(table.path(Language::en)).value_or(""));
    }
    int cells = 0;
    const DiskStorage sources(OSSUVEL_SOURCES);
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources.folder())) {
        const std::string name = file.path().lexically_relative(sources.folder());
        for (const auto& [table, row, field] : cells_read_by(sources.read(name).value_or(""))) {
            // at() throws on a table that is not listed, where [] would quietly add an empty one.
            const TextRows& rows = english.at(table);
            // The row is checked first, since rows[row] may be read only if it exists.
            EXPECT_TRUE(row < std::ssize(rows) && field < std::ssize(rows[row]))
                << name << " reads " << table << ", row " << row << ", field " << field;
            ++cells;
        }
    }
    // If the folder or the pattern no longer matched anything, the loop would pass without a
    // single check.
    EXPECT_GT(cells, 0);
}

TEST_F(Content, EveryNameInTheCodeExists) {
    // Sprites and sounds are looked for in the data folder's catalog, kinds and rooms in the
    // program's own registry.
    expect_names_in<NameSpace::sprite>(catalog, "sprite");
    expect_names_in<NameSpace::sound>(catalog, "sound");
    expect_names_in<NameSpace::kind>(game_registry(), "kind");
    expect_names_in<NameSpace::room>(game_registry(), "room");
}

TEST_F(Content, EveryRoomPlacesKindsThatCanBeCreated) {
    for (const Room room : game_registry().rooms()) {
        for (const Placement& placement : *game_registry().find(room)) {
            const KindInfo* info = game_registry().find(placement.kind);
            // A kind can be known and still have no way to be made, so both are asked, the pointer
            // first.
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
        // A strip that could not be read has already failed above. It is left out here, or two of
        // them would also count as the same picture.
        if (strip.pixels.empty() || !is_client_body(name)) continue;
        // Only the first frame is compared. emplace keeps the earlier entry, so the message can
        // name the body that had the picture first.
        const auto [first, is_new] = bodies.emplace(bytes_of_visible_part(strip, frame_box(sprite, 0)), name);
        EXPECT_TRUE(is_new) << name << " is the same picture as " << first->second;
    }
    EXPECT_FALSE(bodies.empty());
}

// The spy agents' note shows an agent's body in black, from the neutrals that every stage draws on. Each of
// those outlines is told from every other by its build, hair or pose: laid on one origin, no two share more
// than this much of their pixels.
TEST_F(Content, NoTwoNeutralBodiesShareAnOutline) {
    constexpr double most_shared = 0.935;
    // 1 to 9, 10 to 69 and 70 to 76 make 76 names, and the two extras make the 78 expected below.
    // The whole name has to match, so names with a further suffix stay out.
    static const std::regex neutral(R"(s_hero_n([1-9]|[1-6][0-9]|7[0-6]|_extra[12]))");
    struct Outline {
        std::string_view name;
        std::set<std::pair<int, int>> pixels; // from the origin
    };
    std::vector<Outline> outlines;
    for (const SpriteInfo& sprite : catalog.sprites()) {
        const std::string name(sprite.sprite.name());
        if (!std::regex_match(name, neutral)) continue;
        const Image strip = read_strip(data.folder(), sprite);
        const PixelBox frame = frame_box(sprite, 0);
        Outline outline{sprite.sprite.name(), {}};
        // Only the shape counts: a pixel is in when it is at least half opaque, whatever its
        // colour.
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (strip.at(frame.x + x, frame.y + y).a >= 128)
                    outline.pixels.emplace(x - static_cast<int>(sprite.origin.x),
                                           y - static_cast<int>(sprite.origin.y));
        outlines.push_back(std::move(outline));
    }
    EXPECT_EQ(outlines.size(), 78u);
    for (std::size_t a = 0; a < outlines.size(); ++a) {
        // Starting after a compares each pair once and no body with itself, which makes 3003
        // pairs.
        for (std::size_t b = a + 1; b < outlines.size(); ++b) {
            const auto& [first, second] = std::pair{outlines[a].pixels, outlines[b].pixels};
            const auto shared =
                std::ranges::count_if(first, [&](auto pixel) { return second.contains(pixel); });
            // Shared pixels over the pixels of both together, each counted once. Bodies of 1000
            // and 980 pixels sharing 950 give 950 / 1030, about 0.922, and pass; sharing 960 gives
            // 960 / 1020, about 0.941, and fails.
            const double share =
                static_cast<double>(shared) / static_cast<double>(first.size() + second.size() - shared);
            EXPECT_LE(share, most_shared) << outlines[a].name << " and " << outlines[b].name;
        }
    }
}

// A frame of a sprite, read in art pixels from its origin.
class FrameAt {
public:
    // Keeps a reference to the strip, so the image must outlive this object.
    FrameAt(const Image& strip, const SpriteInfo& sprite, int frame)
        : strip_(strip),
          box_(frame_box(sprite, frame)),
          origin_x_(static_cast<int>(sprite.origin.x)),
          origin_y_(static_cast<int>(sprite.origin.y)) {}

    Rgba operator()(int x, int y) const {
        const int column = x + origin_x_, row = y + origin_y_;
        // A place outside the frame gives a default pixel and not one from another frame, so
        // callers may ask for boxes larger than the sprite.
        if (column < 0 || row < 0 || column >= box_.width || row >= box_.height) return {};
        return strip_.at(box_.x + column, box_.y + row);
    }

    // How many of the pixels in x0..x1, y0..y1 pass the test.
    template <class Test>
    int count(int x0, int x1, int y0, int y1, Test test) const {
        // Both ends of each range are included: -12..12 by 20..52 is 25 by 33, or 825 pixels.
        int passed = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) passed += test((*this)(x, y));
        return passed;
    }

private:
    const Image& strip_;
    PixelBox box_;
    int origin_x_, origin_y_;
};

// Dark alone is not enough, the channels must also lie close together: (60, 50, 45) is black,
// while (70, 20, 20) is a dark red, with a spread of 50.
bool is_black(Rgba pixel) {
    const int most = std::max({pixel.r, pixel.g, pixel.b}), least = std::min({pixel.r, pixel.g, pixel.b});
    return pixel.a >= 128 && most < 80 && most - least < 36;
}

bool is_white(Rgba pixel) {
    return pixel.a >= 128 && std::min({pixel.r, pixel.g, pixel.b}) > 190;
}

// While priests come, a player tells them by their cassock: black from the shoulders to the shins, closed
// between the legs, and white at the throat. Nobody else may come so dressed, or a harmless judge or waiter
// would be sent where a priest goes.
TEST_F(Content, NoClientButAPriestWearsAPriestsBlackAndWhite) {
    int priests = 0;
    for (const SpriteInfo& sprite : catalog.sprites()) {
        const std::string_view name = sprite.sprite.name();
        if (!is_client_body(name)) continue;
        const Image strip = read_strip(data.folder(), sprite);
        // Every frame is tested, so a client cannot take on the dress halfway through an
        // animation.
        for (int frame = 0; frame < sprite.frames; ++frame) {
            const FrameAt at(strip, sprite, frame);
            const auto drawn = [](Rgba pixel) { return pixel.a >= 128; };
            // The first share is taken of the drawn pixels, so a slim body is judged like a broad
            // one. If nothing is drawn there, it holds as 0 >= 0, and the second test decides.
            // That one is taken of the full strip, 3 wide and 11 high: 0.7 of 33 is 23.1, so at
            // least 24 pixels must be black.
            const bool black_gown =
                at.count(-12, 12, 20, 52, is_black) >= 0.4 * at.count(-12, 12, 20, 52, drawn) &&
                at.count(-1, 1, 42, 52, is_black) >= 0.7 * 3 * 11; // between the legs
            const bool white_throat = at.count(-3, 4, 7, 13, is_white) >= 3;
            const bool dressed_as_priest = black_gown && white_throat;
            if (name.find("priest") != std::string_view::npos) {
                EXPECT_TRUE(dressed_as_priest) << name << " has lost the priests' dress";
                // Counted on the first frame only, so a priest with several frames is still one
                // priest.
                priests += frame == 0;
            } else {
                EXPECT_FALSE(dressed_as_priest) << name << ", frame " << frame << " is dressed as a priest";
            }
        }
    }
    // Without this count, priests renamed or lost would leave the first branch untested and the
    // test would still pass.
    EXPECT_EQ(priests, 6);
}

TEST_F(Content, EverySoundLastsAsItsIndexSaysAndIsNeitherSilentNorClipped) {
    for (const SoundInfo& sound : catalog.sounds()) {
        SCOPED_TRACE(sound.sound.name());
        const auto stream = open_sound(data.folder(), sound);
        // ASSERT and not EXPECT, because the stream is used right below.
        ASSERT_TRUE(stream);
        double count = 0;
        float peak = 0;
        // An empty read marks the end. Each sample is a left and right pair, so the count over the
        // rate is the length in seconds, not doubled for stereo: 22050 pairs at 44100 a second
        // last 0.5 s.
        for (auto samples = stream->read(); !samples.empty(); samples = stream->read()) {
            count += static_cast<double>(samples.size());
            for (const auto [left, right] : samples) peak = std::max({peak, std::abs(left), std::abs(right)});
        }
        EXPECT_NEAR(count / stream->samples_per_second(), sound.seconds, 0.002);
        EXPECT_GT(peak, 0.01);
        // A peak this near to 1 would mean that the wave touches full scale, where it is cut off.
        EXPECT_LT(peak, 0.999);
    }
}

TEST_F(Content, EveryLanguageKeepsTheRowsFieldsAndStyleCodesOfEnglish) {
    // English is compared with itself as well, which must yield no faults.
    for (const Language language : every<Language>) {
        for (const TextTable& table : all_text_tables()) {
            const auto rows_in = [&](Language of) {
                return csv_load(data.read(table.path(of)).value_or(""));
            };
            for (const std::string& fault : breaks_of_english(rows_in(language), rows_in(Language::en)))
                ADD_FAILURE() << table.path(language) << ", " << fault;
        }
    }
}

// Drawing takes a character from the other face when its own lacks it, so a character that neither has is a
// hole in the text.
TEST_F(Content, TheFontsHaveEveryCharacterOfTheTexts) {
    const Typefaces typefaces(data.folder() / "fonts");
    for (const Language language : every<Language>) {
        for (const TextTable& table : all_text_tables()) {
            const TextRows rows = csv_load(data.read(table.path(language)).value_or(""));
            // Counted by index, because the failure has to name the row and the field, both from
            // 0.
            for (std::size_t row = 0; row < rows.size(); ++row) {
                for (std::size_t field = 0; field < rows[row].size(); ++field) {
                    // Control characters such as line breaks come before the space and need no
                    // glyph. U+FFFD fails even if a face can draw it, since it is the character
                    // that stands in for broken UTF-8.
                    for (const char32_t character : decode_utf8(rows[row][field]))
                        if (character >= U' ' && (character == U'\uFFFD' || !typefaces.has(character)))
                            ADD_FAILURE()
                                << table.path(language) << ", row " << row << ", field " << field
                                << " has the character U+" << std::hex << static_cast<int>(character);
                }
            }
        }
    }
}

} // namespace
} // namespace ossuvel
