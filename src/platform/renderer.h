#pragma once

#include "engine/draw_list.h"
#include "engine/view.h"
#include "platform/pictures.h"
#include "platform/quad_batcher.h"

namespace ossuvel {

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

    // Drivers finish compiling a shader when it first draws. This gets that over with before the game is
    // seen.
    void warm_up(Vec2 size);

    Pictures& pictures() { return pictures_; }
    // Of the last picture drawn.
    const FrameCost& cost() const { return cost_; }

private:
    Pictures pictures_;
    QuadBatcher batcher_;
    FrameCost cost_;
};

} // namespace ossuvel
