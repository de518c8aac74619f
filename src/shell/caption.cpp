/*
 * Sets styled text on a grid and draws it with shadows, waves and dark plates. A Caption works in
 * two stages: lay_out() breaks the text into lines when text or line length changes, and
 * setting_now() measures the characters in pixels when the language, text or grid has changed
 * since. Drawing and measuring both go through that second stage, so boxes and glyphs agree. The
 * free functions at the end draw plates and cards round boxes that a caption or another source
 * supplies.
 */
#include "shell/caption.h"

#include "shell/fonts.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

constexpr Vec2 shadow_offset{2, 4};
// A full turn of the waves takes 120 draws.
constexpr double phase_per_frame = pi / 60;
constexpr Color shade_color{12, 8, 18};
constexpr double shade_opacity = 0.42;
constexpr double deep_shade_opacity = 0.8;
// Keeps its place in the line but is not drawn.
constexpr char32_t blank = U'#';

// How one character is drawn in one frame.
struct Ink {
    Gradient colors;
    Vec2 offset;
    Color shadow = colors::black;
    bool always_opaque = false;
};

Gradient rainbow_at(double position) {
    const double hue = 128 + 64 * clock_sine(1000) + position;
    // Each cell further along adds one step of hue, so the colours run through the text.
    return {from_hsv(hue, 128, 255), from_hsv(hue + 75, 128, 255)};
}

// Nothing for the styles that hide their text.
std::optional<Ink> ink_of(TextStyle style, double position, int line_length, double phase) {
    constexpr Color cyan{26, 219, 242};
    constexpr Gradient blues{cyan, cyan, {53, 77, 137}, {94, 118, 177}};
    constexpr Gradient flames{colors::red, colors::red, {255, 160, 64}, colors::yellow};
    constexpr Gradient greens{{0, 128, 0}, {0, 255, 0}};
    constexpr Gradient golds{{246, 189, 86}, {252, 220, 133}};
    constexpr Color dark_red{128, 0, 0};
    // `per_line` is the number of radians that the wave gains over one full line: 20 over 30 cells
    // puts neighbours about 0.67 apart.
    const auto wave = [&](double per_line) { return std::sin(phase + per_line * position / line_length); };

    switch (style) {
        case TextStyle::plain: return Ink{};
        case TextStyle::blue_wave: return Ink{blues, {0, 5 * wave(20)}};
        // Rolled anew for each character at each draw, which makes the letters tremble by up to a
        // pixel either way.
        case TextStyle::fiery: return Ink{flames, {rng().real(-1, 1), rng().real(-1, 1)}, dark_red};
        case TextStyle::rainbow: return Ink{rainbow_at(position)};
        case TextStyle::green_sway: return Ink{greens, {3 * wave(10), 0}, colors::black, true};
        case TextStyle::gold: return Ink{golds, {wave(5), wave(5)}};
        case TextStyle::white_wave: return Ink{colors::white, {0, 5 * wave(40)}};
    }
    return std::nullopt;
}

} // namespace

TextGrid camera_wide_grid(double kept_clear) {
    constexpr double margins = 96;
    const double width = camera().width() - margins - kept_clear;
    return grids::small.wrapped_at(whole(width / cell_width(grids::small.advance)));
}

// The layout is still empty here, so set_grid() lays the text out even if the grid equals the
// default one.
Caption::Caption(TextGrid grid, std::string_view text) : text_(text) {
    set_grid(grid);
}

void Caption::set(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_ = lay_out(text_, grid_.line_length);
    setting_language_.reset();
}

void Caption::set_grid(TextGrid grid) {
    // Both comparisons need the old grid, so they come before the assignment. A new size or
    // advance alone leaves the line breaks standing and only has the pixels measured again.
    const bool rewraps = grid.line_length != grid_.line_length || layout_.lineWidth.empty();
    if (grid != grid_) setting_language_.reset();
    grid_ = grid;
    if (rewraps) {
        layout_ = lay_out(text_, grid_.line_length);
        setting_language_.reset();
    }
}

