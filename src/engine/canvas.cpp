/*
 * Turns each drawing call into quads with four placed corners and appends them to one list, in the
 * order of the calls. Sprites, shapes and text differ only in how they compute the corners and the
 * fill; placed() does the scaling and turning for nearly all of them, and add() decides whether a
 * quad is visible at all. Shader changes go into the same list, so their place among the quads
 * matters.
 */
#include "engine/canvas.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/catalog.h"
#include "engine/content_faults.h"
#include "engine/ramp.h"
#include "engine/utf8.h"

namespace ossuvel {
namespace {

int frame_of(const SpriteInfo& info, const Look& look) {
    const int frame = whole(look.frame);
    if (frame >= 0 && frame < info.frames) return frame;
    // A frame out of range is a fault unless the look asks for looping, but it is still drawn,
    // wrapped round.
    if (!look.loop) report_content_fault(fmt::format("sprite {} has no frame {}", info.sprite.name(), frame));
    // The second remainder handles negative frames: with 4 frames, -1 gives -1 + 4 = 3, and 5
    // gives 1.
    return (frame % info.frames + info.frames) % info.frames;
}

// 0 for the first of an alignment's three values, 0.5 for the second, 1 for the third.
template <class Alignment>
double share_before_anchor(Alignment alignment) {
    // Depends on the alignment enums listing their values in the order start, middle, end.
    return static_cast<int>(alignment) / 2.0;
}

} // namespace

// The box is measured from the anchor `at`, which stays fixed while the corners are first scaled
// and then turned about it. Corners run from the top left through the top right, and a negative
// scale mirrors the box.
Corners placed(const Rect& box, Vec2 at, Vec2 scale, double angle) {
    const Turn turn(angle);
    const auto place = [&](double x, double y) { return at + turn({x * scale.x, y * scale.y}); };
    return {place(box.left, box.top), place(box.right, box.top), place(box.right, box.bottom),
            place(box.left, box.bottom)};
}

double text_width(std::u32string_view line, const Font& font) {
    double width = 0;
    for (char32_t character : line) width += font.cell(character).x;
    return width;
}

void Canvas::sprite(Sprite sprite, Vec2 at, const Look& look) {
    const SpriteInfo* info = sprite_info(sprite);
    if (!info) return;
    const Rect frame = Rect::sized({}, info->size);
    // Moving the frame back by the origin puts the origin on `at`: a 100 by 50 sprite with origin
    // (50, 25) spans -50 to 50 and -25 to 25 around it.
    add_sprite(*info, frame, placed(frame.moved(info->origin * -1), at, look.scale, look.angle), look);
}

void Canvas::sprite_part(Sprite sprite, const Rect& part, Vec2 at, const Look& look) {
    const SpriteInfo* info = sprite_info(sprite);
    if (!info) return;
    // Only the overlap with the sprite can be drawn; a part that lies wholly outside draws
    // nothing.
    const Rect inside{std::max(part.left, 0.0), std::max(part.top, 0.0), std::min(part.right, info->size.x),
                      std::min(part.bottom, info->size.y)};
    if (inside.width() <= 0 || inside.height() <= 0) return;
    // Moved by the corner that was asked for, not the clipped one, so the picture keeps its place.
    // A part from x = -10 to 30 is clipped to 0 to 30 and drawn 10 to 40 right of `at`.
    add_sprite(*info, inside, placed(inside.moved(part.top_left() * -1), at, look.scale, look.angle), look);
}

void Canvas::sprite_quad(Sprite sprite, const Corners& corners, const Look& look) {
    if (const SpriteInfo* info = sprite_info(sprite))
        add_sprite(*info, Rect::sized({}, info->size), corners, look);
}

void Canvas::rectangle(const Rect& box, Gradient colors, double alpha) {
    add(SolidFill{}, placed(box, {}), colors, alpha);
}

void Canvas::triangle(Vec2 a, Vec2 b, Vec2 c, Color color, double alpha) {
    // The list holds quads, so the last corner is repeated to make a triangle.
    add(SolidFill{}, {a, b, c, c}, color, alpha);
}

void Canvas::line(Vec2 from, Vec2 to, double width, Color color, double alpha) {
    // The bar is laid out along the x axis, centred on it, and then turned about `from` towards
    // `to`.
    const Rect bar{0, -width / 2, distance(from, to), width / 2};
    add(SolidFill{}, placed(bar, from, {1, 1}, direction(from, to)), color, alpha);
}

void Canvas::text(std::string_view text, Vec2 at, const TextLook& look) {
    const std::u32string characters = decode_utf8(text);
    const auto lines = static_cast<double>(std::ranges::count(characters, U'\n') + 1);
    Vec2 pen{0, -lines * look.font.line_height() * share_before_anchor(look.vertical_align)};

    for (std::u32string_view rest = characters; !rest.empty(); pen.y += look.font.line_height()) {
        const std::u32string_view line = rest.substr(0, rest.find(U'\n'));
        // Skips the newline too; the cap is for the last line, which has none.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        // Each line is aligned by its own width, so centred lines of different lengths share a
        // middle.
        pen.x = -text_width(line, look.font) * share_before_anchor(look.align);
        for (char32_t character : line) {
            const Rect cell = Rect::sized(pen, look.font.cell(character));
            const Corners corners = placed(cell, at, look.scale, look.angle);
            // A space draws nothing but still moves the pen below.
            if (character != U' ')
                add(GlyphFill{look.font.face, character}, corners, look.colors, look.alpha);
            pen.x = cell.right;
        }
    }
}

void Canvas::glyph(char32_t character, Vec2 at, const Font& font, Gradient colors, double alpha) {
    if (character == U' ') return;
    add(GlyphFill{font.face, character}, placed(Rect::sized({}, font.cell(character)), at), colors, alpha);
}

void Canvas::set_shader(Shader shader, double amount) {
    list_.emplace_back(ShaderChange{shader, amount});
}

// Each quad is written straight into the list. One built aside and copied in was read back in wide pieces
// right after being written in narrow ones, which the processor waits on: that cost more than placing it.
template <class Fill>
void Canvas::add(const Fill& fill, const Corners& corners, Gradient colors, double alpha) {
    alpha = std::min(alpha, 1.0);
    // Written as a negation so that an alpha that is not a number is dropped as well as zero and
    // negative ones.
    if (!(alpha > 0)) return;
    list_.emplace_back(std::in_place_type<Quad>, fill, corners, colors, alpha);
}

void Canvas::add_sprite(const SpriteInfo& info, const Rect& part, const Corners& corners, const Look& look) {
    // The fill keeps a pointer to the sprite's info, which must therefore stay in place as long as
    // the list is in use.
    add(SpriteFill{&info, frame_of(info, look), part}, corners, look.tint, look.alpha);
}

} // namespace ossuvel
