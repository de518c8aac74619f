#pragma once

#include <chrono>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/catalog.h"
#include "engine/draw_list.h"
#include "platform/atlas.h"
#include "platform/typefaces.h"

namespace ossuvel {

// A sprite's strip of frames. An unreadable file gives an empty picture, and is logged.
Image read_strip(const std::filesystem::path& data_folder, const SpriteInfo& sprite);
// Where a frame lies in its strip.
PixelBox frame_box(const SpriteInfo& sprite, int frame);

// Everything that a quad can be filled with, put into the atlas when it is first asked for.
class Pictures {
public:
    Pictures(std::filesystem::path data_folder, const Catalog& catalog);

    const AtlasPicture& of(SolidFill) const { return white_; }
    const AtlasPicture& of(const SpriteFill& fill) { return frames_of(*fill.sprite)[fill.frame]; }
    const AtlasPicture& of(const GlyphFill& fill);

    // Spends about that long on sprites that nobody has asked for yet. False once none is left.
    bool load_ahead(std::chrono::microseconds time);

private:
    const std::vector<AtlasPicture>& frames_of(const SpriteInfo& sprite);

    std::filesystem::path data_folder_;
    Typefaces typefaces_;
    Atlas atlas_;
    AtlasPicture white_;
    std::vector<std::vector<AtlasPicture>> sprite_frames_; // in the catalog's order; empty until loaded
    std::vector<const SpriteInfo*> waiting_;               // the tallest last
    std::unordered_map<std::uint64_t, AtlasPicture> glyphs_;
};

} // namespace ossuvel
