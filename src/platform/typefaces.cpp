#include "platform/typefaces.h"

#include <array>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/core.h>

#include "platform/platform_error.h"

namespace ossuvel {
namespace {

constexpr int cell_height = 16;
constexpr int subpixels = 64; // FreeType's unit of length
constexpr Rgba ink{255, 255, 255, 255};

FT_Library start_freetype() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw PlatformError("FreeType does not start");
    return library;
}

FT_Face open_face(FT_Library library, const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, cell_height) != 0)
        throw PlatformError(fmt::format("cannot read the font {}", file.string()));
    return face;
}

bool covers(FT_Face face, char32_t character) {
    return FT_Get_Char_Index(face, character) != 0;
}

bool is_inked(const FT_Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= static_cast<int>(bitmap.width) || y >= static_cast<int>(bitmap.rows))
        return false;
    return bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> x % 8);
}

Image cell_of(FT_Face face, char32_t character) {
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_HINTING) != 0)
        return {};
    const FT_GlyphSlotRec& glyph = *face->glyph;
    const int top = static_cast<int>(face->size->metrics.ascender / subpixels) - glyph.bitmap_top;
    Image cell(static_cast<int>(glyph.advance.x / subpixels), cell_height);
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            if (is_inked(glyph.bitmap, x - glyph.bitmap_left, y - top)) cell.at(x, y) = ink;
    return cell;
}

// The main face draws the small Cyrillic i as handwriting does, like a Latin u. This gives it its printed
// diagonal, under whatever mark it bears.
Image with_printed_i(Image cell) {
    constexpr int top = 5;
    constexpr std::array<std::string_view, 7> rows{"##...##", "##...##", "##..###", "##.####",
                                                   "####.##", "###..##", "##...##"};
    if (cell.width < std::ssize(rows[0])) return cell;
    for (int y = 0; y < std::ssize(rows); ++y)
        for (int x = 0; x < std::ssize(rows[y]); ++x) cell.at(x, top + y) = rows[y][x] == '#' ? ink : Rgba{};
    return cell;
}

// Widens upright strokes by half a pixel: as bold as dense characters can get without filling in.
Image thickened(const Image& cell) {
    Image bold = magnified(cell, cell.bounds(), 2);
    for (int y = 0; y < bold.height; ++y)
        for (int x = bold.width - 1; x > 0; --x)
            if (bold.at(x - 1, y) == ink) bold.at(x, y) = ink;
    return bold;
}

} // namespace

void Typefaces::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

Typefaces::Typefaces(const std::filesystem::path& font_folder)
    : library_(start_freetype()),
      main_(open_face(library_.get(), font_folder / "main.otb")),
      cjk_(open_face(library_.get(), font_folder / "cjk.otf")) {}

bool Typefaces::has(char32_t character) const {
    return covers(main_, character) || covers(cjk_, character);
}

Image Typefaces::draw(Typeface face, char32_t character) const {
    if (character < U' ') return {};
    const bool from_main = face == Typeface::main ? covers(main_, character) : !covers(cjk_, character);
    if (!from_main) return thickened(cell_of(cjk_, character));
    const Image cell = cell_of(main_, character);
    return character == U'и' || character == U'й' ? with_printed_i(cell) : cell;
}

} // namespace ossuvel
