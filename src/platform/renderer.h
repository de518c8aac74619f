#pragma once

#include <span>

#include "engine/draw_list.h"
#include "engine/view.h"
#include "platform/pictures.h"
#include "platform/quad_batcher.h"

namespace ossuvel {

class Projection;

// Turns draw lists into pixels. It needs a current OpenGL context for as long as it lives.
class Renderer {
public:
    Renderer(const std::filesystem::path& data_folder, const Catalog& catalog,
             Pictures::Reading reading = Pictures::Reading::when_asked)
        : pictures_(data_folder, catalog, reading) {}

    // Into the bound framebuffer, which has `size` pixels.
    void draw(const DrawList& list, const View& view, Vec2 size);
    // The same picture, in memory.
    Image capture(const DrawList& list, const View& view, Vec2 size);

    // Drivers finish compiling a shader when it first draws, which takes them several frames' time. This
    // gets that over with for as many more materials, into the bound framebuffer, before they are needed:
    // the first are those that the logo draws with. False once every material has been drawn with.
    bool warm_up(Vec2 size, std::size_t count);
    static constexpr std::size_t logo_materials = 6;

    Pictures& pictures() { return pictures_; }
    // Of the last picture drawn.
    const FrameCost& cost() const { return cost_; }
    // How many of the last picture's quads and shader changes were laid down at once, as the backdrop.
    std::size_t kept() const { return backdrop_.length; }

    // Without, every frame is drawn whole, as a frame that changes everywhere is.
    void keep_backdrops(bool keep) { keeping_ = keep; }

private:
    using Entry = DrawList::value_type;

    // Most frames begin with the same quads as the frame before: a room's backdrop, and the furniture that
    // nothing moves. Once they have stayed the same for some frames, they are drawn into a texture of the
    // target's size, and then laid down at once, texel for texel, as one opaque quad in place of each of
    // them blended on the last, for as long as they stay the same.
    struct Backdrop {
        GlTexture texture;
        GlFramebuffer target;
        Vec2 size;
        std::size_t length = 0; // of the entries seen that it holds; none, while it is not in use
        Grade grade_after;
    };
    // Half a second, as a backdrop with something in it that changes every few frames is not worth drawing
    // again and again.
    static constexpr int frames_to_settle = 30;

    Grade add(std::span<const Entry> entries, Grade grade, const Projection& projection);
    void follow_backdrop(std::span<const Entry> seen, Grade grade, const Projection& projection, Vec2 size);
    void draw_backdrop(std::span<const Entry> entries, Grade grade, const Projection& projection, Vec2 size);
    static void begin_picture(const Projection& projection, Vec2 size);

    Pictures pictures_;
    QuadBatcher batcher_;
    FrameCost cost_;
    std::size_t warmed_up_ = 0;
    bool keeping_ = true;
    Backdrop backdrop_;
    std::size_t declined_ = 0;     // the length of a backdrop found not worth its copy
    DrawList previous_;            // the entries seen in the last picture
    std::vector<int> frames_same_; // that each has been seen at its place, all those before it too
    std::array<double, 10> previous_place_{};
    Grade previous_grade_;
};

} // namespace ossuvel
