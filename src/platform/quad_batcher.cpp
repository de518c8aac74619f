#include "platform/quad_batcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/platform_error.h"

namespace ossuvel {
namespace {

constexpr GLint page_unit = 0, palette_unit = 1;

constexpr const char* vertex_source = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 page_point;
layout(location = 2) in vec4 color;
layout(location = 3) in uint palette_base;
out vec2 uv;
out vec4 tint;
flat out uint base;
void main() {
    gl_Position = vec4(position, 0, 1);
    uv = page_point;
    tint = color;
    base = palette_base;
})";

// Each program adds its own page_color() and a main() to this.
constexpr const char* fragment_source = R"(#version 330 core
uniform usampler2DRect page; // of each texel, its colour's place among its picture's, found by its number
uniform sampler2D palette;   // the colours, multiplied by their alpha, 256 to a row
in vec2 uv;                  // on the page, in texels
in vec4 tint;
flat in uint base; // where the picture's colours begin on the palette
out vec4 pixel;
vec4 color_of(uint place) {
    uint number = base + place;
    return texelFetch(palette, ivec2(number & 255u, number >> 8), 0);
}
// A picture's border keeps the texel within the page.
vec4 color_at(ivec2 texel) { return color_of(texelFetch(page, texel).r); }
vec4 page_color();
)";

// Nearly every picture is drawn as it is, which saves the grade's sums on every pixel.
constexpr const char* ungraded_source = "void main() { pixel = page_color() * tint; }";

constexpr const char* graded_source = R"(uniform vec2 grade; // saturation, brightness
void main() {
    vec4 color = page_color() * tint;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    pixel = vec4(mix(vec3(grey), color.rgb, grade.x) * grade.y, color.a);
})";

// Sampling the texel under the point costs the driver less than fetching it by its number.
constexpr const char* on_grid_source = "vec4 page_color() { return color_of(texture(page, uv).r); }";

constexpr const char* plain_source = "vec4 page_color() { return vec4(1); }";

// Squeezes the blend of two texels into the one pixel that lies across their seam.
constexpr const char* off_grid_source = R"(vec4 page_color() {
    vec2 texel = uv;
    vec2 seam = floor(texel + 0.5);
    vec2 point = seam + clamp((texel - seam) / max(fwidth(texel), 1e-5), -0.5, 0.5) - 0.5;
    ivec2 corner = ivec2(floor(point));
    vec2 share = point - floor(point);
    return mix(mix(color_at(corner), color_at(corner + ivec2(1, 0)), share.x),
               mix(color_at(corner + ivec2(0, 1)), color_at(corner + ivec2(1, 1)), share.x), share.y);
})";

// Each pixel takes the texel under its centre.
constexpr const char* copy_fragment_source = R"(#version 330 core
uniform sampler2D page;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(page, uv); })";

GLuint linked_program(const std::vector<const char*>& vertex, const std::vector<const char*>& fragment) {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, const std::vector<const char*>& sources) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, vertex);
    attach(GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw PlatformError("no OpenGL 3.3: the graphics driver rejects the game's shaders");
    return program;
}

