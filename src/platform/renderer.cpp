#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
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

    void clip_to_port() const {
        glScissor(static_cast<GLint>(port_.left), static_cast<GLint>(target_size_.y - port_.bottom),
                  static_cast<GLsizei>(port_.width()), static_cast<GLsizei>(port_.height()));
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

    // Adds as much of it as its picture has pixels for. Only upright pieces join without cracks.
    void add_to(QuadBatcher& batcher, Grade grade) const {
        const bool in_pieces = !picture_.pieces.empty() && is_upright(pixels_);
        const Piece whole{picture_.visible, picture_.opaque};
        const auto pieces = in_pieces ? std::span(picture_.pieces) : std::span(&whole, 1);
        // The pieces overlap nowhere, so the ones that hide what is under them may all go first.
        for (const bool hiding : {true, false}) {
            for (const Piece& piece : pieces) {
                const Rect drawn = cut_to(wanted_, piece.box);
                if (drawn.width() <= 0 || drawn.height() <= 0 || hides_under(piece, drawn) != hiding)
                    continue;
                std::array<Vertex, 4> vertices;
                std::ranges::transform(corners_of(drawn), vertices.begin(),
                                       [&](Vec2 texel) { return vertex_at(texel); });
                batcher.add({plain_ ? 0 : picture_.texture, on_grid_, grade, !hiding}, vertices);
            }
        }
    }

private:
    // Whether the piece covers what is under it wholly, and so needs no blending. A small one is left
    // blended, as it would cost a draw call of its own for little. Texels that are blended with their
    // neighbours off the pixel grid may take in those beyond the piece.
    bool hides_under(const Piece& piece, const Rect& drawn) const {
        constexpr double large_pixels = 64 * 64;
        return piece.opaque && on_grid_ && color_at({}).a == 255 &&
               drawn.width() * drawn.height() * pixels_per_texel_ >= large_pixels;
    }

    Vertex vertex_at(Vec2 texel) const {
        const Vec2 share = over(texel - wanted_.top_left(), wanted_.size());
        const Vec2 at = projection_.clip_point_of(between_corners(pixels_, share, lerp));
        const Vec2 to_page(picture_.page_x - picture_.visible.x, picture_.page_y - picture_.visible.y);
        const Vec2 uv = (texel + to_page) * (1.0 / picture_.page_size);
        return {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                static_cast<float>(uv.y), color_at(share)};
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

    // Adds what it holds, and lets it begin again.
    void add_to(QuadBatcher& batcher, Grade grade, const AtlasPicture& white, const Projection& projection) {
        if (!first_) return;
        const auto byte = [](double value) { return static_cast<std::uint8_t>(value + 0.5); };
        const Rgba color{byte(color_[0]), byte(color_[1]), byte(color_[2]), byte(alpha_ * 255)};
        ProjectedQuad(*first_, white, projection, color).add_to(batcher, grade);
        *this = {};
    }

private:
    const Quad* first_ = nullptr;
    std::array<double, 3> color_{}; // multiplied by its opacity
    double alpha_ = 0;
};

void turn_upside_down(Image& image) {
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width, &image.at(0, bottom));
}

bool same_fill(const Quad& a, const Quad& b) {
    if (a.fill.index() != b.fill.index()) return false;
    if (const auto* sprite = std::get_if<SpriteFill>(&a.fill)) {
        const auto& other = std::get<SpriteFill>(b.fill);
        return sprite->sprite == other.sprite && sprite->frame == other.frame && sprite->part == other.part;
    }
    if (const auto* glyph = std::get_if<GlyphFill>(&a.fill)) {
        const auto& other = std::get<GlyphFill>(b.fill);
        return glyph->face == other.face && glyph->character == other.character;
    }
    return true;
}

