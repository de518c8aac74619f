#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

namespace ossuvel {
namespace {

Grade grade_of(const ShaderChange& change) {
    switch (change.shader) {
        case Shader::sh_blackwhite: return {.saturation = 0};
        case Shader::sh_blackwhite2: return {.saturation = 0, .brightness = 0.7F};
        case Shader::saturation: return {.saturation = static_cast<float>(change.amount)};
        case Shader::none: break;
    }
    return {};
}

Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

Vec2 over(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}

Vec2 rounded(Vec2 point) {
    return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
}

Corners corners_of(const Rect& box) {
    return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

bool is_upright(const Corners& corners) {
    return corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
           corners[3].x == corners[0].x;
}

} // namespace

// From room points to the target's pixels, counted from its top-left corner.
class Projection {
public:
    Projection(const View& view, Vec2 target_size)
        : target_size_(target_size),
          port_(Rect::sized(rounded(times(view.port.top_left(), target_size)),
                            rounded(times(view.port.size(), target_size)))),
          camera_corner_(view.shown().top_left()),
          scale_(over(port_.size(), view.camera.size())) {}

    Vec2 pixel_of(Vec2 room_point) const {
        return port_.top_left() + times(room_point - camera_corner_, scale_);
    }
    Vec2 clip_point_of(Vec2 pixel) const { return times(over(pixel, target_size_), {2, -2}) + Vec2{-1, 1}; }

    // Whether a quad with these corners covers all of the port.
    bool covers_port(const Corners& corners) const {
        Corners pixels;
        std::ranges::transform(corners, pixels.begin(), [&](Vec2 point) { return pixel_of(point); });
        const auto [left, right] = std::minmax(pixels[0].x, pixels[2].x);
        const auto [top, bottom] = std::minmax(pixels[0].y, pixels[2].y);
        return is_upright(pixels) && left <= port_.left && top <= port_.top && right >= port_.right &&
               bottom >= port_.bottom;
    }
    // All that it depends on.
    std::array<double, 10> key() const {
        return {target_size_.x, target_size_.y,   port_.left,       port_.top, port_.right,
                port_.bottom,   camera_corner_.x, camera_corner_.y, scale_.x,  scale_.y};
    }

    // Into a picture of that part of the target.
    void clip_to_port(const PixelBox& part) const {
        glScissor(static_cast<GLint>(port_.left) - part.x,
                  part.y + part.height - static_cast<GLint>(port_.bottom),
                  static_cast<GLsizei>(port_.width()), static_cast<GLsizei>(port_.height()));
    }
    // Of an upright quad, with its corners on the nearest pixels, as a plain quad is drawn.
    std::optional<PixelBox> pixel_box_of(const Corners& corners) const {
        Corners pixels;
        std::ranges::transform(corners, pixels.begin(), [&](Vec2 point) { return rounded(pixel_of(point)); });
        if (!is_upright(pixels)) return std::nullopt;
        const auto [left, right] = std::minmax(pixels[0].x, pixels[2].x);
        const auto [top, bottom] = std::minmax(pixels[0].y, pixels[2].y);
        return PixelBox{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                        static_cast<int>(bottom - top)};
    }
    PixelBox port() const {
        return {static_cast<int>(port_.left), static_cast<int>(port_.top), static_cast<int>(port_.width()),
                static_cast<int>(port_.height())};
    }

private:
    Vec2 target_size_;
    Rect port_;
    Vec2 camera_corner_;
    Vec2 scale_;
};

namespace {

// The value at a place in a quad, which is given in shares of the quad's width and height.
template <class T, class Blend>
T between_corners(const std::array<T, 4>& corners, Vec2 share, Blend blend) {
    return blend(blend(corners[0], corners[1], share.x), blend(corners[3], corners[2], share.x), share.y);
}

Rgba vertex_color(const Quad& quad, Vec2 share) {
    const Gradient& colors = quad.colors;
    const Color color = between_corners<Color>(
        {colors.top_left, colors.top_right, colors.bottom_right, colors.bottom_left}, share, mix);
    const auto faded = [&](int channel) { return static_cast<std::uint8_t>(channel * quad.alpha + 0.5); };
    return {faded(color.red), faded(color.green), faded(color.blue), faded(255)};
}

bool is_whole(double number) {
    return std::abs(number - std::round(number)) < 1e-6;
}

// Whether each of the quad's texels is a whole number of pixels wide and high.
bool fits_pixel_grid(const Corners& pixels, Vec2 texels) {
    const Vec2 texel_size = over(pixels[2] - pixels[0], texels);
    return is_upright(pixels) && is_whole(texel_size.x) && is_whole(texel_size.y);
}

// The part of its picture that a quad asks for, in the picture's pixels.
Rect wanted_part(const Quad& quad, const AtlasPicture& picture) {
    const auto* sprite = std::get_if<SpriteFill>(&quad.fill);
    return sprite ? sprite->part : Rect(0, 0, picture.width, picture.height);
}

Rect cut_to(const Rect& part, PixelBox box) {
    return {std::max<double>(part.left, box.x), std::max<double>(part.top, box.y),
            std::min<double>(part.right, box.x + box.width),
            std::min<double>(part.bottom, box.y + box.height)};
}

// A quad in the target's pixels, of which any part can be cut out.
class ProjectedQuad {
public:
    // A colour, if given, is the plain quad's own, multiplied by its opacity already.
    ProjectedQuad(const Quad& quad, const AtlasPicture& picture, const Projection& projection,
                  std::optional<Rgba> color = std::nullopt)
        : quad_(quad),
          picture_(picture),
          projection_(projection),
          wanted_(wanted_part(quad, picture)),
          color_(color) {
        std::ranges::transform(quad.corners, pixels_.begin(),
                               [&](Vec2 point) { return projection.pixel_of(point); });
        plain_ = std::holds_alternative<SolidFill>(quad.fill);
        on_grid_ = plain_ || fits_pixel_grid(pixels_, wanted_.size());
        if (on_grid_) std::ranges::transform(pixels_, pixels_.begin(), rounded);
        const Vec2 size = pixels_[2] - pixels_[0];
        pixels_per_texel_ = std::abs(size.x * size.y) / (wanted_.width() * wanted_.height());
    }