// Of the part of a quad that lies within the edges given, left, right, bottom and top, from -1 to 1 across
// the target. A quad that is not upright is taken whole.
double area_within(const std::array<Vertex, 4>& corners, const std::array<float, 4>& edges) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const bool upright = (corners[0].x == corners[3].x && corners[0].y == corners[1].y) ||
                         (corners[0].x == corners[1].x && corners[0].y == corners[3].y);
    if (!upright) {
        double twice = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vertex &a = corners[i], &b = corners[(i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        return std::abs(twice) / 2;
    }
    const double width = std::min(right, edges[1]) - std::max(left, edges[0]);
    const double height = std::min(top, edges[3]) - std::max(bottom, edges[2]);
    return width > 0 && height > 0 ? width * height : 0;
}

// Whether the corners, in the order drawn, make an upright quad: one whose edges run along the target's.
bool is_upright(const std::array<Vertex, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
           (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
}

// Whether its colours and texture points change evenly across it, so that each of its triangles draws the
// same at a place as the other would: then any upright part of it, given what it has at its own corners,
// draws what the whole quad drew there.
bool changes_evenly(const std::array<Vertex, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    const auto even = [&](auto of) { return of(a) + of(c) == of(b) + of(d); };
    return even([](const Vertex& at) { return at.u; }) && even([](const Vertex& at) { return at.v; }) &&
           even([](const Vertex& at) { return int{at.color.r}; }) &&
           even([](const Vertex& at) { return int{at.color.g}; }) &&
           even([](const Vertex& at) { return int{at.color.b}; }) &&
           even([](const Vertex& at) { return int{at.color.a}; }) && a.palette_base == b.palette_base &&
           b.palette_base == c.palette_base && c.palette_base == d.palette_base;
}

// Of an upright quad that changes evenly, the part within the edges, left, right, bottom and top: each corner
// beyond them is moved onto them, with the texture point and the colour that the quad has there, so that
// every pixel left takes the texel and the colour that it took. The corners within them stay as they were.
std::array<Vertex, 4> cut_to(const std::array<Vertex, 4>& corners, const std::array<float, 4>& edges) {
    const Vertex &first = corners[0], &second = corners[1], &last = corners[3];
    const bool across = first.y == second.y; // whether its first edge runs across the target, or up it
    std::array<Vertex, 4> cut = corners;
    for (Vertex& corner : cut) {
        const float x = std::clamp(corner.x, edges[0], edges[1]),
                    y = std::clamp(corner.y, edges[2], edges[3]);
        if (x == corner.x && y == corner.y) continue;
        const auto share = [](float at, float from, float to) {
            return (static_cast<double>(at) - from) / (static_cast<double>(to) - from);
        };
        // Along its first edge, and along its last.
        const double along = across ? share(x, first.x, second.x) : share(y, first.y, second.y);
        const double down = across ? share(y, first.y, last.y) : share(x, first.x, last.x);
        const auto at = [&](double a, double b, double d) { return a + along * (b - a) + down * (d - a); };
        const auto channel = [&](std::uint8_t Rgba::*of) {
            const double value = at(first.color.*of, second.color.*of, last.color.*of);
            return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0, 255.0));
        };
        corner.x = x;
        corner.y = y;
        corner.u = static_cast<float>(at(first.u, second.u, last.u));
        corner.v = static_cast<float>(at(first.v, second.v, last.v));
        corner.color = {channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), channel(&Rgba::a)};
    }
    return cut;
}

// The boxes cut into parts that overlap nowhere, which cover what they covered.
std::vector<PixelBox> apart(std::span<const PixelBox> boxes) {
    std::vector<PixelBox> parts, pieces, left;
    for (const PixelBox& box : boxes) {
        pieces.assign(1, box);
        for (const PixelBox& part : parts) {
            left.clear();
            for (const PixelBox& piece : pieces) {
                const int part_right = part.x + part.width, part_bottom = part.y + part.height;
                const int right = piece.x + piece.width, bottom = piece.y + piece.height;
                if (part.x >= right || part_right <= piece.x || part.y >= bottom || part_bottom <= piece.y) {
                    left.push_back(piece);
                    continue;
                }
                // What lies above, below, left and right of the part.
                const int top = std::max(piece.y, part.y), foot = std::min(bottom, part_bottom);
                if (part.y > piece.y) left.push_back({piece.x, piece.y, piece.width, part.y - piece.y});
                if (part_bottom < bottom)
                    left.push_back({piece.x, part_bottom, piece.width, bottom - part_bottom});
                if (part.x > piece.x) left.push_back({piece.x, top, part.x - piece.x, foot - top});
                if (part_right < right) left.push_back({part_right, top, right - part_right, foot - top});
            }
            pieces.swap(left);
            if (pieces.empty()) break;
        }
        for (const PixelBox& piece : pieces)
            if (!piece.empty()) parts.push_back(piece);
    }
    return parts;
}

