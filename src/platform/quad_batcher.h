#pragma once

#include <array>
#include <vector>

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
    bool operator==(const Material&) const = default;
};

// Collects a frame's quads, and draws them in as few calls as their order allows.
class QuadBatcher {
public:
    // Throws a PlatformError if the shaders do not compile.
    QuadBatcher();

    void add(const Material& material, const std::array<Vertex, 4>& corners);
    // With the palette that the textures' colour numbers refer to. Returns the number of draw calls.
    int flush(GLuint palette);

private:
    class Program {
    public:
        explicit Program(const char* page_color_source);
        ~Program() { glDeleteProgram(name_); }
        void use(Grade grade) const;

    private:
        GLuint name_;
        GLint grade_location_;
    };
    struct Batch {
        Material material;
        GLint first;
        GLsizei count;
    };

    Program on_grid_, off_grid_, plain_;
    GlVertexArray layout_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace ossuvel
