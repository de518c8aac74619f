#include "shell/fonts.h"

#include <algorithm>
#include <array>

#include "state/settings.h"

namespace ossuvel {
namespace {

struct FontScales {
    int size;
    Vec2 main;
    double wide; // in both directions
};

constexpr auto font_scales = std::to_array<FontScales>({
    {24, {3, 2}, 2},
    {26, {3.5, 2}, 2},
    {32, {4, 3}, 2.5},
    {36, {5, 3}, 2.5},
    {48, {6, 4}, 3},
    {64, {8, 6}, 4},
});

Font font_of(Typeface face, int size) {
    const auto scales = std::ranges::find(font_scales, size, &FontScales::size);
    if (scales == font_scales.end()) return {Typeface::main, font_scales.front().main};
    return {face, face == Typeface::main ? scales->main : Vec2{scales->wide, scales->wide}};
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

int cell_width(int advance) {
    if (!wide_script()) return advance;
    if (advance < 40) return 38;
    return advance == 40 || advance == 48 ? advance + 6 : advance;
}

} // namespace ossuvel