PixelBox common_box(const PixelBox& a, const PixelBox& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width),
              bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// From pixels counted from the target's left or top edge to -1 to 1 across it, or up it.
float across(double pixel, double pixels) {
    return static_cast<float>(pixel / pixels * 2 - 1);
}
float up(double pixel, double pixels) {
    return -across(pixel, pixels);
}

void describe_attribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    if (type == GL_UNSIGNED_INT)
        glVertexAttribIPointer(location, components, type, sizeof(Vertex),
                               reinterpret_cast<const void*>(offset));
    else
        glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
}

} // namespace

QuadBatcher::Program::Program(const char* page_color_source, bool graded)
    : Program({vertex_source},
              {fragment_source, page_color_source, graded ? graded_source : ungraded_source}) {}

QuadBatcher::Program::Program(std::initializer_list<const char*> vertex,
                              std::initializer_list<const char*> fragment)
    : vertex_(vertex), fragment_(fragment) {}

QuadBatcher::Program::~Program() {
    if (name_) glDeleteProgram(name_);
}

void QuadBatcher::Program::use(Grade grade) const {
    if (!name_) {
        name_ = linked_program(vertex_, fragment_);
        grade_location_ = glGetUniformLocation(name_, "grade");
        glUseProgram(name_);
        glUniform1i(glGetUniformLocation(name_, "page"), page_unit);
        glUniform1i(glGetUniformLocation(name_, "palette"), palette_unit);
    }
    glUseProgram(name_);
    if (grade_location_ >= 0) glUniform2f(grade_location_, grade.saturation, grade.brightness);
}

void QuadBatcher::Shading::use(Grade grade) const {
    (grade == Grade{} ? ungraded_ : graded_).use(grade);
}

QuadBatcher::QuadBatcher()
    : on_grid_(on_grid_source),
      off_grid_(off_grid_source),
      plain_(plain_source),
      copy_({vertex_source}, {copy_fragment_source}) {
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    describe_attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describe_attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describe_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe_attribute(3, 1, GL_UNSIGNED_INT, offsetof(Vertex, palette_base));
}

void QuadBatcher::add(const Material& material, const std::array<Vertex, 4>& corners) {
    if (batches_.empty() || batches_.back().material != material || batches_.back().clip != clip_)
        batches_.push_back(
            {.material = material, .first = static_cast<GLint>(vertices_.size()), .count = 0, .clip = clip_});
    Batch& batch = batches_.back();
    static_assert(vertices_a_quad == 6);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back(corners[corner]);
        ++batch.count;
    }
    const double area = area_within(corners, clip_edges_);
    (material.blended ? blended_area_ : opaque_area_) += area;
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float seen_left = std::max(left, clip_edges_[0]), seen_right = std::min(right, clip_edges_[1]);
    const float seen_bottom = std::max(bottom, clip_edges_[2]), seen_top = std::min(top, clip_edges_[3]);
    const double boxed =
        static_cast<double>(seen_right - seen_left) * static_cast<double>(seen_top - seen_bottom);
    const bool seen = seen_right > seen_left && seen_top > seen_bottom;
    areas_.push_back({seen_left, seen_right, seen_bottom, seen_top, seen ? std::min(area / boxed, 1.0) : 0,
                      material.blended});
    batch.left = std::min(batch.left, left);
    batch.right = std::max(batch.right, right);
    batch.bottom = std::min(batch.bottom, bottom);
    batch.top = std::max(batch.top, top);
    left_ = std::min(left_, left);
    right_ = std::max(right_, right);
    bottom_ = std::min(bottom_, bottom);
    top_ = std::max(top_, top);
}