void Caption::draw(Canvas& canvas, Vec2 at, double alpha, int cutoff) {
    mod1param_ = wrapped(mod1param_ + phase_per_frame, 2 * pi);
    const int advance = cell_width(grid_.advance);
    const Setting& setting = setting_now();
    for (std::size_t index = 0; index < layout_.characters.size(); ++index) {
        const PlacedCharacter& placed = layout_.characters[index];
        // Ends the pass rather than skipping, so characters have to be stored in the order in
        // which they are revealed.
        if (placed.revealed_at > cutoff) break;
        // A character without a style of its own keeps the one before it. This comes ahead of the
        // skip below, so a blank or hidden character still passes its style on.
        modifier_ = placed.style.value_or(modifier_);
        const auto ink = ink_of(modifier_, setting.wave_position[index], grid_.line_length, mod1param_);
        if (!ink || placed.character == blank) continue;
        const Font font = font_in_cell(placed.character, grid_.size, advance);
        const Vec2 corner = at + corner_of(placed, setting, index) + ink->offset;
        canvas.glyph(placed.character, corner + shadow_offset, font, ink->shadow, alpha);
        // An always opaque style ignores `alpha` for its face only; its shadow still fades.
        canvas.glyph(placed.character, corner, font, ink->colors, ink->always_opaque ? 1 : alpha);
    }
}

const Caption::Setting& Caption::setting_now() const {
    // Only the characters' steps depend on the language.
    const Language language = layout_.characters.empty() ? Language{} : settings().lang;
    // An empty optional equals no language, so a reset always leads to a new measurement. The
    // reference returned is to the one shared setting, which the next measurement overwrites.
    if (setting_language_ == language) return setting_;
    setting_language_ = language;
    Setting& setting = setting_;
    setting.lead.assign(layout_.characters.size(), {});
    setting.line_width.assign(layout_.lineWidth.size(), 0);
    setting.wave_position.assign(layout_.characters.size(), 0);
    const double cell = cell_width(grid_.advance);
    double pen = 0;
    for (std::size_t index = 0; index < layout_.characters.size(); ++index) {
        const PlacedCharacter& placed = layout_.characters[index];
        // Cell 0 begins a line. It also guards the look back at index - 1, which is made only for
        // later cells.
        if (placed.cell == 0) pen = 0;
        const char32_t before = placed.cell == 0 ? U' ' : layout_.characters[index - 1].character;
        const bool last_on_line =
            index + 1 == layout_.characters.size() || layout_.characters[index + 1].line != placed.line;
        const char32_t after = last_on_line ? U' ' : layout_.characters[index + 1].character;
        // The step depends on both neighbours; line ends count as spaces, so nothing reaches
        // across a break.
        const GridStep step = step_on_grid(placed.character, before, after, grid_.size, grid_.advance);
        setting.lead[index] = step.lead + Vec2{pen, 0};
        // With cells 30 pixels wide, a character in cell 2 with the pen at 45 has fallen half a
        // cell behind: 45 / 30 - 2 = -0.5, so position 2 becomes 1.5.
        setting.wave_position[index] = placed.position + pen / cell - placed.cell;
        pen += step.advance;
        // A character beyond the line's counted cells, such as the space that ends it, moves the
        // pen but not the width.
        if (placed.cell < layout_.lineWidth[placed.line]) setting.line_width[placed.line] = pen;
    }
    return setting;
}

double Caption::width() const {
    const Setting& setting = setting_now();
    // std::ranges::max needs at least one element, hence the test.
    return setting.line_width.empty() ? 0 : std::ranges::max(setting.line_width);
}

// Two overlapping boxes make a soft edge.
namespace {

// The shade is two boxes, one wider and one taller than the text, so that its corners look rounded.
constexpr Vec2 shade_margins[] = {{20, 0}, {12, 4}};
// The larger of the two margins in each direction; box() relies on it to enclose both shade boxes,
// so change them together.
constexpr Vec2 shade_reach{20, 4};

} // namespace

std::optional<Rect> Caption::text_box(Vec2 at) const {
    if (layout_.characters.empty()) return std::nullopt;
    // The last line counts by font size instead of line height: two lines of grids::small are 35 +
    // 24 * 4 / 3 = 67 pixels high.
    const Vec2 size(width(), (lines() - 1) * grid_.line_height + grid_.size * 4.0 / 3);
    // An align number of 0 puts the box to the right of `at`, 1 centres it there, to match
    // corner_of().
    const Vec2 centre = at + Vec2{size.x * (1 - number_of(grid_.align)) / 2, size.y / 2};
    return Rect::around(centre, size * 0.5);
}

