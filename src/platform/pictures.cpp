/*
 * Reads sprites from disk and puts their frames into an atlas, along with glyphs drawn at first
 * use. A sprite's entry in progress_ goes from waiting to in_hand and at last to in_atlas, and
 * whichever thread moves it out of waiting reads it, so none is read twice. The loading thread
 * runs read_each and leaves its results in ready_, from where load_ahead and frames_of take them
 * and add them to the atlas. ready_mutex_ guards ready_, ready_bytes_ and wanted_; taken_ wakes
 * the loading thread, and ready_changed_ wakes a caller that waits for it.
 */
#include "platform/pictures.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/text_paths.h"

namespace ossuvel {

// Frames lie side by side in the strip: with frames of 20 by 30, frame 2 begins at x 40.
PixelBox frame_box(const SpriteInfo& sprite, int frame) {
    const int width = static_cast<int>(sprite.size.x);
    return {frame * width, 0, width, static_cast<int>(sprite.size.y)};
}

// Entry n is where frame n differs from the one before it, measured from the frame's own corner.
// The first is compared with the last: of 4 frames, frame 0 looks back to (0 + 3) % 4 = 3.
std::vector<PixelBox> frame_differences(const Image& strip, const SpriteInfo& sprite) {
    std::vector<PixelBox> differences;
    for (int frame = 0; frame < sprite.frames; ++frame) {
        const PixelBox now = frame_box(sprite, frame);
        const PixelBox before = frame_box(sprite, (frame + sprite.frames - 1) % sprite.frames);
        int left = now.width, top = now.height, right = 0, bottom = 0;
        for (int y = 0; y < now.height; ++y) {
            for (int x = 0; x < now.width; ++x) {
                if (strip.at(now.x + x, y) == strip.at(before.x + x, y)) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
        differences.push_back(right > left ? PixelBox{left, top, right - left, bottom - top} : PixelBox{});
    }
    return differences;
}

Image read_strip(const std::filesystem::path& data_folder, const SpriteInfo& sprite) {
    const auto file = data_folder / "sprites" / fmt::format("{}.png", sprite.sprite.name());
    const PixelBox last = frame_box(sprite, sprite.frames - 1);
    std::optional<Image> strip = read_png(file);
    // The exact size matters, as the frame boxes are later read without a check: 4 frames of width
    // 20 need a strip 80 wide.
    if (strip && strip->width == last.x + last.width && strip->height == last.height)
        return std::move(*strip);
    fmt::print(stderr, "ossuvel: {} is not the picture that the index describes\n", text_of_path(file));
    return {};
}

Pictures::Pictures(std::filesystem::path data_folder, const Catalog& catalog, Reading reading)
    : data_folder_(std::move(data_folder)),
      typefaces_(data_folder_ / "fonts"),
      // Plain quads are drawn without a texture, so this takes no place on a page, which is made only when
      // the first sprite comes.
      white_{
          .width = 1, .height = 1, .visible = {0, 0, 1, 1}, .opaque = true, .tiles = {{.box = {0, 0, 1, 1}}}},
      sprite_frames_(catalog.sprites().size()),
      differences_(catalog.sprites().size()),
      progress_(catalog.sprites().size()) {
    // These point into the catalog, which must therefore outlive this object and keep its sprites
    // in place.
    for (const SpriteInfo& sprite : catalog.sprites()) by_height_.push_back(&sprite);
    // Tall ones are the slowest to load, and shelves pack best from the tallest down.
    std::ranges::stable_sort(by_height_, std::greater{},
                             [](const SpriteInfo* sprite) { return sprite->size.y; });
    // The thread starts last, since it walks by_height_ without a lock.
    if (reading == Reading::ahead)
        loader_ = std::jthread([this](const std::stop_token& stop) { read_each(stop); });
}

Pictures::~Pictures() = default;

const AtlasPicture& Pictures::of(const GlyphFill& fill) {
    // The face fills the upper 32 bits of the key and the character the lower, so equal characters
    // of two faces stay apart.
    const auto [glyph, is_new] =
        glyphs_.try_emplace(static_cast<std::uint64_t>(fill.face) << 32 | fill.character);
    if (is_new) {
        const Image cell = typefaces_.draw(fill.face, fill.character);
        glyph->second = atlas_.add(cell, cell.bounds());
    }
    return glyph->second;
}

// The loading thread takes them from the first, and this one from the last, so that they meet in the middle.
void Pictures::read_first(const DrawList& list) {
    if (!loader_.joinable() || added_ == sprite_frames_.size()) return;
    std::vector<const SpriteInfo*> wanted;
    for (const auto& entry : list) {
        const Quad* quad = std::get_if<Quad>(&entry);
        const SpriteFill* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
        // A sprite drawn twice is listed twice, which does no harm: whoever comes to it again
        // finds it no longer waiting.
        if (fill && progress_[fill->sprite->index] == waiting) wanted.push_back(fill->sprite);
    }
    if (wanted.empty()) return;
    {
        const std::lock_guard lock(ready_mutex_);
        wanted_.insert(wanted_.end(), wanted.begin(), wanted.end());
    }
    taken_.notify_all();
    for (auto sprite = wanted.rbegin(); sprite != wanted.rend(); ++sprite) frames_of(**sprite);
}

const SpriteInfo* Pictures::next_wanted() {
    const std::lock_guard lock(ready_mutex_);
    if (wanted_.empty()) return nullptr;
    const SpriteInfo* sprite = wanted_.front();
    wanted_.pop_front();
    return sprite;
}

namespace {

// Sprites read ahead wait for the frames to copy them into the atlas, a few a frame. Reading on would only
// hold more of them in memory beside the atlas, so the thread stops while this much is waiting, unless a
// frame wants a sprite.
constexpr std::size_t most_ready_bytes = 2 << 20;

// Used both when a sprite joins ready_ and when it leaves, so that ready_bytes_ returns to zero.
std::size_t bytes_of(const std::vector<PreparedPicture>& frames) {
    std::size_t bytes = 0;
    for (const PreparedPicture& frame : frames)
        for (const PreparedPicture::Tile& tile : frame.tiles) bytes += tile.bytes();
    return bytes;
}

} // namespace

// Those that a frame wants first, then the rest, tallest first.
void Pictures::read_each(const std::stop_token& stop) {
    for (auto in_line = by_height_.begin(); !stop.stop_requested();) {
        {
            // The lock ends with this block because next_wanted takes the same mutex. The limit is
            // checked before reading, so the waiting bytes can pass it by one sprite.
            std::unique_lock lock(ready_mutex_);
            if (!taken_.wait(lock, stop, [&] { return ready_bytes_ < most_ready_bytes || !wanted_.empty(); }))
                return;
        }
        const SpriteInfo* sprite = next_wanted();
        if (!sprite && in_line == by_height_.end()) return;
        if (!sprite) sprite = *in_line++;
        // A failed exchange overwrites this, so it is set anew each round. It fails when a frame
        // has already claimed the sprite, which is then passed over.
        int expected = waiting;
        if (!progress_[sprite->index].compare_exchange_strong(expected, in_hand)) continue;
        // Reading happens without the lock, so frames can take finished sprites meanwhile.
        PreparedSprite ready = prepared(*sprite);
        const std::lock_guard lock(ready_mutex_);
        ready_bytes_ += bytes_of(ready.frames);
        ready_.push_back(std::move(ready));
        // Set under the lock, or frames_of could miss the change between its check and its wait.
        progress_[sprite->index] = Progress::ready;
        ready_changed_.notify_all();
    }
}

// Returns whether any sprites are still to be added. The time is checked only between sprites, so
// the last one may overrun it.
bool Pictures::load_ahead(std::chrono::microseconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    auto next_waiting = by_height_.begin();
    while (added_ < sprite_frames_.size() && std::chrono::steady_clock::now() < deadline) {
        std::unique_lock lock(ready_mutex_);
        if (!ready_.empty()) { // in the order read, which packs best
            const PreparedSprite sprite = take(ready_.begin());
            lock.unlock();
            add(sprite);
            continue;
        }
        lock.unlock();
        if (loader_.joinable()) break; // it has nothing ready yet
        // The search goes on from where it stopped, as no sprite ever returns to waiting.
        next_waiting = std::find_if(next_waiting, by_height_.end(), [&](const SpriteInfo* sprite) {
            return progress_[sprite->index] == waiting;
        });
        if (next_waiting == by_height_.end()) break;
        frames_of(**next_waiting);
    }
    return added_ < sprite_frames_.size();
}

// The caller must hold ready_mutex_. The room this makes may let the loading thread go on.
Pictures::PreparedSprite Pictures::take(std::vector<PreparedSprite>::iterator sprite) {
    PreparedSprite taken = std::move(*sprite);
    ready_.erase(sprite);
    ready_bytes_ -= bytes_of(taken.frames);
    taken_.notify_all();
    return taken;
}

Pictures::PreparedSprite Pictures::prepared(const SpriteInfo& sprite) {
    PreparedSprite result{&sprite, {}};
    const Image strip = read_strip(data_folder_, sprite);
    if (strip.pixels.empty()) {
        // An unreadable strip still gets one blank picture per frame, so that frame numbers stay
        // valid.
        result.frames.resize(static_cast<std::size_t>(sprite.frames));
        return result;
    }
    std::vector<PixelBox> frames;
    for (int frame = 0; frame < sprite.frames; ++frame) frames.push_back(frame_box(sprite, frame));
    result.frames = atlas_.prepare(strip, frames);
    if (sprite.frames > 1) result.differences = frame_differences(strip, sprite);
    return result;
}

// Runs once for each sprite, as it appends its frames. It changes the atlas and added_ without a
// lock, so the loading thread must not call it.
void Pictures::add(const PreparedSprite& sprite) {
    std::vector<AtlasPicture>& frames = sprite_frames_[sprite.sprite->index];
    for (const PreparedPicture& frame : sprite.frames) frames.push_back(atlas_.add(frame));
    differences_[sprite.sprite->index] = sprite.differences;
    progress_[sprite.sprite->index] = in_atlas;
    ++added_;
}

std::optional<PixelBox> Pictures::difference(const SpriteInfo& sprite, int frame, int other) const {
    const std::vector<PixelBox>& differences = differences_[sprite.index];
    const int frames = static_cast<int>(differences.size());
    // The list is empty for a sprite not yet added or with a single frame, and then nothing is
    // known.
    if (frames == 0 || frame < 0 || other < 0 || frame >= frames || other >= frames) return std::nullopt;
    // The change is the same in both directions, so one box serves either: of 4 frames, 3 to 0 and
    // 0 to 3 both give entry 0.
    if ((frame + 1) % frames == other) return differences[other];
    if ((other + 1) % frames == frame) return differences[frame];
    return std::nullopt;
}

// Whatever the thread has in hand is awaited, as it would take as long to read it again.
const std::vector<AtlasPicture>& Pictures::frames_of(const SpriteInfo& sprite) {
    std::vector<AtlasPicture>& frames = sprite_frames_[sprite.index];
    if (progress_[sprite.index] == in_atlas) return frames;
    int expected = waiting;
    if (progress_[sprite.index].compare_exchange_strong(expected, in_hand)) {
        // Counts the times that a caller had to read or wait although a loading thread was there
        // to do it ahead.
        if (loader_.joinable()) ++waited_for_;
        add(prepared(sprite));
        return frames;
    }
    std::unique_lock lock(ready_mutex_);
    if (progress_[sprite.index] != Progress::ready) ++waited_for_;
    ready_changed_.wait(lock, [&] { return progress_[sprite.index] == Progress::ready; });
    // Sprites are matched by address, so callers must pass the catalog's own entry; a copy would
    // not be found.
    const PreparedSprite mine = take(std::ranges::find(ready_, &sprite, &PreparedSprite::sprite));
    // Adding to the atlas needs no lock, and the loading thread can go on during it.
    lock.unlock();
    add(mine);
    return frames;
}

} // namespace ossuvel