void QuadBatcher::clip_to(const PixelBox& box, Vec2 target_size) {
    clip_ = box;
    clip_edges_ = {across(box.x, target_size.x), across(box.x + box.width, target_size.x),
                   up(box.y + box.height, target_size.y), up(box.y, target_size.y)};
}

PixelBox QuadBatcher::pending_box(Vec2 target_size) const {
    const auto pixel = [](float at, double across, bool up) {
        const double share = std::clamp((at + 1.0) / 2, 0.0, 1.0);
        return (up ? 1 - share : share) * across;
    };
    const auto left = static_cast<int>(std::floor(pixel(left_, target_size.x, false)));
    const auto right = static_cast<int>(std::ceil(pixel(right_, target_size.x, false)));
    const auto top = static_cast<int>(std::floor(pixel(top_, target_size.y, true)));
    const auto bottom = static_cast<int>(std::ceil(pixel(bottom_, target_size.y, true)));
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

FrameCost QuadBatcher::pending(Vec2 target_size) const {
    const double pixels_per_area = target_size.x * target_size.y / 4;
    return {.draw_calls = static_cast<int>(batches_.size()),
            .blended_pixels = blended_area_ * pixels_per_area,
            .opaque_pixels = opaque_area_ * pixels_per_area};
}

void QuadBatcher::discard() {
    vertices_.clear();
    batches_.clear();
    areas_.clear();
    blended_area_ = opaque_area_ = 0;
    left_ = bottom_ = 1;
    right_ = top_ = -1;
    clip_.reset();
    clip_edges_ = {-1, 1, -1, 1};
}

// Software OpenGL keeps a copy of its whole state, tens of kilobytes, for every draw that follows a change,
// and works through every vertex given, so a batch is drawn from the first to the last of its quads that
// reach into the part, or not at all: where dozens of boxes are drawn again, that made megabytes a frame.
std::pair<std::size_t, std::size_t> QuadBatcher::quads_within(const Batch& batch, float left, float right,
                                                              float bottom, float top) const {
    auto first = static_cast<std::size_t>(batch.first) / vertices_a_quad;
    auto end = first + static_cast<std::size_t>(batch.count) / vertices_a_quad;
    if (batch.right <= left || batch.left >= right || batch.top <= bottom || batch.bottom >= top) return {};
    const auto reaches = [&](const Area& quad) {
        return quad.right > left && quad.left < right && quad.top > bottom && quad.bottom < top;
    };
    while (first < end && !reaches(areas_[first])) ++first;
    while (end > first && !reaches(areas_[end - 1])) --end;
    return {first, end};
}

int QuadBatcher::draw_batches(Vec2 target_size, const std::optional<PixelBox>& within) const {
    const float left = within ? across(within->x, target_size.x) : -1;
    const float right = within ? across(within->x + within->width, target_size.x) : 1;
    const float bottom = within ? up(within->y + within->height, target_size.y) : -1;
    const float top = within ? up(within->y, target_size.y) : 1;
    std::optional<PixelBox> scissor;
    int draws = 0;
    for (const Batch& batch : batches_) {
        const auto [first, end] = quads_within(batch, left, right, bottom, top);
        if (first == end) continue;
        const std::optional<PixelBox> through = within && batch.clip ? common_box(*within, *batch.clip)
                                                : within             ? within
                                                                     : batch.clip;
        if (through && through->empty()) continue;
        if (through && through != scissor) {
            scissor = through;
            glScissor(through->x, static_cast<GLint>(target_size.y) - through->y - through->height,
                      through->width, through->height);
        }
        use(batch.material);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * vertices_a_quad),
                     static_cast<GLsizei>((end - first) * vertices_a_quad));
        ++draws;
    }
    return draws;
}

