#pragma once

#include <array>
#include <vector>

#include "engine/geometry.h"
#include "platform/gl.h"
#include "platform/image.h"

namespace ossuvel {

struct Vertex {
    float x, y; // from -1 to 1 across the target
    float u, v;
    Rgba color; // multiplied by its alpha
};

// What becomes of the colours that are drawn.
struct Grade {
    float saturation = 1;
    float brightness = 1;
    bool operator==(const Grade&) const = default;
};

// Quads of the same material are drawn together.
struct Material {
    GLuint texture = 0; // none for a plain colour, which needs no texel

    // Whether each texel covers whole pixels. If not, a pixel that two texels share is a blend of both,
    // which keeps the texels sharp and makes them all look the same size.
    bool on_pixel_grid = true;
    Grade grade;
    // Whether what is under it shows through. A material that covers it all is cheaper to draw.
    bool blended = true;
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
    // Throws a PlatformError if the shaders do not compile.
    QuadBatcher();

    void add(const Material& material, const std::array<Vertex, 4>& corners);
    // With the palette that the textures' colour numbers refer to, into a target of that many pixels.
    FrameCost flush(GLuint palette, Vec2 target_size);

private:
    class Program {
    public:
        Program(const char* page_color_source, bool graded);
        ~Program() { glDeleteProgram(name_); }
        void use(Grade grade) const;

    private:
        GLuint name_;
        GLint grade_location_; // none if ungraded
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
    };

    Shading on_grid_, off_grid_, plain_;
    GlVertexArray layout_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    double blended_area_ = 0, opaque_area_ = 0; // of the target, which is 4 across -1 to 1
};

} // namespace ossuvel
