#include "platform/typefaces.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/core.h>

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
// it would fill in. The face draws the dots of the colon and the semicolon as bars four pixels wide, so that
// "客户：" reads as "客户="; they are made square dots of the strokes' weight.
struct Punctuation {
    char32_t character;
    bool low;
    bool thickened;
    bool squared = false;
};

constexpr auto punctuation = std::to_array<Punctuation>({
    {U'、', true, true},
    {U'。', true, false},
    {U'，', true, true},
    {U'．', true, true},
    {U'：', false, false, true},
    {U'；', false, false, true},
    {U'！', false, true},
    {U'？', false, true},
});

// Each row's runs of four pixels keep their middle two.
Image with_square_dots(Image cell) {
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x + 3 < cell.width; ++x) {
            const auto inked = [&](int at) { return at >= 0 && at < cell.width && cell.at(at, y) == ink; };
            if (inked(x - 1) || !inked(x) || !inked(x + 1) || !inked(x + 2) || !inked(x + 3) || inked(x + 4))
                continue;
            cell.at(x, y) = cell.at(x + 3, y) = Rgba{};
            x += 3;
        }
    return cell;
}

Image shifted(const Image& cell, int dx, int dy) {
    Image moved(cell.width, cell.height);
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            if (x - dx >= 0 && y - dy >= 0 && x - dx < cell.width && y - dy < cell.height)
                moved.at(x, y) = cell.at(x - dx, y - dy);
    return moved;
}

Image moved_to(const Image& cell, bool low) {
    constexpr int left = 1, bottom = cell_height - 2;
    const PixelBox ink = visible_part(cell, cell.bounds());
    if (ink.width <= 0) return cell;
    return shifted(cell, left - ink.x, low ? bottom - (ink.y + ink.height) : 0);
}

// Once thickened, a Korean syllable whose vowel stands at its right, such as 가 or 하, reaches the right edge
// of its cell and leaves its blank at the left, where one whose vowel lies under it, such as 루, is centred:
// "하루가" reads as "하루 가". Each syllable stands in the middle of its cell, as Korean type sets it.
bool is_hangul(char32_t character) {
    return (character >= 0xac00 && character <= 0xd7a3) || (character >= 0x1100 && character < 0x1200) ||
           (character >= 0x3130 && character < 0x3190);
}

Image centred(const Image& cell) {
    const PixelBox ink = visible_part(cell, cell.bounds());
    if (ink.width <= 0) return cell;
    return shifted(cell, (cell.width - ink.width) / 2 - ink.x, 0);
}

Image wide_cell(FT_Face face, char32_t character) {
    const Image cell = cell_of(face, character);
    const auto mark = std::ranges::find(punctuation, character, &Punctuation::character);
    if (mark == punctuation.end()) return is_hangul(character) ? centred(thickened(cell)) : thickened(cell);
    const Image moved = moved_to(mark->squared ? with_square_dots(cell) : cell, mark->low);
    return mark->thickened ? thickened(moved) : moved;
}

} // namespace

// A font file that FreeType reads only the parts of that it needs, as it draws: the Chinese and Korean font
// is several megabytes, of which a game shows a few hundred characters. FreeType would open a file by its
// narrow name, which Windows reads in its code page, so the game opens it.
class Typefaces::Face {
public:
    Face(FT_Library library, const std::filesystem::path& file) : file_(file, std::ios::binary) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        stream_.size = error ? 0 : static_cast<unsigned long>(size);
        stream_.descriptor.pointer = &file_;
        stream_.read = [](FT_Stream stream, unsigned long offset, unsigned char* bytes, unsigned long count) {
            auto& file = *static_cast<std::ifstream*>(stream->descriptor.pointer);
            file.clear();
            file.seekg(static_cast<std::streamoff>(offset));
            if (count == 0) return file.fail() ? 1UL : 0UL; // only a seek, which answers 0 when it works
            file.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
            return static_cast<unsigned long>(file.gcount());
        };
        FT_Open_Args source{};
        source.flags = FT_OPEN_STREAM;
        source.stream = &stream_;
        if (!file_ || stream_.size == 0 || FT_Open_Face(library, &source, 0, &face_) != 0 ||
            FT_Set_Pixel_Sizes(face_, 0, cell_height) != 0)
            throw PlatformError(fmt::format("cannot read the font {}", text_of_path(file)));
    }
    ~Face() { FT_Done_Face(face_); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_Face get() const { return face_; }

private:
    std::ifstream file_;
    FT_StreamRec stream_{};
    FT_Face face_ = nullptr;
};

void Typefaces::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

Typefaces::Typefaces(const std::filesystem::path& font_folder)
    : library_(start_freetype()),
      main_(std::make_unique<Face>(library_.get(), font_folder / "main.otb")),
      cjk_(std::make_unique<Face>(library_.get(), font_folder / "cjk.otf")) {}

Typefaces::~Typefaces() = default;

bool Typefaces::has(char32_t character) const {
    return covers(main_->get(), character) || covers(cjk_->get(), character);
}

Image Typefaces::draw(Typeface face, char32_t character) const {
    if (character < U' ') return {};
    const bool from_main =
        face == Typeface::main ? covers(main_->get(), character) : !covers(cjk_->get(), character);
    if (!from_main) return wide_cell(cjk_->get(), character);
    const Image cell = cell_of(main_->get(), character);
    return character == U'и' || character == U'й' ? with_printed_i(cell) : cell;
}

} // namespace ossuvel
