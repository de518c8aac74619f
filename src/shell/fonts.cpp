#include "shell/fonts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "state/settings.h"

namespace ossuvel {
namespace {

struct FontScales {
    int size;
    Vec2 main;
    int wide_cell; // the width of a Chinese or Korean cell on the grids of this size
    double wide;   // the scale of such a character, the same both ways
};

// A Chinese or Korean character stands in a whole number of pixels to each of the face's, or in runs of two
// and three by turns, so that its strokes are all of one weight, and leaves at least six pixels of its cell
// blank beside it: as much as the Latin letters leave between them, and twice the least gap between the
// strokes of one character or more, so that two characters side by side never run into one ("都能"). The
// small sizes stand in lines 35 pixels apart: their characters are 32 pixels high, which leaves 3 pixels
// between the lines for the shadow, 4 pixels below each character, to lie in without touching the next.
constexpr auto font_scales = std::to_array<FontScales>({
    {24, {3, 2}, 38, 2},
    {26, {3.5, 2}, 38, 2},
    {32, {4, 3}, 46, 2.5},
    {36, {5, 3}, 54, 3},
    {48, {6, 4}, 60, 3},
    {64, {8, 6}, 80, 4},
});

Vec2 wide_scale(const FontScales& scales) {
    return {scales.wide, scales.wide};
}

Font font_of(Typeface face, int size) {
    const auto scales = std::ranges::find(font_scales, size, &FontScales::size);
    if (scales == font_scales.end()) return {Typeface::main, font_scales.front().main};
    return {face, face == Typeface::main ? scales->main : wide_scale(*scales)};
}

// How far Latin letters and digits come down among Chinese or Korean characters, to stand on the line that
// those sit on: the fourteenth of their sixteen rows, where the main face's baseline is the twelfth.
double latin_drop(int size) {
    const auto scales = std::ranges::find(font_scales, size, &FontScales::size);
    if (scales == font_scales.end()) return 0;
    return std::max(0.0, 14 * wide_scale(*scales).y - 12 * scales->main.y);
}

// The main face stands these narrow letters, four of its eight columns wide, in the middle of their cells, so
// that in a title's large letters "Ossuvel" reads "Ossuve l". They close up to the letters on both sides, so
// that the gaps around them are those between any two letters.
constexpr std::u32string_view narrow_letters = U"ilIíìîïіїІЇ";
constexpr int narrow_blank_left = 2, narrow_blank_right = 2; // columns of the face
constexpr int least_closed_up = 36;                          // the size of the titles' letters

bool closes_up(char32_t character, int size) {
    return size >= least_closed_up && narrow_letters.find(character) != std::u32string_view::npos;
}

// The step of a main-face letter whose cell is `width` pixels wide, moved down by `drop`.
GridStep latin_step(char32_t character, int size, double width, double drop) {
    if (!closes_up(character, size)) return {{0, drop}, width};
    const double column = figure_font(size).scale.x;
    return {{-narrow_blank_left * column, drop},
            width - (narrow_blank_left + narrow_blank_right - 1) * column};
}

} // namespace

bool wide_script() {
    return settings().lang == Language::zh || settings().lang == Language::ko;
}

Font scrDrawSetFont(int size) {
    return font_of(wide_script() ? Typeface::cjk : Typeface::main, size);
}

Font figure_font(int size) {
    return font_of(Typeface::main, size);
}

Font font_in_cell(char32_t character, int size, int cell_width) {
    Font font = font_of(Font::is_wide(character) ? Typeface::cjk : Typeface::main, size);
    font.scale.x *= std::min(1.0, cell_width / font.cell(character).x);
    return font;
}

GridStep step_on_grid(char32_t character, char32_t before, char32_t after, int size, int advance) {
    constexpr char32_t blank = U'#';
    constexpr std::u32string_view stops = U".,:;!?";
    // These stand in the left half of their wide cell, which they take alone, so that no gap as wide as a
    // character opens after them ("这里。有", "客户："). A question or exclamation mark, which the face
    // draws in the middle of its cell, keeps the whole cell, as a reader of the script expects, or it would
    // run into the next character ("单？档").
    constexpr std::u32string_view wide_stops = U"、。，．：；";
    if (wide_script() && wide_stops.find(character) != std::u32string_view::npos)
        return {{}, cell_width(advance) / 2.0};
    if (Font::is_wide(character) || character == blank) return {{}, static_cast<double>(cell_width(advance))};
    if (!wide_script()) return latin_step(character, size, cell_width(advance), 0);
    // A no-break space holds two words on one line, and stands between them as a space does.
    if (character == U' ' || character == U'\u00a0') {
        // Between a character of the script and a figure or a Latin word, as in "客户 0/30", the space stays.
        const bool breaks_only =
            settings().lang == Language::zh && Font::is_wide(before) &&
            (Font::is_wide(after) || wide_stops.find(before) != std::u32string_view::npos);
        return {{}, breaks_only ? 0 : advance / 2.0};
    }
    const double width = figure_font(size).cell(character).x;
    const double drop = latin_drop(size);
    // The face draws a stop in the middle of its cell, three eighths of it blank at the left; after a wide
    // character it closes up to it, but for an eighth, or "퇴근!" would run the stroke of its last syllable
    // into the mark.
    if (Font::is_wide(before) && stops.find(character) != std::u32string_view::npos)
        return {{-width / 4, drop}, width / 2};
    return latin_step(character, size, width, drop);
}

int cell_width(int advance) {
    if (!wide_script()) return advance;
    if (advance < 40) return 38;
    return advance == 40 || advance == 48 ? advance + 6 : advance;
}

} // namespace ossuvel