bool same_entry(const DrawList::value_type& a, const DrawList::value_type& b) {
    if (a.index() != b.index()) return false;
    if (const auto* change = std::get_if<ShaderChange>(&a)) {
        const auto& other = std::get<ShaderChange>(b);
        return change->shader == other.shader && change->amount == other.amount;
    }
    const auto &quad = std::get<Quad>(a), &other = std::get<Quad>(b);
    const Gradient &colors = quad.colors, &others = other.colors;
    return quad.corners == other.corners && quad.alpha == other.alpha && colors.top_left == others.top_left &&
           colors.top_right == others.top_right && colors.bottom_right == others.bottom_right &&
           colors.bottom_left == others.bottom_left && same_fill(quad, other);
}

// Whether the entry is a plain opaque quad over all that is seen, which hides everything before it.
bool hides_all_before(const DrawList::value_type& entry, const Projection& projection) {
    const Quad* quad = std::get_if<Quad>(&entry);
    return quad && quad->alpha >= 1 && std::holds_alternative<SolidFill>(quad->fill) &&
           projection.covers_port(quad->corners);
}

// The grade in force after those entries.
Grade grade_after(std::span<const DrawList::value_type> entries, Grade grade) {
    for (const auto& entry : entries)
        if (const auto* change = std::get_if<ShaderChange>(&entry)) grade = grade_of(*change);
    return grade;
}

// Where a picture may be cut in two without changing a pixel: never within tints that a wash blends as one.
std::size_t clean_cut(std::span<const DrawList::value_type> entries, std::size_t cut) {
    const auto washed_together = [&](std::size_t at) {
        const Quad* before = std::get_if<Quad>(&entries[at - 1]);
        const Quad* after = std::get_if<Quad>(&entries[at]);
        return before && after && Wash::suits(*before) && Wash::suits(*after) &&
               before->corners == after->corners;
    };
    while (cut > 0 && cut < entries.size() && washed_together(cut)) --cut;
    return cut;
}

} // namespace

Grade Renderer::add(std::span<const Entry> entries, Grade grade, const Projection& projection) {
    Wash wash;
    const AtlasPicture& white = pictures_.of(SolidFill{});
    for (const auto& entry : entries) {
        const Quad* quad = std::get_if<Quad>(&entry);
        if (quad && wash.takes(*quad)) {
            wash.add(*quad);
            continue;
        }
        wash.add_to(batcher_, grade, white, projection);
        if (quad && Wash::suits(*quad)) {
            wash.add(*quad);
        } else if (quad) {
            const auto picture_of = [&](const auto& fill) { return &pictures_.of(fill); };
            ProjectedQuad(*quad, *std::visit(picture_of, quad->fill), projection).add_to(batcher_, grade);
        } else {
            grade = grade_of(std::get<ShaderChange>(entry));
        }
    }
    wash.add_to(batcher_, grade, white, projection);
    return grade;
}

// The backdrop is the longest run at the start of the picture that has stayed the same for some frames, and
// it is given up as soon as one of its entries changes. A run that would save little is not drawn into it,
// nor tried again until it changes.
void Renderer::follow_backdrop(std::span<const Entry> seen, Grade grade, const Projection& projection,
                               Vec2 size) {
    if (!keeping_ || projection.key() != previous_place_ || grade != previous_grade_) {
        previous_.clear();
        backdrop_.length = 0;
    }
    std::size_t common = 0;
    while (common < std::min(seen.size(), previous_.size()) && same_entry(seen[common], previous_[common]))
        ++common;
    frames_same_.resize(seen.size());
    for (std::size_t entry = 0; entry < seen.size(); ++entry)
        frames_same_[entry] = entry < common ? frames_same_[entry] + 1 : 0;
    if (backdrop_.length > common) backdrop_.length = 0;
    if (declined_ > common) declined_ = 0;
    previous_.assign(seen.begin(), seen.end());
    previous_place_ = projection.key();
    previous_grade_ = grade;

    constexpr std::size_t fewest_entries = 3;
    const auto settled = static_cast<std::size_t>(std::ranges::count_if(
        frames_same_, [](int frames) { return frames >= frames_to_settle; })); // they only fall along it
    const std::size_t cut = clean_cut(seen, settled);
    if (cut >= fewest_entries && cut > backdrop_.length && cut != declined_)
        draw_backdrop(seen.first(cut), grade, projection, size);
}

