#pragma once

#include <string_view>

#include "engine/draw_list.h"
#include "engine/names.h"

namespace ossuvel {

// Room pixels to a pixel of art.
inline constexpr double art_scale = 4;

// How a sprite is drawn: canvas.sprite("s_clock"_sprite, position, {.frame = 2, .alpha = 0.5}).
struct Look {
    // Takes whole and fractional numbers alike, so that an int needs no cast between braces.
    struct Number {
        constexpr Number(double value) : value(value) {}
        constexpr operator double() const { return value; }
        double value;
    };

    Number frame = 0;
    Vec2 scale{art_scale, art_scale};
    Number angle = 0;
    Color tint = colors::white;
    Number alpha = 1;
    // Lets the frame wrap. Otherwise a frame that the sprite lacks is a content fault.
    bool loop = false;
};

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

struct TextLook {
    Font font;
    Gradient colors; // of each glyph
    double alpha = 1;
    Align align = Align::left;
    VerticalAlign vertical_align = VerticalAlign::top;
    Vec2 scale{1, 1};
    double angle = 0;
};

// Fills the frame's draw list. Points are room coordinates; every opacity is clamped.
class Canvas {
public:
    void sprite(Sprite sprite, Vec2 at, const Look& look = {});
    // A cut-out of a frame, in the sprite's own pixels, with the cut-out's top-left corner at `at`.
    void sprite_part(Sprite sprite, const Rect& part, Vec2 at, const Look& look = {});
    // A whole frame stretched between four points. The look's scale and angle are not used.
    void sprite_quad(Sprite sprite, const Corners& corners, const Look& look = {});

    void rectangle(const Rect& box, Gradient colors, double alpha = 1);
    void triangle(Vec2 a, Vec2 b, Vec2 c, Color color, double alpha = 1);
    void line(Vec2 from, Vec2 to, double width, Color color, double alpha = 1);

    // UTF-8, with '\n' between lines.
    void text(std::string_view text, Vec2 at, const TextLook& look = {});
    // One character, with its cell's top-left corner at `at`.
    void glyph(char32_t character, Vec2 at, const Font& font, Gradient colors, double alpha = 1);

    void set_shader(Shader shader, double amount = 1);

    const DrawList& draw_list() const { return list_; }
    void clear() { list_.clear(); }

private:
    template <class Fill>
    void add(const Fill& fill, const Corners& corners, Gradient colors, double alpha);
    void add_sprite(const SpriteInfo& info, const Rect& part, const Corners& corners, const Look& look);

    DrawList list_;
};

// The corners of a box that is given relative to a pivot, once scaled, turned and put at `at`.
Corners placed(const Rect& box, Vec2 at, Vec2 scale = {1, 1}, double angle = 0);

double text_width(std::u32string_view line, const Font& font);

} // namespace ossuvel