// Whether the first batch that reaches into the part lays an opaque quad over all of it, which leaves
// nothing of what was there before.
bool QuadBatcher::first_hides(float left, float right, float bottom, float top) const {
    for (const Batch& batch : batches_) {
        const auto [first, end] = quads_within(batch, left, right, bottom, top);
        if (first == end) continue;
        return !batch.material.blended &&
               std::any_of(areas_.begin() + static_cast<std::ptrdiff_t>(first),
                           areas_.begin() + static_cast<std::ptrdiff_t>(end), [&](const Area& quad) {
                               return quad.share >= 1 && quad.left <= left && quad.right >= right &&
                                      quad.bottom <= bottom && quad.top >= top;
                           });
    }
    return false;
}

void QuadBatcher::use(const Material& material) const {
    if (material.copied)
        copy_.use({});
    else
        (material.texture == 0 ? plain_ : material.on_pixel_grid ? on_grid_ : off_grid_).use(material.grade);
    if (material.blended)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBindTexture(material.copied ? GL_TEXTURE_2D : GL_TEXTURE_RECTANGLE, material.texture);
}

void QuadBatcher::upload(GLuint palette, std::span<const Vertex> vertices) const {
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0 + palette_unit);
    glBindTexture(GL_TEXTURE_2D, palette);
    glActiveTexture(GL_TEXTURE0 + page_unit);
}

FrameCost QuadBatcher::flush(GLuint palette, Vec2 target_size) {
    upload(palette, vertices_);
    draw_batches(target_size);
    const FrameCost cost = pending(target_size);
    discard();
    return cost;
}

// What the boxes overlap is drawn once.
FrameCost QuadBatcher::pending_within(Vec2 target_size, std::span<const PixelBox> boxes) const {
    FrameCost cost{.draw_calls = static_cast<int>(batches_.size())};
    for (const PixelBox& box : apart(boxes)) {
        const float left = across(box.x, target_size.x), right = across(box.x + box.width, target_size.x);
        const float top = -across(box.y, target_size.y), bottom = -across(box.y + box.height, target_size.y);
        for (const Area& area : areas_) {
            const double width = std::min(area.right, right) - std::max(area.left, left);
            const double height = std::min(area.top, top) - std::max(area.bottom, bottom);
            if (width > 0 && height > 0)
                (area.blended ? cost.blended_pixels : cost.opaque_pixels) +=
                    width * height * area.share * target_size.x * target_size.y / 4;
        }
    }
    return cost;
}

void QuadBatcher::add_run(const Material& material, std::span<const Vertex> vertices,
                          const std::optional<PixelBox>& scissor) {
    const auto end = static_cast<GLint>(cut_vertices_.size());
    if (runs_.empty() || runs_.back().material != material || runs_.back().scissor != scissor ||
        runs_.back().first + runs_.back().count != end)
        runs_.push_back({.material = material, .first = end, .count = 0, .scissor = scissor});
    cut_vertices_.insert(cut_vertices_.end(), vertices.begin(), vertices.end());
    runs_.back().count += static_cast<GLsizei>(vertices.size());
}