    // Adds as much of it as its picture has pixels for, tile by tile, but for its texels that lie wholly
    // within the boxes of pixels given, which opaque pieces drawn after it hide. Only upright pieces join
    // without cracks; tiles join anyhow, as their corners are the same points of the same quad.
    void add_to(QuadBatcher& batcher, Grade grade, std::span<const PixelBox> hidden = {}) const {
        const bool upright = is_upright(pixels_);
        const bool in_pieces = !picture_.pieces.empty() && upright;
        const Piece whole{picture_.visible, picture_.opaque};
        const auto pieces = in_pieces ? std::span(picture_.pieces) : std::span(&whole, 1);
        std::vector<Rect> texels_hidden;
        if (upright && on_grid_)
            for (const PixelBox& box : hidden)
                if (const Rect texels = texels_within(box); texels.width() > 0 && texels.height() > 0)
                    texels_hidden.push_back(texels);
        std::vector<Rect> parts;
        // The pieces overlap nowhere, so the ones that hide what is under them may all go first.
        for (const bool hiding : {true, false}) {
            for (const Piece& piece : pieces) {
                const Rect part = cut_to(wanted_, piece.box);
                if (part.width() <= 0 || part.height() <= 0 || hides_under(piece, part) != hiding) continue;
                parts.assign(1, part);
                for (const Rect& texels : texels_hidden) cut_out(parts, texels);
                for (const Rect& left : parts) {
                    for (const AtlasTile& tile : picture_.tiles) {
                        const Rect drawn = cut_to(left, tile.box);
                        if (drawn.width() <= 0 || drawn.height() <= 0) continue;
                        std::array<Vertex, 4> vertices;
                        std::ranges::transform(corners_of(drawn), vertices.begin(),
                                               [&](Vec2 texel) { return vertex_at(texel, tile); });
                        batcher.add({plain_ ? 0 : tile.texture, on_grid_, grade, !hiding}, vertices);
                    }
                }
            }
        }
    }

    // The boxes of pixels that its opaque pieces cover, large enough to hide what is under them, if it is
    // upright: a sprite on the pixel grid or a plain quad.
    void add_hiding_pieces(std::vector<PixelBox>& boxes) const {
        if (!is_upright(pixels_) || !on_grid_) return;
        const Piece whole{picture_.visible, picture_.opaque};
        const auto pieces = picture_.pieces.empty() ? std::span(&whole, 1) : std::span(picture_.pieces);
        for (const Piece& piece : pieces) {
            const Rect part = cut_to(wanted_, piece.box);
            if (part.width() <= 0 || part.height() <= 0 || !hides_under(piece, part)) continue;
            const Vec2 a = pixel_at(part.top_left()), b = pixel_at({part.right, part.bottom});
            const auto left = static_cast<int>(std::round(std::min(a.x, b.x)));
            const auto top = static_cast<int>(std::round(std::min(a.y, b.y)));
            boxes.push_back({left, top, static_cast<int>(std::round(std::max(a.x, b.x))) - left,
                             static_cast<int>(std::round(std::max(a.y, b.y))) - top});
        }
    }

private:
    Vec2 pixel_at(Vec2 texel) const {
        return between_corners(pixels_, over(texel - wanted_.top_left(), wanted_.size()), lerp);
    }

    // Of an upright quad on the pixel grid, the texels that lie wholly within the box of pixels: of a plain
    // one, the part of its texel.
    Rect texels_within(const PixelBox& box) const {
        const Vec2 scale =
            over(pixels_[2] - pixels_[0], wanted_.size()); // pixels a texel, mirrored if less than 0
        const auto texel_at = [&](double pixel, int axis) {
            return axis == 0 ? wanted_.left + (pixel - pixels_[0].x) / scale.x
                             : wanted_.top + (pixel - pixels_[0].y) / scale.y;
        };
        const auto [left, right] = std::minmax({texel_at(box.x, 0), texel_at(box.x + box.width, 0)});
        const auto [top, bottom] = std::minmax({texel_at(box.y, 1), texel_at(box.y + box.height, 1)});
        // Every texel of a plain quad is the same.
        if (plain_) return {left, top, right, bottom};
        constexpr double slack = 1e-6;
        return {std::ceil(left - slack), std::ceil(top - slack), std::floor(right + slack),
                std::floor(bottom + slack)};
    }

