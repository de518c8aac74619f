#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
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
// Of each frame of the strip, the box of its pixels where it differs from the frame before it, the first from
// the last, which is empty where they are the same.
std::vector<PixelBox> frame_differences(const Image& strip, const SpriteInfo& sprite);

// Everything that a quad can be filled with, put into the atlas when it is first asked for.
class Pictures {
public:
    enum class Reading {
        when_asked,
        // On a thread of its own, tallest first, so that no sprite need be read when it is first asked for.
        ahead
    };

    Pictures(std::filesystem::path data_folder, const Catalog& catalog,
             Reading reading = Reading::when_asked);
    ~Pictures();

    const AtlasPicture& of(SolidFill) const { return white_; }
    const AtlasPicture& of(const SpriteFill& fill) { return frames_of(*fill.sprite)[fill.frame]; }
    const AtlasPicture& of(const GlyphFill& fill);
    // Of two frames of a sprite in the atlas, one after the other in either order, or the last and the first:
    // the box of a frame's pixels where they differ. Nothing for others.
    std::optional<PixelBox> difference(const SpriteInfo& sprite, int frame, int other) const;

    // Puts into the atlas the sprites of a frame that are not in it yet, with the loading thread's help:
    // they are read before any others, and the frame waits for no more than the one that it has in hand.
    void read_first(const DrawList& list);

    // Puts into the atlas, for about that long, sprites that nobody has asked for yet: those that have been
    // read ahead, or else those that it reads itself. False once every sprite is in.
    bool load_ahead(std::chrono::microseconds time);

    // How many sprites were asked for before they had been read ahead, and so had to be waited for.
    int waited_for() const { return waited_for_; }

    GLuint palette() const { return atlas_.palette(); }
    GLuint first_page() { return atlas_.first_page(); }
    GLuint first_wide_page() const { return atlas_.first_wide_page(); }
    std::size_t texture_bytes() const { return atlas_.texture_bytes(); }

private:
    enum Progress : int { waiting, in_hand, ready, in_atlas };
    struct PreparedSprite {
        const SpriteInfo* sprite;
        std::vector<PreparedPicture> frames;
        std::vector<PixelBox> differences; // of each frame from the one before it
    };

    const std::vector<AtlasPicture>& frames_of(const SpriteInfo& sprite);
    PreparedSprite prepared(const SpriteInfo& sprite);
    const SpriteInfo* next_wanted();
    void add(const PreparedSprite& sprite);
    // Out of those ready; with the lock on them held.
    PreparedSprite take(std::vector<PreparedSprite>::iterator sprite);
    void read_each(const std::stop_token& stop);

    std::filesystem::path data_folder_;
    Typefaces typefaces_;
    Atlas atlas_;
    AtlasPicture white_;
    std::vector<std::vector<AtlasPicture>> sprite_frames_; // in the catalog's order; empty until added
    std::vector<std::vector<PixelBox>> differences_;       // the same
    std::vector<const SpriteInfo*> by_height_;             // the tallest first
    std::unordered_map<std::uint64_t, AtlasPicture> glyphs_;
    std::size_t added_ = 0;
    int waited_for_ = 0;

    // Shared with the loading thread.
    std::vector<std::atomic<int>> progress_; // in the catalog's order
    std::mutex ready_mutex_;
    std::condition_variable ready_changed_;
    std::condition_variable_any taken_; // from those ready
    std::vector<PreparedSprite> ready_;
    std::size_t ready_bytes_ = 0;
    std::deque<const SpriteInfo*> wanted_; // asked for by a frame, to be read before the rest
    std::jthread loader_;
};

} // namespace ossuvel