void Renderer::draw_backdrop(std::span<const Entry> entries, Grade grade, const Projection& projection,
                             Vec2 size) {
    backdrop_.grade_after = add(entries, grade, projection);
    // It saves a quarter of the picture's pixels, and a fifth of what its quads would fill, or it is not
    // worth the copy.
    const double filled = batcher_.pending(size).pixels_filled(), laid = size.x * size.y;
    if (filled - laid < std::max(0.25 * laid, 0.2 * filled)) {
        declined_ = entries.size();
        return batcher_.discard();
    }
    GLint shown = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &shown);
    glBindFramebuffer(GL_FRAMEBUFFER, backdrop_.target.name());
    if (size != backdrop_.size) {
        glBindTexture(GL_TEXTURE_2D, backdrop_.texture.name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y),
                     0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backdrop_.texture.name(),
                               0);
        backdrop_.size = size;
    }
    begin_picture(projection, size);
    batcher_.flush(pictures_.palette(), size);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
    backdrop_.length = entries.size();
}

void Renderer::begin_picture(const Projection& projection, Vec2 size) {
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    projection.clip_to_port();
}

void Renderer::draw(const DrawList& list, const View& view, Vec2 size) {
    pictures_.read_first(list);
    const Projection projection(view, size);
    // Nothing that an opaque quad over the whole picture hides is drawn.
    const auto hiding = std::find_if(list.rbegin(), list.rend(),
                                     [&](const Entry& entry) { return hides_all_before(entry, projection); });
    const auto first_seen = static_cast<std::size_t>(hiding == list.rend() ? 0 : list.rend() - hiding - 1);
    const std::span<const Entry> seen = std::span(list).subspan(first_seen);
    Grade grade = grade_after(std::span(list).first(first_seen), {});

    follow_backdrop(seen, grade, projection, size);
    begin_picture(projection, size);
    if (backdrop_.length) {
        // Its texels, each onto the pixel at the same place.
        std::array<Vertex, 4> corners;
        std::ranges::transform(corners_of(Rect(-1, -1, 1, 1)), corners.begin(), [](Vec2 at) {
            return Vertex{static_cast<float>(at.x), static_cast<float>(at.y)};
        });
        batcher_.add({.texture = backdrop_.texture.name(), .blended = false, .copied = true}, corners);
        grade = backdrop_.grade_after;
    }
    add(seen.subspan(backdrop_.length), grade, projection);
    cost_ = batcher_.flush(pictures_.palette(), size);
    glDisable(GL_SCISSOR_TEST);
}

namespace {

// Every material, those that the logo draws with first.
std::vector<Material> materials_to_warm_up(GLuint page, GLuint colors) {
    std::vector<Material> materials;
    for (const Grade grade : {Grade{}, Grade{.saturation = 0}})
        for (const bool blended : {true, false})
            for (const Material material :
                 {Material{page, true, grade, blended}, Material{page, false, grade, blended},
                  Material{0, true, grade, blended}})
                materials.push_back(material);
    materials.push_back({.texture = colors, .blended = false, .copied = true});
    return materials;
}

} // namespace

bool Renderer::warm_up(Vec2 size, std::size_t count) {
    const std::vector<Material> materials =
        materials_to_warm_up(pictures_.of(SolidFill{}).texture, pictures_.palette());
    for (; count > 0 && warmed_up_ < materials.size(); --count)
        batcher_.add(materials[warmed_up_++], {{{-1, -1}, {-0.99F, -1}, {-0.99F, -0.99F}, {-1, -0.99F}}});
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    batcher_.flush(pictures_.palette(), size);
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
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    turn_upside_down(image);
    return image;
}

} // namespace ossuvel
