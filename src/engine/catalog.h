#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/names.h"

namespace ossuvel {

class Storage;

// What the game knows of a sprite without its pixels. Lengths are the sprite's own pixels.
struct SpriteInfo {
    Sprite sprite;
    int index = 0; // its place in Catalog::sprites()
    Vec2 size;     // of one frame
    int frames = 1;
    Vec2 origin;
    Rect mask; // from the frame's top-left corner
};

struct SoundInfo {
    Sound sound;
    double seconds = 0;
    bool is_music = false;
};

// The sprites and sounds that ship with the game, as the indexes in the data folder list them.
class Catalog {
public:
    Catalog() = default;
    explicit Catalog(const Storage& data);

    void add(SpriteInfo info);
    void add(SoundInfo info);

    const SpriteInfo* find(Sprite sprite) const;
    const SoundInfo* find(Sound sound) const;
    const std::vector<SpriteInfo>& sprites() const { return sprites_; }
    const std::vector<SoundInfo>& sounds() const { return sounds_; }

private:
    // Places in a list by the hash of a name, which is what names compare by. The slots lie side by side
    // and at most half of them are taken, so that the lookup that a frame makes for every sprite that it
    // draws reads one or two of them, instead of dividing by a prime and following a bucket's chain.
    class Places {
    public:
        // False if a name of that hash has a place already.
        bool add(std::uint64_t hash, std::size_t place);
        std::optional<std::size_t> find(std::uint64_t hash) const;

    private:
        struct Slot {
            std::uint64_t hash = 0;
            std::size_t place = taken_by_none;
        };
        static constexpr std::size_t taken_by_none = static_cast<std::size_t>(-1);
        std::size_t first_slot(std::uint64_t hash) const;

        std::vector<Slot> slots_;
        std::size_t taken_ = 0;
    };

    std::vector<SpriteInfo> sprites_;
    std::vector<SoundInfo> sounds_;
    Places sprite_places_, sound_places_;
};

// The running game's catalog.
const Catalog& catalog();

// Null for no sprite. A name that the catalog lacks gives null too, and is a content fault.
const SpriteInfo* sprite_info(Sprite sprite);
int frame_count(Sprite sprite);
Vec2 sprite_size(Sprite sprite);

} // namespace ossuvel