std::optional<Rect> Caption::box(Vec2 at) const {
    const std::optional<Rect> text = text_box(at);
    if (!text) return std::nullopt;
    return Rect::around(text->centre(), text->size() * 0.5 + shade_reach);
}

void Caption::draw_shade(Canvas& canvas, Vec2 at, double alpha, Shade shade) const {
    const std::optional<Rect> text = text_box(at);
    if (!text) return;
    const double opacity = shade == Shade::deep ? deep_shade_opacity : shade_opacity;
    for (Vec2 margin : shade_margins)
        canvas.rectangle(Rect::around(text->centre(), text->size() * 0.5 + margin), shade_color,
                         opacity * alpha);
}

Vec2 Caption::corner_of(const PlacedCharacter& placed, const Setting& setting, std::size_t index) const {
    const double share_before_anchor = number_of(grid_.align) / 2.0;
    return setting.lead[index] +
           Vec2{-setting.line_width[placed.line] * share_before_anchor, placed.line * grid_.line_height};
}

void draw_shadowed(Canvas& canvas, std::string_view text, Vec2 at, TextLook look, Vec2 shadow) {
    // `look` is a copy: it lends its colours out for the black pass and gets them back for the
    // second.
    const Gradient face = std::exchange(look.colors, colors::black);
    canvas.text(text, at + shadow, look);
    look.colors = face;
    canvas.text(text, at, look);
}

void draw_plate(Canvas& canvas, const Rect& inside, double alpha) {
    constexpr double rim = art_scale;
    constexpr Color plate_color{14, 10, 22};
    constexpr Color rim_color{150, 112, 44};
    constexpr double plate_opacity = 0.92;
    const Rect outside = inside.grown(rim);
    canvas.rectangle(inside, plate_color, plate_opacity * alpha);
    // The rim lies outside `inside`. The top and bottom strips take the corners and the side
    // strips fit between them, so no part is painted twice when `alpha` is below 1.
    for (const Rect edge : {Rect{outside.left, outside.top, outside.right, inside.top},
                            Rect{outside.left, inside.bottom, outside.right, outside.bottom},
                            Rect{outside.left, inside.top, inside.left, inside.bottom},
                            Rect{inside.right, inside.top, outside.right, inside.bottom}})
        canvas.rectangle(edge, rim_color, alpha);
}

// Rounding goes outwards on all four sides, so the margin can grow but never shrink. The rim is
// added beyond that.
void draw_plate_round(Canvas& canvas, const Rect& words, Vec2 margin, double alpha) {
    draw_plate(canvas,
               {std::floor((words.left - margin.x) / art_scale) * art_scale,
                std::floor((words.top - margin.y) / art_scale) * art_scale,
                std::ceil((words.right + margin.x) / art_scale) * art_scale,
                std::ceil((words.bottom + margin.y) / art_scale) * art_scale},
               alpha);
}

std::optional<Rect> card_around(double centre_x, std::initializer_list<std::optional<Rect>> contents) {
    constexpr double margin = 24;
    std::optional<Rect> card;
    for (const std::optional<Rect>& part : contents) {
        if (!part) continue;
        // The first part present becomes the card, and later ones stretch it; empty parts leave no
        // trace.
        card = !card ? *part
                     : Rect{std::min(card->left, part->left), std::min(card->top, part->top),
                            std::max(card->right, part->right), std::max(card->bottom, part->bottom)};
    }
    if (!card) return std::nullopt;
    // The farther side sets both halves, which keeps the card centred. With the centre at 100 and
    // contents from 60 to 120, the half is 40 + 24 = 64 before rounding up.
    const double half_width =
        std::ceil((std::max(centre_x - card->left, card->right - centre_x) + margin) / art_scale) * art_scale;
    return Rect{centre_x - half_width, std::floor((card->top - margin) / art_scale) * art_scale,
                centre_x + half_width, std::ceil((card->bottom + margin) / art_scale) * art_scale};
}

void draw_card(Canvas& canvas, double centre_x, std::initializer_list<std::optional<Rect>> contents,
               double alpha) {
    // Draws nothing if all the contents are empty.
    if (const std::optional<Rect> card = card_around(centre_x, contents)) draw_plate(canvas, *card, alpha);
}

} // namespace ossuvel