void QuadBatcher::cut_into(const Batch& batch, std::span<const PixelBox> parts, Vec2 target_size) {
    const std::size_t vertices_before = cut_vertices_.size(), runs_before = runs_.size();
    const auto edges_of = [&](const PixelBox& box) {
        return std::array<float, 4>{across(box.x, target_size.x), across(box.x + box.width, target_size.x),
                                    up(box.y + box.height, target_size.y), up(box.y, target_size.y)};
    };
    // Each quad that reaches into a part, cut to it: the parts overlap nowhere, so the order in which they
    // are drawn changes nothing, but for that of the quads within each.
    for (const PixelBox& part : parts) {
        const PixelBox within = batch.clip ? common_box(part, *batch.clip) : part;
        if (within.empty()) continue;
        const std::array<float, 4> edges = edges_of(within);
        const auto [first, end] = quads_within(batch, edges[0], edges[1], edges[2], edges[3]);
        for (std::size_t quad = first; quad < end; ++quad) {
            const Area& area = areas_[quad];
            if (area.right <= edges[0] || area.left >= edges[1] || area.top <= edges[2] ||
                area.bottom >= edges[3])
                continue;
            const Vertex* drawn = &vertices_[quad * vertices_a_quad];
            const std::array<Vertex, 4> corners{drawn[0], drawn[1], drawn[2], drawn[5]};
            if (!is_upright(corners) || !changes_evenly(corners)) {
                // A turned quad, or one whose colours change unevenly, keeps its batch to the scissor.
                cut_vertices_.resize(vertices_before);
                runs_.resize(runs_before);
                for (const PixelBox& each : parts) {
                    const PixelBox through = batch.clip ? common_box(each, *batch.clip) : each;
                    if (through.empty()) continue;
                    const std::array<float, 4> bounds = edges_of(through);
                    const auto [from, to] = quads_within(batch, bounds[0], bounds[1], bounds[2], bounds[3]);
                    if (from < to)
                        add_run(batch.material,
                                std::span(vertices_).subspan(from * vertices_a_quad,
                                                             (to - from) * vertices_a_quad),
                                through);
                }
                return;
            }
            if (area.left == area.right || area.bottom == area.top) continue; // which covers no pixel
            const std::array<Vertex, 4> cut = cut_to(corners, edges);
            add_run(batch.material, std::array{cut[0], cut[1], cut[2], cut[0], cut[2], cut[3]});
        }
    }
}

int QuadBatcher::draw_runs(Vec2 target_size) const {
    std::optional<PixelBox> scissor;
    glDisable(GL_SCISSOR_TEST);
    for (const Run& run : runs_) {
        if (run.scissor != scissor) {
            if (run.scissor)
                glScissor(run.scissor->x,
                          static_cast<GLint>(target_size.y) - run.scissor->y - run.scissor->height,
                          run.scissor->width, run.scissor->height);
            if (run.scissor.has_value() != scissor.has_value()) {
                if (run.scissor)
                    glEnable(GL_SCISSOR_TEST);
                else
                    glDisable(GL_SCISSOR_TEST);
            }
            scissor = run.scissor;
        }
        use(run.material);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(runs_.size());
}

// All the boxes are drawn at once, in parts that overlap nowhere: each quad cut to the parts that it reaches
// into, in one draw for each run of quads of the same material, as software OpenGL copies its whole state,
// some tens of kilobytes, for each draw after a change. A part is cleared first by an opaque black quad,
// unless what is drawn first hides all of it.
FrameCost QuadBatcher::flush_within(GLuint palette, Vec2 target_size, std::span<const PixelBox> boxes) {
    const std::vector<PixelBox> parts = apart(boxes);
    FrameCost cost = pending_within(target_size, boxes);
    cost.draw_calls = 0;
    cut_vertices_.clear();
    runs_.clear();
    for (const PixelBox& part : parts) {
        const float left = across(part.x, target_size.x), right = across(part.x + part.width, target_size.x);
        const float bottom = up(part.y + part.height, target_size.y), top = up(part.y, target_size.y);
        if (first_hides(left, right, bottom, top)) continue;
        const auto corner = [](float x, float y) { return Vertex{.x = x, .y = y, .color = {0, 0, 0, 255}}; };
        const Vertex top_left = corner(left, top), top_right = corner(right, top),
                     bottom_right = corner(right, bottom), bottom_left = corner(left, bottom);
        add_run({.blended = false},
                std::array{top_left, top_right, bottom_right, top_left, bottom_right, bottom_left});
    }
    for (const Batch& batch : batches_) cut_into(batch, parts, target_size);
    if (!runs_.empty()) {
        upload(palette, cut_vertices_);
        cost.draw_calls = draw_runs(target_size);
    }
    discard();
    return cost;
}

} // namespace ossuvel
