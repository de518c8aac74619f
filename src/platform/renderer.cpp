#include "platform/renderer.h"

#include <algorithm>
#include <cmath>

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

// Whether the quad is upright, and each of its texels a whole number of pixels wide and high.
bool fits_pixel_grid(const Corners& pixels, Vec2 texels) {
    const bool upright = pixels[0].y == pixels[1].y && pixels[1].x == pixels[2].x &&
                         pixels[2].y == pixels[3].y && pixels[3].x == pixels[0].x;
    const Vec2 texel_size = over(pixels[2] - pixels[0], texels);
    return upright && is_whole(texel_size.x) && is_whole(texel_size.y);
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

// Adds as much of the quad as its picture has pixels for.
void add_quad(QuadBatcher& batcher, const Quad& quad, const AtlasPicture& picture,
              const Projection& projection, Grade grade) {
    const Rect wanted = wanted_part(quad, picture);
    const Rect drawn = cut_to(wanted, picture.visible);
    if (drawn.width() <= 0 || drawn.height() <= 0) return;

    Corners pixels;
    std::ranges::transform(quad.corners, pixels.begin(),
                           [&](Vec2 point) { return projection.pixel_of(point); });
    const bool on_grid =
        std::holds_alternative<SolidFill>(quad.fill) || fits_pixel_grid(pixels, wanted.size());
    if (on_grid) std::ranges::transform(pixels, pixels.begin(), rounded);

    const Vec2 to_page(picture.page_x - picture.visible.x, picture.page_y - picture.visible.y);
    std::array<Vertex, 4> vertices;
    std::ranges::transform(corners_of(drawn), vertices.begin(), [&](Vec2 texel) {
        const Vec2 share = over(texel - wanted.top_left(), wanted.size());
        const Vec2 at = projection.clip_point_of(between_corners(pixels, share, lerp));
        const Vec2 uv = (texel + to_page) * (1.0 / picture.page_size);
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                      static_cast<float>(uv.y), vertex_color(quad, share)};
    });
    batcher.add({picture.texture, on_grid, grade}, vertices);
}

void turn_upside_down(Image& image) {
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width, &image.at(0, bottom));
}

} // namespace

void Renderer::draw(const DrawList& list, const View& view, Vec2 size) {
    const Projection projection(view, size);
    Grade grade;
    for (const auto& entry : list) {
        if (const Quad* quad = std::get_if<Quad>(&entry)) {
            const AtlasPicture picture =
                std::visit([&](const auto& fill) { return pictures_.of(fill); }, quad->fill);
            add_quad(batcher_, *quad, picture, projection, grade);
        } else {
            grade = grade_of(std::get<ShaderChange>(entry));
        }
    }

    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    projection.clip_to_port();
    batcher_.flush();
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::warm_up(Vec2 size) {
    const Quad speck{SolidFill{}, corners_of(Rect::around(View().camera.centre(), {4, 4})), colors::black, 1};
    draw({speck, ShaderChange{Shader::sh_blackwhite}, speck}, View(), size);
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
