#pragma once

#include <initializer_list>
#include <optional>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "shell/text_layout.h"
#include "state/settings.h"

namespace ossuvel {

// How a text is set: grids::large.centred().wrapped_at(15).
struct TextGrid {
    int size = 24;        // of the font
    int advance = 30;     // the width of a cell, before cell_width()
    int line_length = 30; // in cells
    Align align = Align::left;
    double line_height = 35;

    constexpr TextGrid centred() const { return {size, advance, line_length, Align::centre, line_height}; }
    constexpr TextGrid wrapped_at(int cells) const { return {size, advance, cells, align, line_height}; }
    constexpr TextGrid spaced(double pixels) const { return {size, advance, line_length, align, pixels}; }
    constexpr bool operator==(const TextGrid&) const = default;
};

namespace grids {
inline constexpr TextGrid small{24, 30};
inline constexpr TextGrid medium{32, 40};
inline constexpr TextGrid large{36, 48};
inline constexpr TextGrid huge{48, 60};
} // namespace grids

// Small text in lines as long as the camera allows, for talks along the top of the picture; the lines end
// `kept_clear` pixels sooner where something sits in the top right corner.
TextGrid camera_wide_grid(double kept_clear = 0);

// How dark the place behind a text is made: light over dark scenery, deep where bright art lies behind it.
enum class Shade { light, deep };

// A text with style codes and a drop shadow, shown whole: a label, a headline, a speech.
class Caption {
public:
    Caption(TextGrid grid = grids::small, std::string_view text = {});

    // Both cost nothing while the text and the line length stay the same, so they may be called in every
    // frame.
    void set(std::string_view text);
    void set_grid(TextGrid grid);
    const std::string& text() const { return text_; }
    const TextGrid& grid() const { return grid_; }
    const TextLayout& layout() const { return layout_; }
    int lines() const { return static_cast<int>(layout_.lineWidth.size()); }
    // Of the longest line in pixels, not counting the space that ends it.
    double width() const;

    // `at` is the top of the first line: its left end or its middle, as the grid aligns it. Each call moves
    // the waves on by a frame. Only the first `cutoff` characters are drawn.
    void draw(Canvas& canvas, Vec2 at, double alpha = 1, int cutoff = std::numeric_limits<int>::max());
    // The place of the whole text drawn at `at`, with the margin of its shade; nothing while it is empty.
    std::optional<Rect> box(Vec2 at) const;
    // The same without the margin of the shade, for a text that is drawn on none.
    std::optional<Rect> text_box(Vec2 at) const;
    // Darkens the place of the whole text, to keep it legible over lava and marble.
    void draw_shade(Canvas& canvas, Vec2 at, double alpha = 1, Shade shade = Shade::light) const;
    void draw_on_shade(Canvas& canvas, Vec2 at, double alpha = 1, Shade shade = Shade::light) {
        draw_shade(canvas, at, alpha, shade);
        draw(canvas, at, alpha);
    }

private:
    // Where each character's cell stands from the start of its line, and how long each line is, in pixels.
    // `wave_position` is the character's place in the text for the waves: its position, moved by as far as
    // the pen has drawn ahead of or behind the grid, so that figures set narrow among Chinese or Korean
    // characters ripple as gently as a line of Latin cells does.
    struct Setting {
        std::vector<Vec2> lead;
        std::vector<double> line_width;
        std::vector<double> wave_position;
    };
    // The same until the text, the grid or the language changes, so it is set again only then, and not
    // each of the several times a frame that the caption is measured and drawn.
    const Setting& setting_now() const;
    Vec2 corner_of(const PlacedCharacter& placed, const Setting& setting, std::size_t index) const;

    TextGrid grid_;
    std::string text_;
    TextLayout layout_;
    TextStyle modifier_ = TextStyle::plain; // the style in force; it outlasts the pass and the text
    double mod1param_ = 0;                  // the phase of the waves, in radians
    mutable Setting setting_;
    mutable std::optional<Language> setting_language_; // none until it has been set for the text and grid
};

// A dark plate with a gilt rim, whole art pixels wide, round the box that it holds.
void draw_plate(Canvas& canvas, const Rect& inside, double alpha = 1);
// The same round a box of words, `margin` from them and out to whole art pixels.
void draw_plate_round(Canvas& canvas, const Rect& words, Vec2 margin, double alpha = 1);
// A plate centred on `centre_x` that holds all of `contents` with a margin, on whole art pixels: a card under
// a title and its picture. `card_around` is its place.
std::optional<Rect> card_around(double centre_x, std::initializer_list<std::optional<Rect>> contents);
void draw_card(Canvas& canvas, double centre_x, std::initializer_list<std::optional<Rect>> contents,
               double alpha = 1);

// Text without codes or grid, over a black shadow.
void draw_shadowed(Canvas& canvas, std::string_view text, Vec2 at, TextLook look, Vec2 shadow = {4, 4});

} // namespace ossuvel
