#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

bool is_upright(const Corners& corners) {
    return corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
           corners[3].x == corners[0].x;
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

} // namespace

void Renderer::draw(const DrawList& list, const View& view, Vec2 size) {
    pictures_.read_first(list);
    const Projection projection(view, size);
    Grade grade;
    Wash wash;
    const AtlasPicture& white = pictures_.of(SolidFill{});
    for (const auto& entry : list) {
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

    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    projection.clip_to_port();
    cost_ = batcher_.flush(pictures_.palette(), size);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::warm_up(Vec2 size) {
    const GLuint page = pictures_.of(SolidFill{}).texture;
    for (const Grade grade : {Grade{}, Grade{.saturation = 0}})
        for (const bool blended : {true, false})
            for (const Material material :
                 {Material{page, true, grade, blended}, Material{page, false, grade, blended},
                  Material{0, true, grade, blended}})
                batcher_.add(material, {{{0, 0}, {0.1F, 0}, {0.1F, 0.1F}, {0, 0.1F}}});
    draw({}, View(), size);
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