    // Leaves out of the parts what lies within the box, in at most four parts for each, and not at all
    // where there are many.
    static void cut_out(std::vector<Rect>& parts, const Rect& box) {
        constexpr std::size_t most_parts = 24;
        std::vector<Rect> left;
        for (const Rect& part : parts) {
            const Rect common = {std::max(part.left, box.left), std::max(part.top, box.top),
                                 std::min(part.right, box.right), std::min(part.bottom, box.bottom)};
            if (common.width() <= 0 || common.height() <= 0) {
                left.push_back(part);
                continue;
            }
            for (const Rect& band : {Rect{part.left, part.top, part.right, common.top},
                                     Rect{part.left, common.bottom, part.right, part.bottom},
                                     Rect{part.left, common.top, common.left, common.bottom},
                                     Rect{common.right, common.top, part.right, common.bottom}})
                if (band.width() > 0 && band.height() > 0) left.push_back(band);
        }
        if (left.size() <= most_parts) parts = std::move(left);
    }

    // Whether the piece covers what is under it wholly, and so needs no blending. A small one is left
    // blended, as it would cost a draw call of its own for little. Texels that are blended with their
    // neighbours off the pixel grid may take in those beyond the piece.
    bool hides_under(const Piece& piece, const Rect& drawn) const {
        constexpr double large_pixels = 64 * 64;
        return piece.opaque && on_grid_ && color_at({}).a == 255 &&
               drawn.width() * drawn.height() * pixels_per_texel_ >= large_pixels;
    }

    Vertex vertex_at(Vec2 texel, const AtlasTile& tile) const {
        const Vec2 share = over(texel - wanted_.top_left(), wanted_.size());
        const Vec2 at = projection_.clip_point_of(between_corners(pixels_, share, lerp));
        const Vec2 uv = texel + Vec2(tile.page_x - tile.box.x, tile.page_y - tile.box.y);
        return {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                static_cast<float>(uv.y), color_at(share),          tile.palette_base};
    }
    Rgba color_at(Vec2 share) const { return color_ ? *color_ : vertex_color(quad_, share); }

    const Quad& quad_;
    const AtlasPicture& picture_;
    const Projection& projection_;
    Rect wanted_;
    Corners pixels_;
    std::optional<Rgba> color_;
    bool plain_;
    bool on_grid_;
    double pixels_per_texel_;
};

// Plain quads of one colour that lie one on another over the same corners, such as the tints of several
// effects over the whole screen, as one quad: each pixel is then blended once instead of once for each.
class Wash {
public:
    static bool suits(const Quad& quad) {
        const Gradient& colors = quad.colors;
        return std::holds_alternative<SolidFill>(quad.fill) && colors.top_right == colors.top_left &&
               colors.bottom_right == colors.top_left && colors.bottom_left == colors.top_left;
    }

    bool takes(const Quad& quad) const { return first_ && suits(quad) && quad.corners == first_->corners; }

    // Over what it holds.
    void add(const Quad& quad) {
        if (!first_) first_ = &quad;
        const Color color = quad.colors.top_left;
        const std::array<double, 3> channels{color.red * 1.0, color.green * 1.0, color.blue * 1.0};
        for (std::size_t channel = 0; channel < 3; ++channel)
            color_[channel] = channels[channel] * quad.alpha + color_[channel] * (1 - quad.alpha);
        alpha_ = quad.alpha + alpha_ * (1 - quad.alpha);
    }

    // In bytes, multiplied by its opacity, as it is drawn.
    Rgba color() const {
        const auto byte = [](double value) { return static_cast<std::uint8_t>(value + 0.5); };
        return {byte(color_[0]), byte(color_[1]), byte(color_[2]), byte(alpha_ * 255)};
    }

