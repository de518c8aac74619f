#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/utf8.h"
#include "platform/folders.h"
#include "platform/typefaces.h"
#include "shell/fonts.h"
#include "shell/numbers.h"
#include "shell/shell_test.h"
#include "shell/typewriter.h"

namespace ossuvel {
namespace {

using DialogText = ShellTest;

// The lines of a layout with a bar between them, for ASCII text.
std::string lines_of(const TextLayout& layout) {
    std::string text;
    int line = 0;
    for (const PlacedCharacter& placed : layout.characters) {
        for (; line < placed.line; ++line) text += '|';
        text += static_cast<char>(placed.character);
    }
    return text;
}

// The glyphs of one pass, without their shadows.
std::vector<Quad> glyphs_of(auto& text, Vec2 at = {}) {
    Canvas canvas;
    text.draw(canvas, at);
    std::vector<Quad> glyphs;
    for (std::size_t i = 1; i < canvas.draw_list().size(); i += 2)
        glyphs.push_back(std::get<Quad>(canvas.draw_list()[i]));
    return glyphs;
}

TEST(TextLayout, BreaksBetweenWordsAndHidesCodes) {
    const std::tuple<std::string, int, std::string, std::vector<int>> cases[] = {
        {"\\0Hello world", 7, "Hello |world", {5, 5}},
        {"Hello world", 11, "Hello world", {11}},
        {"ab c\\1d", 6, "ab |cd", {2, 2}}, // a code counts in its word's length
        {"\\1\\2a", 9, "\\2a", {3}},       // the second of two codes is text
        {"\\xab\\3", 9, "ab ", {2}},       // a code at the end takes no cell
        {"ab\\", 9, "ab ", {2}},           // nor does half of one
        {"abcde", 3, "|a|b|cde", {-1, 0, 0, 3}},
        {"", 5, "", {0}},
    };
    for (const auto& [text, line_length, lines, widths] : cases) {
        const TextLayout layout = lay_out(text, line_length);
        EXPECT_EQ(lines_of(layout), lines) << text;
        EXPECT_EQ(layout.lineWidth, widths) << text;
    }
    EXPECT_EQ(lay_out("Привет мир", 7).lineWidth, (std::vector{6, 3}));
}

TEST(TextLayout, AWordLongerThanALineGivesItsFirstLettersALineEach) {
    const int letters = 1 << 20;
    std::string text = "ab ";
    text.append(letters, 'w');
    const TextLayout layout = lay_out(text, 30);
    ASSERT_EQ(layout.lineWidth.size(), letters - 30 + 2u);
    EXPECT_EQ(layout.lineWidth.front(), 2);
    EXPECT_EQ(layout.lineWidth[1], 0);
    EXPECT_EQ(layout.lineWidth.back(), 30);
    EXPECT_EQ(layout.characters.back().position, letters + 3);
}

// Screens give a caption its grid and its text in every frame: only a new text or width lays it out again.
TEST(TextLayout, ACaptionKeepsItsLayoutUntilItsTextOrWidthChanges) {
    Caption caption(grids::small.wrapped_at(20), "\\0Hello world");
    const auto laid_out = [&] { return caption.layout().characters.data(); };
    const PlacedCharacter* const first = laid_out();
    caption.set_grid(grids::large.centred().wrapped_at(20));
    caption.set("\\0Hello world");
    EXPECT_EQ(laid_out(), first);
    caption.set_grid(grids::large.wrapped_at(7));
    EXPECT_NE(laid_out(), first);
    EXPECT_EQ(caption.lines(), 2);
    const PlacedCharacter* const second = laid_out();
    caption.set("\\0Hello");
    EXPECT_NE(laid_out(), second);
    EXPECT_EQ(caption.lines(), 1);
}

// A caption that stays on the screen while the language or the size of its grid changes is set as one
// made anew would be.
TEST_F(DialogText, ACaptionKeptOnTheScreenFollowsTheLanguageAndTheGrid) {
    const std::string text = "\\0有 ab 1";
    Caption kept(grids::small.centred(), text);
    const auto set_as_anew = [&](const char* change) -> double {
        Caption fresh(kept.grid(), text);
        EXPECT_EQ(kept.width(), fresh.width()) << change;
        EXPECT_EQ(kept.box({500, 300}), fresh.box({500, 300})) << change;
        const std::vector<Quad> glyphs = glyphs_of(kept, {500, 300});
        const std::vector<Quad> fresh_glyphs = glyphs_of(fresh, {500, 300});
        EXPECT_EQ(glyphs.size(), fresh_glyphs.size()) << change;
        for (std::size_t i = 0; i < std::min(glyphs.size(), fresh_glyphs.size()); ++i)
            EXPECT_EQ(glyphs[i].corners, fresh_glyphs[i].corners) << change << ", glyph " << i;
        return kept.width();
    };
    const double in_english = set_as_anew("at first");
    settings().lang = Language::zh;
    const double in_chinese = set_as_anew("in Chinese");
    EXPECT_NE(in_chinese, in_english);
    kept.set_grid(grids::large.centred());
    EXPECT_NE(set_as_anew("on a larger grid"), in_chinese);
    settings().lang = Language::en;
    set_as_anew("in English again");
}

TEST_F(DialogText, CentredLinesSitOnTheGridOfTheLanguage) {
    Caption caption(grids::small.centred().wrapped_at(7), "\\0Hello world");
    EXPECT_EQ(glyphs_of(caption, {1000, 500})[0].corners[0], Vec2(925, 500));
    EXPECT_EQ(glyphs_of(caption, {1000, 500})[6].corners[0], Vec2(955, 535));

    settings().lang = Language::ko;
    EXPECT_EQ(camera_wide_grid().line_length, 31);
    for (const auto& [latin, wide] : {std::pair(34, 38), {40, 46}, {48, 54}, {60, 60}})
        EXPECT_EQ(cell_width(latin), wide);
}

// Their own characters fill wide cells, and their stops half of one. Latin letters and digits keep the Latin
// face's width and stand on the wide characters' line, a stop closes up to the character it ends, a Korean
// word space is half a Latin cell, and a Chinese space, which only lets a line break, takes no room between
// characters of the script, but keeps half a Latin cell before a figure.
TEST_F(DialogText, ChineseAndKoreanAreSetAsTheirReadersWriteThem) {
    const auto lefts = [](Language language, std::string_view text) {
        settings().lang = language;
        Caption caption(grids::small.wrapped_at(12), text);
        std::vector<double> lefts;
        for (const Quad& glyph : glyphs_of(caption)) lefts.push_back(glyph.corners[0].x);
        return lefts;
    };
    EXPECT_EQ(lefts(Language::ko, "\\0주 메뉴"), (std::vector<double>{0, 53, 91}));
    EXPECT_EQ(lefts(Language::ko, "\\0닦임. 코"), (std::vector<double>{0, 38, 70, 103}));
    EXPECT_EQ(lefts(Language::zh, "\\0这里。 有100"), (std::vector<double>{0, 38, 76, 95, 133, 157, 181}));
    EXPECT_EQ(lefts(Language::zh, "\\0客户 0/30"), (std::vector<double>{0, 38, 91, 115, 139, 163}));
    EXPECT_EQ(lefts(Language::zh, "\\0周次 \\11"), (std::vector<double>{0, 38, 91}));
    EXPECT_EQ(lefts(Language::zh, "\\0Game Center"), lefts(Language::ko, "\\0Game Center"));
    EXPECT_EQ(lefts(Language::en, "\\0ab 1"), (std::vector<double>{0, 30, 90}));

    settings().lang = Language::zh;
    Caption centred(grids::small.centred(), "\\0这里。 有");
    EXPECT_EQ(centred.width(), 3.5 * 38);
    const std::vector<Quad> glyphs = glyphs_of(centred, {1000, 500});
    EXPECT_EQ(glyphs[0].corners[0], Vec2(933.5, 500));
    Caption figure(grids::small, "\\0有1");
    EXPECT_GT(glyphs_of(figure)[1].corners[0].y, 0);
    EXPECT_EQ(centred.lines(), 1);
    EXPECT_EQ(lay_out("这里。 有一位车里塞不下了。", 12).lineWidth, (std::vector{3, 10}));
}

// The characters of every Chinese and Korean table, side by side in any order and at every size of text:
// the ink of two of them stands at least two of the face's pixels apart, more than the least gap inside a
// character, so that no two run into one ("都能", "都死"), and strokes are drawn in runs of whole pixels or
// of two and three by turns, so that all are of one weight.
TEST_F(DialogText, ChineseAndKoreanCharactersStandApartAtEverySize) {
    const Typefaces typefaces(find_data_folder() / "fonts");
    std::u32string characters;
    for (const char* folder : {"ZH", "KOR", "DLC/ZH", "DLC/KOR"})
        for (const auto& table : std::filesystem::directory_iterator(find_data_folder() / folder)) {
            std::ifstream file(table.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(file), {}};
            for (const char32_t character : decode_utf8(text))
                if (Font::is_wide(character) && characters.find(character) == std::u32string::npos)
                    characters += character;
        }
    ASSERT_GT(characters.size(), 1000u);
    // The fewest blank columns of the face at the left and at the right of any of them.
    int least_left = 16, least_right = 16;
    for (const char32_t character : characters) {
        const Image cell = typefaces.draw(Typeface::cjk, character);
        const PixelBox ink = visible_part(cell, cell.bounds());
        if (ink.width <= 0) continue;
        least_left = std::min(least_left, ink.x);
        least_right = std::min(least_right, cell.width - ink.x - ink.width);
    }
    settings().lang = Language::zh;
    for (const auto& [size, advance] :
         {std::pair(24, 30), {26, 32}, {26, 34}, {32, 40}, {36, 48}, {48, 60}, {64, 80}}) {
        const int cell = cell_width(advance);
        const Font font = font_in_cell(U'都', size, cell);
        const double blank = cell - 16 * font.scale.x + (least_left + least_right) * font.scale.x;
        EXPECT_GE(blank, 2 * font.scale.x) << size << " on " << cell;
        EXPECT_EQ(font.scale.x, font.scale.y) << size;
        EXPECT_EQ(std::fmod(2 * font.scale.x, 1), 0) << size;
    }
}

// A Chinese stop between two characters stands clear of both, however little of a cell it takes: the ink
// of each character ends before the next one's begins.
TEST_F(DialogText, ChineseStopsStandClearOfTheCharactersBesideThem) {
    const Typefaces typefaces(find_data_folder() / "fonts");
    settings().lang = Language::zh;
    for (const char32_t stop : std::u32string_view(U"、。，．：；！？")) {
        const std::u32string text{U'单', stop, U'档'};
        Caption caption(grids::small.wrapped_at(30), encode_utf8(text));
        const std::vector<Quad> glyphs = glyphs_of(caption);
        ASSERT_EQ(glyphs.size(), 3u);
        std::vector<std::pair<double, double>> inks;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const Image cell = typefaces.draw(Typeface::cjk, text[i]);
            const PixelBox ink = visible_part(cell, cell.bounds());
            double left = glyphs[i].corners[0].x, right = left;
            for (const Vec2& corner : glyphs[i].corners) {
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
            }
            const double scale = (right - left) / cell.width;
            inks.emplace_back(left + ink.x * scale, left + (ink.x + ink.width) * scale);
        }
        EXPECT_LT(inks[0].second, inks[1].first) << encode_utf8(text);
        EXPECT_LT(inks[1].second, inks[2].first) << encode_utf8(text);
    }
}

// Figures among Chinese or Korean characters are set narrower than Latin cells; their wave must not be
// steeper for it, or "1.24" reads as a 1 with an exponent.
TEST_F(DialogText, FiguresRippleAsGentlyInEveryScript) {
    const auto steepest = [](Language language) {
        settings().lang = language;
        Caption caption(grids::small.wrapped_at(30), "\\6*1.24");
        double steepest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const std::vector<Quad> glyphs = glyphs_of(caption);
            for (std::size_t i = 1; i < glyphs.size(); ++i) {
                const Vec2 step = glyphs[i].corners[0] - glyphs[i - 1].corners[0];
                steepest = std::max(steepest, std::abs(step.y / step.x));
            }
        }
        return steepest;
    };
    const double latin = steepest(Language::en);
    EXPECT_GT(latin, 0.1);
    for (Language wide : {Language::zh, Language::ko}) EXPECT_LE(steepest(wide), latin);
}

