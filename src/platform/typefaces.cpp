#include "platform/typefaces.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/core.h>

#include "platform/disk_storage.h"
#include "platform/platform_error.h"
#include "platform/text_paths.h"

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

// FreeType opens files by narrow names, which Windows reads in its code page, so the game reads them.
std::string read_font(const std::filesystem::path& file) {
    if (auto contents = DiskStorage(file.parent_path()).read(text_of_path(file.filename())))
        return std::move(*contents);
    throw PlatformError(fmt::format("cannot read the font {}", text_of_path(file)));
}

FT_Face open_face(FT_Library library, const std::string& font, const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.data()), std::ssize(font), 0,
                           &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, cell_height) != 0)
        throw PlatformError(fmt::format("cannot read the font {}", text_of_path(file)));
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

// The Chinese and Korean strokes are one pixel wide, half the weight of the main face's. Each grows by a
// pixel to the right and then downwards wherever that leaves a pixel of space before the next stroke, so
// that dense characters keep their gaps open and the rest reach the Latin letters' weight.
Image thickened(const Image& cell) {
    const auto grown = [](const Image& from, int dx, int dy) {
        Image bold = from;
        const auto inked = [&](int x, int y) {
            return x < from.width && y < from.height && from.at(x, y) == ink;
        };
        for (int y = 0; y < from.height; ++y)
            for (int x = 0; x < from.width; ++x)
                if (inked(x, y) && x + dx < from.width && y + dy < from.height && !inked(x + dx, y + dy) &&
                    !inked(x + 2 * dx, y + 2 * dy))
                    bold.at(x + dx, y + dy) = ink;
        return bold;
    };
    return grown(grown(cell, 1, 0), 0, 1);
}

// Chinese sets its stops, commas and pauses at the lower left of their cells, and colons, semicolons and
// the marks of question and exclamation in the left half, so that the blank of their cell follows them as
// the space after them. The face centres them. The small circle of the full stop keeps its thin line, or
// it would fill in.
struct Punctuation {
    char32_t character;
    bool low;
    bool thickened;
};

constexpr auto punctuation = std::to_array<Punctuation>({
    {U'、', true, true},
    {U'。', true, false},
    {U'，', true, true},
    {U'．', true, true},
    {U'：', false, true},
    {U'；', false, true},
    {U'！', false, true},
    {U'？', false, true},
});

Image moved_to(const Image& cell, bool low) {
    constexpr int left = 1, bottom = cell_height - 2;
    const PixelBox ink = visible_part(cell, cell.bounds());
    if (ink.width <= 0) return cell;
    const int dx = left - ink.x, dy = low ? bottom - (ink.y + ink.height) : 0;
    Image moved(cell.width, cell.height);
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            if (x - dx >= 0 && y - dy >= 0 && x - dx < cell.width && y - dy < cell.height)
                moved.at(x, y) = cell.at(x - dx, y - dy);
    return moved;
}

Image wide_cell(FT_Face face, char32_t character) {
    const Image cell = cell_of(face, character);
    const auto mark = std::ranges::find(punctuation, character, &Punctuation::character);
    if (mark == punctuation.end()) return thickened(cell);
    const Image moved = moved_to(cell, mark->low);
    return mark->thickened ? thickened(moved) : moved;
}

} // namespace

void Typefaces::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

Typefaces::Typefaces(const std::filesystem::path& font_folder)
    : main_file_(read_font(font_folder / "main.otb")),
      cjk_file_(read_font(font_folder / "cjk.otf")),
      library_(start_freetype()),
      main_(open_face(library_.get(), main_file_, font_folder / "main.otb")),
      cjk_(open_face(library_.get(), cjk_file_, font_folder / "cjk.otf")) {}

bool Typefaces::has(char32_t character) const {
    return covers(main_, character) || covers(cjk_, character);
}

Image Typefaces::draw(Typeface face, char32_t character) const {
    if (character < U' ') return {};
    const bool from_main = face == Typeface::main ? covers(main_, character) : !covers(cjk_, character);
    if (!from_main) return wide_cell(cjk_, character);
    const Image cell = cell_of(main_, character);
    return character == U'и' || character == U'й' ? with_printed_i(cell) : cell;
}

} // namespace ossuvel