    // Adds what it holds, but for what lies within the boxes of pixels given, and lets it begin again.
    void add_to(QuadBatcher& batcher, Grade grade, const AtlasPicture& white, const Projection& projection,
                std::span<const PixelBox> hidden = {}) {
        if (!first_) return;
        ProjectedQuad(*first_, white, projection, color()).add_to(batcher, grade, hidden);
        *this = {};
    }
    const Quad* first() const { return first_; }

private:
    const Quad* first_ = nullptr;
    std::array<double, 3> color_{}; // multiplied by its opacity
    double alpha_ = 0;
};

void turn_upside_down(Image& image) {
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width, &image.at(0, bottom));
}

// As the entry is drawn through the projection.
EntryForm form_of(const DrawList::value_type& entry, const Projection& projection, Pictures& pictures) {
    EntryForm form{.entry = entry.index()};
    if (const auto* change = std::get_if<ShaderChange>(&entry)) {
        form.shader = change->shader;
        form.amount = change->amount;
        return form;
    }
    const Quad& quad = std::get<Quad>(entry);
    form.fill = quad.fill.index();
    Vec2 texels;
    if (const auto* sprite = std::get_if<SpriteFill>(&quad.fill)) {
        form.sprite = sprite->sprite;
        form.frame = sprite->frame;
        form.part = sprite->part;
        texels = sprite->part.size();
    } else if (const auto* glyph = std::get_if<GlyphFill>(&quad.fill)) {
        form.face = glyph->face;
        form.character = glyph->character;
        const AtlasPicture& picture = pictures.of(*glyph);
        texels = Vec2(picture.width, picture.height);
    }
    std::ranges::transform(quad.corners, form.pixels.begin(),
                           [&](Vec2 point) { return projection.pixel_of(point); });
    form.on_grid = std::holds_alternative<SolidFill>(quad.fill) || fits_pixel_grid(form.pixels, texels);
    if (form.on_grid) std::ranges::transform(form.pixels, form.pixels.begin(), rounded);
    const Gradient& colors = quad.colors;
    const std::array<Color, 4> corners{colors.top_left, colors.top_right, colors.bottom_right,
                                       colors.bottom_left};
    if (std::ranges::count(corners, corners[0]) == 4) {
        form.colors.fill(vertex_color(quad, {}));
        return form;
    }
    std::ranges::transform(corners, form.colors.begin(), [](Color color) {
        return Rgba{color.red, color.green, color.blue, 0};
    });
    form.alpha = quad.alpha;
    return form;
}

// Whether the entry is a plain opaque quad over all that is seen, which hides everything before it.
bool hides_all_before(const DrawList::value_type& entry, const Projection& projection) {
    const Quad* quad = std::get_if<Quad>(&entry);
    return quad && quad->alpha >= 1 && std::holds_alternative<SolidFill>(quad->fill) &&
           projection.covers_port(quad->corners);
}

// For each entry, the part of the port that no plain opaque bar drawn after it hides, such as the black bars
// across the top and the bottom of a catastrophe: a bar that runs from one edge of what is still seen to the
// other, along its top, bottom, left or right side, leaves it smaller for all that comes before it.
std::vector<PixelBox> unhidden_parts(std::span<const DrawList::value_type> entries,
                                     const Projection& projection) {
    std::vector<PixelBox> parts(entries.size());
    PixelBox seen = projection.port();
    for (std::size_t entry = entries.size(); entry-- > 0;) {
        parts[entry] = seen;
        const Quad* quad = std::get_if<Quad>(&entries[entry]);
        if (!quad || quad->alpha < 1 || !std::holds_alternative<SolidFill>(quad->fill) || seen.empty())
            continue;
        const std::optional<PixelBox> bar = projection.pixel_box_of(quad->corners);
        if (!bar || bar->empty()) continue;
        const int left = seen.x, top = seen.y, right = seen.x + seen.width, bottom = seen.y + seen.height;
        const int bar_right = bar->x + bar->width, bar_bottom = bar->y + bar->height;
        const bool across = bar->x <= left && bar_right >= right,
                   down = bar->y <= top && bar_bottom >= bottom;
        int new_left = left, new_top = top, new_right = right, new_bottom = bottom;
        if (across && bar->y <= top)
            new_top = std::max(top, bar_bottom);
        else if (across && bar_bottom >= bottom)
            new_bottom = std::min(bottom, bar->y);
        else if (down && bar->x <= left)
            new_left = std::max(left, bar_right);
        else if (down && bar_right >= right)
            new_right = std::min(right, bar->x);
        seen = {new_left, new_top, std::max(0, new_right - new_left), std::max(0, new_bottom - new_top)};
    }
    return parts;
}

// The grade in force after those entries.
Grade grade_after(std::span<const DrawList::value_type> entries, Grade grade) {
    for (const auto& entry : entries)
        if (const auto* change = std::get_if<ShaderChange>(&entry)) grade = grade_of(*change);
    return grade;
}

// Whether two entries side by side are tints that a wash blends as one, which a layer must not part.
bool washed_together(std::span<const DrawList::value_type> entries, std::size_t second) {
    const Quad* before = std::get_if<Quad>(&entries[second - 1]);
    const Quad* after = std::get_if<Quad>(&entries[second]);
    return before && after && Wash::suits(*before) && Wash::suits(*after) &&
           before->corners == after->corners;
}

std::uint64_t mixed(std::uint64_t digest, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (digest ^ bits) * 0x100000001b3ULL + (digest >> 29);
}

// The same for forms that are the same, and seldom for others.
std::uint64_t digest_of(const EntryForm& form) {
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    for (const double value :
         {static_cast<double>(form.entry), static_cast<double>(form.fill),
          static_cast<double>(form.sprite ? form.sprite->index : -1), static_cast<double>(form.frame),
          form.part.left, form.part.top, static_cast<double>(form.character), static_cast<double>(form.face),
          static_cast<double>(form.shader), form.amount, form.alpha, static_cast<double>(form.on_grid)})
        digest = mixed(digest, value);
    for (const Vec2 corner : form.pixels) digest = mixed(mixed(digest, corner.x), corner.y);
    for (const Rgba color : form.colors)
        digest = mixed(digest, static_cast<double>(color.r | color.g << 8 | color.b << 16 | color.a << 24));
    return digest;
}

PixelBox common_part(const PixelBox& a, const PixelBox& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width),
              bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

double area_of(const PixelBox& box) {
    return static_cast<double>(box.width) * box.height;
}

PixelBox union_of(const PixelBox& a, const PixelBox& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

// The pixels that an entry may touch, with one more all round for those that share a texel's blend.
PixelBox box_of(const EntryForm& form, const Projection& projection) {
    if (!form.is_quad()) return {};
    const auto [left, right] = std::ranges::minmax(form.pixels, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(form.pixels, {}, &Vec2::y);
    const auto x = static_cast<int>(std::floor(left.x)) - 1, y = static_cast<int>(std::floor(top.y)) - 1;
    const PixelBox around{x, y, static_cast<int>(std::ceil(right.x)) + 1 - x,
                          static_cast<int>(std::ceil(bottom.y)) + 1 - y};
    return common_part(around, projection.port());
}

// The parts of a picture that are drawn: its pieces, or its visible part whole where it is not cut up.
std::span<const Piece> shown_parts(const AtlasPicture& picture, Piece& whole) {
    if (!picture.pieces.empty()) return picture.pieces;
    whole = {picture.visible, picture.opaque};
    return {&whole, 1};
}

// Of an entry that has turned to the next or the last frame of its sprite where it stood, as an animation
// does, the boxes of pixels that may change, which are only those where the two frames differ, within what
// either of them shows: a figure that waves an arm in a large picture of mostly empty texels changes only
// round the arm. Nothing for another change.
std::optional<std::vector<PixelBox>> turned_parts(const EntryForm& before, const EntryForm& now,
                                                  const Projection& projection, Pictures& pictures) {
    if (!now.sprite || before.frame == now.frame || !is_upright(now.pixels)) return std::nullopt;
    EntryForm turned = before;
    turned.frame = now.frame;
    if (turned != now) return std::nullopt;
    const std::optional<PixelBox> difference = pictures.difference(*now.sprite, before.frame, now.frame);
    if (!difference) return std::nullopt;
    const Rect& part = now.part;
    const Rect changed = cut_to(part, *difference);
    std::vector<PixelBox> boxes;
    if (changed.width() <= 0 || changed.height() <= 0) return boxes;
    const Vec2 scale = over(now.pixels[2] - now.pixels[0], part.size());
    for (const int frame : {before.frame, now.frame}) {
        Piece whole;
        for (const Piece& piece : shown_parts(pictures.of(SpriteFill{now.sprite, frame, part}), whole)) {
            const Rect drawn = cut_to(changed, piece.box);
            if (drawn.width() <= 0 || drawn.height() <= 0) continue;
            const Vec2 a = now.pixels[0] + times(drawn.top_left() - part.top_left(), scale);
            const Vec2 b = now.pixels[0] + times(Vec2(drawn.right, drawn.bottom) - part.top_left(), scale);
            const auto x = static_cast<int>(std::floor(std::min(a.x, b.x))) - 1,
                       y = static_cast<int>(std::floor(std::min(a.y, b.y))) - 1;
            const PixelBox around{x, y, static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1 - x,
                                  static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1 - y};
            if (const PixelBox box = common_part(around, projection.port()); !box.empty())
                boxes.push_back(box);
        }
    }
    return boxes;
}

} // namespace

std::vector<Renderer::Hider> Renderer::hiders_in(std::span<const Entry> drawn, const Projection& projection) {
    // Each costs every quad before it that reaches into it a look, and cuts it into more.
    constexpr std::size_t most_hiders = 16;
    constexpr int fewest_pixels = 64 * 64;
    std::vector<Hider> hiders;
    std::vector<PixelBox> boxes;
    auto layer = layers_.begin();
    for (std::size_t entry = 0; entry < drawn.size(); ++entry) {
        while (layer != layers_.end() && layer->first + layer->length <= entry) ++layer;
        if (layer != layers_.end() && layer->first <= entry) continue;
        const Quad* quad = std::get_if<Quad>(&drawn[entry]);
        if (!quad || quad->alpha < 1) continue;
        const std::optional<PixelBox> box = projection.pixel_box_of(quad->corners);
        if (!box || box->width * box->height < fewest_pixels) continue;
        const auto picture_of = [&](const auto& fill) { return &pictures_.of(fill); };
        boxes.clear();
        ProjectedQuad(*quad, *std::visit(picture_of, quad->fill), projection).add_hiding_pieces(boxes);
        // A picture's pieces are bands of rows: those one under another as wide as each other hide as one.
        const std::size_t first_of_entry = hiders.size();
        for (const PixelBox& piece : boxes) {
            const PixelBox seen = common_part(piece, projection.port());
            if (seen.empty()) continue;
            const auto above = std::find_if(hiders.begin() + static_cast<std::ptrdiff_t>(first_of_entry),
                                            hiders.end(), [&](const Hider& hider) {
                                                return hider.box.x == seen.x &&
                                                       hider.box.width == seen.width &&
                                                       hider.box.y + hider.box.height == seen.y;
                                            });
            if (above != hiders.end())
                above->box.height += seen.height;
            else
                hiders.push_back({entry, seen});
        }
    }
    // What the first entry hides is nothing.
    std::erase_if(hiders, [](const Hider& hider) { return hider.entry == 0; });
    if (hiders.size() > most_hiders) {
        std::ranges::nth_element(hiders, hiders.begin() + most_hiders, std::greater{},
                                 [](const Hider& hider) { return area_of(hider.box); });
        hiders.resize(most_hiders);
        std::ranges::sort(hiders, {}, &Hider::entry);
    }
    return hiders;
}

Grade Renderer::add(std::span<const Entry> entries, Grade grade, const Projection& projection,
                    std::span<const PixelBox> unhidden, Vec2 size, std::size_t first,
                    std::span<const Hider> hiders) {
    // Of the hiders after the entry of that number, those that reach into the quad.
    std::vector<PixelBox> hidden;
    const auto hidden_under = [&](std::size_t number, const Quad& quad) -> std::span<const PixelBox> {
        hidden.clear();
        const auto after = std::ranges::upper_bound(hiders, first + number, {}, &Hider::entry);
        if (after == hiders.end()) return hidden;
        const std::optional<PixelBox> box = projection.pixel_box_of(quad.corners);
        for (const Hider& hider : std::span(after, hiders.end()))
            if (box && !common_part(*box, hider.box).empty()) hidden.push_back(hider.box);
        return hidden;
    };
    Wash wash;
    const AtlasPicture& white = pictures_.of(SolidFill{});
    std::size_t washed_last = 0;
    const auto add_wash = [&] {
        if (wash.first())
            wash.add_to(batcher_, grade, white, projection, hidden_under(washed_last, *wash.first()));
    };
    // Entries are drawn within what the last of them leaves unhidden: a wash's last tint may be a bar.
    const auto clip_to = [&](std::size_t number) {
        if (!unhidden.empty()) batcher_.clip_to(unhidden[number], size);
    };
    for (std::size_t number = 0; number < entries.size(); ++number) {
        const Entry& entry = entries[number];
        const Quad* quad = std::get_if<Quad>(&entry);
        if (quad && wash.takes(*quad)) {
            wash.add(*quad);
            washed_last = number;
            continue;
        }
        clip_to(washed_last);
        add_wash();
        clip_to(number);
        if (quad && Wash::suits(*quad)) {
            wash.add(*quad);
            washed_last = number;
        } else if (quad) {
            const auto picture_of = [&](const auto& fill) { return &pictures_.of(fill); };
            ProjectedQuad(*quad, *std::visit(picture_of, quad->fill), projection)
                .add_to(batcher_, grade, hidden_under(number, *quad));
        } else {
            grade = grade_of(std::get<ShaderChange>(entry));
        }
    }
    if (!entries.empty()) clip_to(washed_last);
    add_wash();
    return grade;
}

// An entry that has come, gone or changed is drawn again, and what it covered and covers; one that only
// turned to the next frame of its animation, where the frames differ. A shader change that has come or gone
// changes all after it, which may be anywhere.
void Renderer::note_changes(const std::vector<EntryForm>& seen, const std::vector<std::ptrdiff_t>& places,
                            const std::vector<PixelBox>& boxes, const Projection& projection) {
    changes_.clear();
    std::vector<bool> still(previous_.size());
    for (const std::ptrdiff_t place : places)
        if (place >= 0) still[static_cast<std::size_t>(place)] = true;
    std::size_t next = 0; // of the last picture's entries, the one after the last that this one's follow
    for (std::size_t entry = 0; entry < seen.size(); ++entry) {
        if (places[entry] >= 0) {
            next = static_cast<std::size_t>(places[entry]) + 1;
            continue;
        }
        if (!seen[entry].is_quad()) {
            changed_everywhere_ = true;
            continue;
        }
        // One that stands in the place of an entry that has gone may be that entry, turned to another frame.
        if (next < previous_.size() && !still[next]) {
            const std::optional<std::vector<PixelBox>> parts =
                turned_parts(previous_[next], seen[entry], projection, pictures_);
            still[next++] = parts.has_value();
            if (parts) {
                for (const PixelBox& part : *parts) add_change(part);
                continue;
            }
        }
        add_change(boxes[entry]);
    }
    for (std::size_t place = 0; place < previous_.size(); ++place) {
        if (still[place]) continue;
        if (!previous_[place].is_quad())
            changed_everywhere_ = true;
        else
            add_change(boxes_[place]);
    }
}

// Boxes that lie close are drawn as one, and a few at most, as each draws the whole list again through its
// scissor. Those that overlap only a little are drawn apart, each whole, rather than as one box over both.
void Renderer::add_change(PixelBox box) {
    constexpr std::size_t most_boxes = 48;
    constexpr double worth_apart = 32 * 32; // pixels that drawing two boxes rather than one must save
    if (box.empty() || changed_everywhere_) return;
    const auto merge_cost = [](const PixelBox& a, const PixelBox& b) {
        return area_of(union_of(a, b)) - area_of(a) - area_of(b) + area_of(common_part(a, b));
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (auto other = changes_.begin(); other != changes_.end(); ++other) {
            if (merge_cost(*other, box) > worth_apart) continue;
            box = union_of(*other, box);
            changes_.erase(other);
            merged = true;
            break;
        }
    }
    if (changes_.size() < most_boxes) return changes_.push_back(box);
    // One more is joined with the box that it costs least to join, as a busy frame may bring many.
    const auto nearest =
        std::ranges::min_element(changes_, {}, [&](const PixelBox& other) { return merge_cost(other, box); });
    const PixelBox joined = union_of(*nearest, box);
    changes_.erase(nearest);
    add_change(joined);
}

std::size_t Renderer::kept() const {
    std::size_t entries = 0;
    for (const Layer& layer : layers_) entries += layer.length;
    return entries;
}

// Entries keep their order from one picture to the next, but some come and go among them, such as sparks
// and flies, so each is looked for further on where it is not next.
std::vector<std::ptrdiff_t> Renderer::match_previous(const std::vector<EntryForm>& seen,
                                                     const std::vector<std::uint64_t>& digests) const {
    std::vector<std::ptrdiff_t> places(seen.size(), -1);
    std::size_t next = 0;
    for (std::size_t entry = 0; entry < seen.size() && next < previous_.size(); ++entry) {
        for (std::size_t place = next; place < previous_.size(); ++place) {
            if (digests_[place] != digests[entry] || seen[entry] != previous_[place]) continue;
            places[entry] = static_cast<std::ptrdiff_t>(place);
            next = place + 1;
            break;
        }
    }
    return places;
}

// A layer is given up as soon as one of its entries changes, or another comes between them. The runs that
// have stayed the same for some frames and are not yet laid are tried, one a frame, and a run that would
// save little is not drawn into a layer, nor tried again until it changes.
void Renderer::follow_layers(std::span<const Entry> seen, Grade grade, const Projection& projection,
                             Vec2 size) {
    changed_everywhere_ = !keeping_ || projection.key() != previous_place_ || grade != previous_grade_;
    if (changed_everywhere_) {
        previous_.clear();
        digests_.clear();
        layers_.clear();
        declined_.clear();
    }
    std::vector<EntryForm> forms(seen.size());
    std::ranges::transform(seen, forms.begin(),
                           [&](const Entry& entry) { return form_of(entry, projection, pictures_); });
    // Tints that a wash blends as one are drawn in the bytes of the colour that it blends them to.
    for (std::size_t first = 0; first < seen.size();) {
        std::size_t end = first + 1;
        while (end < seen.size() && washed_together(seen, end)) ++end;
        if (end - first > 1) {
            Wash wash;
            for (std::size_t entry = first; entry < end; ++entry) wash.add(std::get<Quad>(seen[entry]));
            for (std::size_t entry = first; entry < end; ++entry) forms[entry].colors.fill(wash.color());
        }
        first = end;
    }
    std::vector<std::uint64_t> digests(seen.size());
    std::ranges::transform(forms, digests.begin(), digest_of);
    const std::vector<std::ptrdiff_t> places = match_previous(forms, digests);
    std::vector<PixelBox> boxes(seen.size());
    std::ranges::transform(forms, boxes.begin(),
                           [&](const EntryForm& form) { return box_of(form, projection); });
    note_changes(forms, places, boxes, projection);
    std::vector<int> same(seen.size()), joined(seen.size());
    for (std::size_t entry = 0; entry < seen.size(); ++entry) {
        const std::ptrdiff_t place = places[entry];
        if (place < 0) continue;
        same[entry] = frames_same_[static_cast<std::size_t>(place)] + 1;
        if (entry > 0 && places[entry - 1] == place - 1)
            joined[entry] = frames_joined_[static_cast<std::size_t>(place)] + 1;
    }
    std::vector<Grade> grades(seen.size() + 1, grade); // in force before each entry, and after the last
    for (std::size_t entry = 0; entry < seen.size(); ++entry)
        grades[entry + 1] = grade_after(seen.subspan(entry, 1), grades[entry]);

    // Where a run kept is in this picture, if all of it is still in it, its entries one after another.
    const auto moved = [&](Run& run) {
        const auto start = std::ranges::find(places, static_cast<std::ptrdiff_t>(run.first));
        if (start == places.end()) return false;
        const auto first = static_cast<std::size_t>(start - places.begin());
        if (first + run.length > seen.size()) return false;
        for (std::size_t entry = first + 1; entry < first + run.length; ++entry)
            if (places[entry] != places[entry - 1] + 1) return false;
        run.first = first;
        return true;
    };
    std::erase_if(layers_, [&](Layer& layer) {
        Run run{layer.first, layer.length};
        if (!moved(run) || grades[run.first] != layer.grade_before || (layer.opaque && run.first != 0))
            return true;
        layer.first = run.first;
        return false;
    });
    std::erase_if(declined_, [&](Run& run) { return !moved(run); });

    digests_ = std::move(digests);
    previous_ = std::move(forms);
    boxes_ = std::move(boxes);
    frames_same_ = std::move(same);
    frames_joined_ = std::move(joined);
    previous_place_ = projection.key();
    previous_grade_ = grade;

    // The runs settled, less the tints at their ends that a wash would blend with those beyond them.
    constexpr std::size_t fewest_entries = 3;
    for (std::size_t first = 0; first < seen.size();) {
        if (frames_same_[first] < frames_to_settle) {
            ++first;
            continue;
        }
        std::size_t end = first + 1;
        while (end < seen.size() && frames_same_[end] >= frames_to_settle &&
               frames_joined_[end] >= frames_to_settle)
            ++end;
        Run run{first, end - first};
        first = end;
        while (run.length > 0 && run.first > 0 && washed_together(seen, run.first)) {
            ++run.first;
            --run.length;
        }
        while (run.length > 0 && run.first + run.length < seen.size() &&
               washed_together(seen, run.first + run.length))
            --run.length;
        const auto inside = [&](const Layer& layer) {
            return layer.first >= run.first && layer.first + layer.length <= run.first + run.length;
        };
        const auto holding = static_cast<std::size_t>(std::ranges::count_if(layers_, inside));
        const bool laid = std::ranges::any_of(layers_, [&](const Layer& layer) {
            return layer.first == run.first && layer.length == run.length;
        });
        if (run.length < fewest_entries || laid || std::ranges::find(declined_, run) != declined_.end() ||
            layers_.size() - holding >= most_layers)
            continue;
        draw_layer(seen, run, grades, projection, size);
        return;
    }
}

void Renderer::draw_layer(std::span<const Entry> seen, Run run, const std::vector<Grade>& grades,
                          const Projection& projection, Vec2 size) {
    Layer layer{.first = run.first,
                .length = run.length,
                .grade_before = grades[run.first],
                .grade_after = grades[run.first + run.length],
                .opaque = run.first == 0};
    add(seen.subspan(run.first, run.length), layer.grade_before, projection, {}, size);
    const PixelBox whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    layer.box = layer.opaque ? whole : common_part(batcher_.pending_box(size), projection.port());
    // It saves a quarter of the pixels that it is laid on, a fifth of what its quads would fill and a
    // thirty-second of the picture, or it is not worth the copy.
    const double filled = batcher_.pending(size).pixels_filled(), laid = area_of(layer.box);
    if (layer.box.empty() || filled - laid < std::max({0.25 * laid, 0.2 * filled, area_of(whole) / 32})) {
        declined_.push_back(run);
        return batcher_.discard();
    }
    GLint shown = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &shown);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.target.name());
    glBindTexture(GL_TEXTURE_2D, layer.texture.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, layer.box.width, layer.box.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture.name(), 0);
    // Each pixel of the target falls where it lies in the box.
    glViewport(-layer.box.x, layer.box.y + layer.box.height - static_cast<GLint>(size.y),
               static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(0, 0, 0, layer.opaque ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    projection.clip_to_port(layer.box);
    batcher_.flush(pictures_.palette(), size);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
    // It holds the layers within it from now on.
    std::erase_if(layers_, [&](const Layer& other) {
        return other.first >= run.first && other.first + other.length <= run.first + run.length;
    });
    const auto after =
        std::ranges::find_if(layers_, [&](const Layer& other) { return other.first > run.first; });
    layers_.insert(after, std::move(layer));
}

// Its texels, each onto the pixel at the same place.
void Renderer::lay(const Layer& layer, Vec2 size) {
    const PixelBox& box = layer.box;
    std::array<Vertex, 4> corners;
    std::ranges::transform(corners_of(Rect(box.x, box.y, box.x + box.width, box.y + box.height)),
                           corners.begin(), [&](Vec2 pixel) {
                               const Vec2 at = times(over(pixel, size), {2, -2}) + Vec2{-1, 1};
                               return Vertex{static_cast<float>(at.x), static_cast<float>(at.y),
                                             static_cast<float>((pixel.x - box.x) / box.width),
                                             static_cast<float>((box.y + box.height - pixel.y) / box.height)};
                           });
    batcher_.add({.texture = layer.texture.name(), .blended = !layer.opaque, .copied = true}, corners);
}

void Renderer::begin_picture(const Projection& projection, Vec2 size) {
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    projection.clip_to_port({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
}

void Renderer::draw(const DrawList& list, const View& view, Vec2 size, bool onto_last) {
    pictures_.read_first(list);
    const Projection projection(view, size);
    // Nothing that an opaque quad over the whole picture hides is drawn.
    const auto hiding = std::find_if(list.rbegin(), list.rend(),
                                     [&](const Entry& entry) { return hides_all_before(entry, projection); });
    const auto first_seen = static_cast<std::size_t>(hiding == list.rend() ? 0 : list.rend() - hiding - 1);
    const std::span<const Entry> seen = std::span(list).subspan(first_seen);
    Grade grade = grade_after(std::span(list).first(first_seen), {});

    follow_layers(seen, grade, projection, size);
    const std::vector<PixelBox> unhidden = unhidden_parts(seen, projection);
    const auto unhidden_from = [&](std::size_t first, std::size_t count) {
        return std::span(unhidden).subspan(first, count);
    };
    const std::vector<Hider> hiders = keeping_ ? hiders_in(seen, projection) : std::vector<Hider>{};
    std::size_t next = 0;
    for (const Layer& layer : layers_) {
        add(seen.subspan(next, layer.first - next), grade, projection,
            unhidden_from(next, layer.first - next), size, next, hiders);
        // Its last entry is the one whose pixels the fewest hide.
        batcher_.clip_to(unhidden[layer.first + layer.length - 1], size);
        lay(layer, size);
        grade = layer.grade_after;
        next = layer.first + layer.length;
    }
    add(seen.subspan(next), grade, projection, unhidden_from(next, seen.size() - next), size, next, hiders);
    // Over the last picture only what changed is drawn again, unless that is most of it, which is drawn
    // whole in fewer calls.
    const bool whole = !onto_last || !last_drawn_ || size != last_size_ || changed_everywhere_ ||
                       batcher_.pending_within(size, changes_).pixels_filled() >
                           0.8 * batcher_.pending(size).pixels_filled();
    last_drawn_ = true;
    last_size_ = size;
    if (whole) {
        changed_.reset();
        begin_picture(projection, size);
        cost_ = batcher_.flush(pictures_.palette(), size);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    changed_ = changes_;
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    cost_ = batcher_.flush_within(pictures_.palette(), size, changes_);
}

namespace {

// Every material, those that the logo draws with first, and those of the pages of two bytes a texel once
// the first of them is made, which the title's backdrop lies on.
std::vector<Material> materials_to_warm_up(GLuint page, GLuint wide_page, GLuint colors) {
    std::vector<Material> materials;
    for (const Grade grade : {Grade{}, Grade{.saturation = 0}})
        for (const bool blended : {true, false})
            for (const Material material :
                 {Material{page, true, grade, blended}, Material{page, false, grade, blended},
                  Material{0, true, grade, blended}})
                materials.push_back(material);
    materials.push_back({.texture = colors, .blended = false, .copied = true});
    if (wide_page != 0)
        for (const bool blended : {true, false})
            materials.push_back({.texture = wide_page, .blended = blended});
    return materials;
}

} // namespace

bool Renderer::warm_up(Vec2 size, std::size_t count) {
    const std::vector<Material> materials =
        materials_to_warm_up(pictures_.first_page(), pictures_.first_wide_page(), pictures_.palette());
    for (; count > 0 && warmed_up_ < materials.size(); --count)
        batcher_.add(materials[warmed_up_++], {{{-1, -1}, {-0.99F, -1}, {-0.99F, -0.99F}, {-1, -0.99F}}});
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    batcher_.flush(pictures_.palette(), size);
    last_drawn_ = false; // its quads lie on the last picture
    return warmed_up_ < materials.size();
}

Image Renderer::capture(const DrawList& list, const View& view, Vec2 size) {
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    const GlRenderbuffer storage;
    glBindRenderbuffer(GL_RENDERBUFFER, storage.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, image.width, image.height);
    const GlFramebuffer target; // deleting it binds the window again
    glBindFramebuffer(GL_FRAMEBUFFER, target.name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage.name());

    draw(list, view, size);
    last_drawn_ = false; // the target is another
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    turn_upside_down(image);
    return image;
}

} // namespace ossuvel