// The face stands a narrow letter such as l in the middle of its cell, which in a title's large letters
// opened a gap before it as wide as a space ("Ossuve l"). The ink of every two letters of a title stands as
// far apart as that of any other two, within a column of the face, and in small text the grid holds.
TEST_F(DialogText, TheNarrowLettersOfATitleStandAsCloseAsTheOthers) {
    const Typefaces typefaces(find_data_folder() / "fonts");
    const auto gaps = [&](Language language, TextGrid grid, std::string_view text) {
        settings().lang = language;
        Caption caption(grid, text);
        std::u32string letters = decode_utf8(text.substr(2));
        std::erase(letters, U' '); // which draws nothing
        const std::vector<Quad> glyphs = glyphs_of(caption);
        std::vector<double> gaps;
        double last_right = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const Image cell = typefaces.draw(Typeface::main, letters[i]);
            const PixelBox ink = visible_part(cell, cell.bounds());
            const double column = (glyphs[i].corners[1].x - glyphs[i].corners[0].x) / cell.width;
            const double left = glyphs[i].corners[0].x + ink.x * column;
            if (i > 0) gaps.push_back((left - last_right) / column);
            last_right = glyphs[i].corners[0].x + (ink.x + ink.width) * column;
        }
        return gaps;
    };
    for (const auto& [language, text] : {std::pair{Language::en, "\\0Ossuvel"},
                                         {Language::en, "\\0Hell Mail"},
                                         {Language::uk, "\\0Їжак Білий"},
                                         {Language::zh, "\\0Ossuvel"}})
        for (const TextGrid grid : {grids::large, grids::huge}) {
            std::vector<double> between = gaps(language, grid, text);
            std::erase_if(between, [](double gap) { return gap > 6; }); // the word space
            ASSERT_FALSE(between.empty());
            EXPECT_LE(std::ranges::max(between) - std::ranges::min(between), 1.01)
                << text << " " << grid.size;
        }
    settings().lang = Language::en;
    Caption small(grids::small, "\\0ell");
    const std::vector<Quad> glyphs = glyphs_of(small);
    EXPECT_EQ(glyphs[2].corners[0].x - glyphs[1].corners[0].x, grids::small.advance);
}

