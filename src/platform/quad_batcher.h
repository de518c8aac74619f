#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "platform/gl.h"
#include "platform/image.h"

namespace ossuvel {

struct Vertex {
    float x, y; // from -1 to 1 across the target
    float u, v;
    Rgba color;                     // multiplied by its alpha
    std::uint32_t palette_base = 0; // where the colours of the texels' picture begin on the palette
};

// What becomes of the colours that are drawn.
struct Grade {
    float saturation = 1;
    float brightness = 1;
    bool operator==(const Grade&) const = default;
};

// Quads of the same material are drawn together.
struct Material {
    // A page of the atlas, a rectangle texture whose texels the vertices give by their numbers; a picture
    // in shares of its sides where it is copied; none for a plain colour, which needs no texel.
    GLuint texture = 0;

    // Whether each texel covers whole pixels. If not, a pixel that two texels share is a blend of both,
    // which keeps the texels sharp and makes them all look the same size.
    bool on_pixel_grid = true;
    Grade grade;
    // Whether what is under it shows through. A material that covers it all is cheaper to draw.
    bool blended = true;
    // Whether the texture is a picture in colours multiplied by their alpha, laid texel for texel onto the
    // pixels: each takes the texel nearest its texture point, without a palette.
    bool copied = false;
    bool operator==(const Material&) const = default;
};

// What drawing a picture took.
struct FrameCost {
    int draw_calls = 0;
    double blended_pixels = 0, opaque_pixels = 0; // rasterised, within the target
    double pixels_filled() const { return blended_pixels + opaque_pixels; }
};

// Collects a frame's quads, and draws them in as few calls as their order allows.
class QuadBatcher {
public:
    // Drawing throws a PlatformError if the driver rejects a shader.
    QuadBatcher();

    void add(const Material& material, const std::array<Vertex, 4>& corners);
    // The quads added from now on are drawn only within that box of the target's pixels, counted from its
    // top-left corner, as what lies outside it will be hidden. Until then, and after a flush, they are drawn
    // within the scissor as it stands.
    void clip_to(const PixelBox& box, Vec2 target_size);

    // What has been added since the last flush would cost.
    FrameCost pending(Vec2 target_size) const;
    // The pixels that it would cover, counted from the target's top-left corner.
    PixelBox pending_box(Vec2 target_size) const;
    // Forgets it.
    void discard();
    // With the palette that the textures' colour numbers refer to, into a target of that many pixels.
    FrameCost flush(GLuint palette, Vec2 target_size);
    // The same, only within each of the boxes, each cleared to black first and drawn whole. The boxes may
    // overlap: what lies where they do is drawn once.
    FrameCost flush_within(GLuint palette, Vec2 target_size, std::span<const PixelBox> boxes);
    // What that would cost.
    FrameCost pending_within(Vec2 target_size, std::span<const PixelBox> boxes) const;

private:
    // Linked when it is first used, as linking takes the driver a while and most are seldom needed.
    class Program {
    public:
        Program(const char* page_color_source, bool graded);
        // Of the sources of its two shaders, whole.
        Program(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment);
        ~Program();
        Program(const Program&) = delete;
        Program& operator=(const Program&) = delete;
        void use(Grade grade) const;

    private:
        std::vector<const char*> vertex_, fragment_;
        mutable GLuint name_ = 0;
        mutable GLint grade_location_ = -1; // none if ungraded
    };
    // One way of finding a texel's colour, in a program that grades it and one that need not.
    class Shading {
    public:
        explicit Shading(const char* page_color_source)
            : graded_(page_color_source, true), ungraded_(page_color_source, false) {}
        void use(Grade grade) const;

    private:
        Program graded_, ungraded_;
    };
    struct Batch {
        Material material;
        GLint first;
        GLsizei count;
        float left = 1, right = -1, bottom = 1, top = -1; // of its vertices
        std::optional<PixelBox> clip;
    };
    static constexpr std::size_t vertices_a_quad = 6; // two triangles
    // Of a quad added, what it fills of its box: one for each, in turn.
    struct Area {
        float left, right, bottom, top; // of the target, from -1 to 1
        double share;
        bool blended;
    };

    // What a picture drawn again within its boxes draws, in order: quads cut to the boxes on their own, and
    // the batches that must be drawn through the scissor of each box.
    struct Run {
        Material material;
        GLint first;
        GLsizei count;
        std::optional<PixelBox> scissor;
    };

    void use(const Material& material) const;
    void upload(GLuint palette, std::span<const Vertex> vertices) const;
    // Adds to the runs the batch's quads that reach into the parts, each cut to them, or else the batch
    // through the scissor of each part.
    void cut_into(const Batch& batch, std::span<const PixelBox> parts, Vec2 target_size);
    void add_run(const Material& material, std::span<const Vertex> vertices,
                 const std::optional<PixelBox>& scissor = std::nullopt);
    int draw_runs(Vec2 target_size) const;
    // Those that reach into the box of the target's pixels given, if one is, each through the scissor of
    // that box and its clip. Returns the draws that it made.
    int draw_batches(Vec2 target_size, const std::optional<PixelBox>& within = std::nullopt) const;
    // The quads of the batch from the first to the last that reach into the part, by their number.
    std::pair<std::size_t, std::size_t> quads_within(const Batch& batch, float left, float right,
                                                     float bottom, float top) const;
    bool first_hides(float left, float right, float bottom, float top) const;

    Shading on_grid_, off_grid_, plain_;
    Program copy_;
    GlVertexArray layout_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Area> areas_;
    std::vector<Vertex> cut_vertices_;
    std::vector<Run> runs_;
    double blended_area_ = 0, opaque_area_ = 0;           // of the target, which is 4 across -1 to 1
    float left_ = 1, right_ = -1, bottom_ = 1, top_ = -1; // of the vertices added
    std::optional<PixelBox> clip_;
    std::array<float, 4> clip_edges_{-1, 1, -1, 1}; // of the clip: left, right, bottom and top, from -1 to 1
};

} // namespace ossuvel