TEST_F(DialogText, AStyleOutlastsItsTextAndSomeCellsStayBlank) {
    Caption caption(grids::small, "\\0a#\\7b\\0c\\2");
    const auto glyphs = glyphs_of(caption);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[1].corners[0].x, 90);

    caption.set("d");
    EXPECT_EQ(glyphs_of(caption)[0].colors.top_left, colors::red);
}

TEST_F(DialogText, TheTypewriterKeepsItsPaceInGameTime) {
    wait();
    for (const auto& [delay, frames_each] : {std::pair(0.01, 2), {0.06, 5}}) {
        Typewriter text(grids::small, delay);
        text.set("\\0abcdef");
        for (int frame = 1; frame < frames_each; ++frame) EXPECT_EQ(glyphs_of(text).size(), 0u);
        EXPECT_EQ(glyphs_of(text).size(), 1u) << "a code shows with the character after it";
        for (int frame = 0; frame < 4 * frames_each; ++frame) glyphs_of(text);
        EXPECT_EQ(text.cutoff(), 5);
    }
}

TEST_F(DialogText, APressCompletesThenTurnsThenEnds) {
    Typewriter text;
    text.set_pages({"one", "two"});
    EXPECT_FALSE(text.advance_on_press());

    input().keys.tap(key_of('W'));
    text.advance_on_press();
    EXPECT_FALSE(text.typing() || text.complete());
    text.advance_on_press();
    EXPECT_TRUE(text.page() == 1 && text.typing());
    text.advance_on_press();
    EXPECT_TRUE(text.complete() && !text.done());
    text.advance_on_press();
    EXPECT_TRUE(text.done());

    text.set_pages({});
    text.advance();
    EXPECT_TRUE(text.done()) << "a text without pages must not trap the player";
}

TEST(Numbers, AreWrittenAndCountedUp) {
    EXPECT_EQ(number_text(0.1 * 30), "3");
    EXPECT_EQ(number_text(-2.5), "-2.50");
    EXPECT_EQ(right_aligned(signed_text(12)), " +12");

    int frames = 0;
    for (double shown = 0; shown < 1000; ++frames) shown = counted_towards(shown, 1000);
    EXPECT_EQ(frames, 39);
    EXPECT_EQ(counted_towards(10, 7), 7);
}

} // namespace
} // namespace ossuvel
