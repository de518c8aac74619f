#pragma once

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
    std::vector<SpriteInfo> sprites_;
    std::vector<SoundInfo> sounds_;
    NamePlaces sprite_places_, sound_places_;
};

// The running game's catalog.
const Catalog& catalog();

// Null for no sprite. A name that the catalog lacks gives null too, and is a content fault.
const SpriteInfo* sprite_info(Sprite sprite);
int frame_count(Sprite sprite);
Vec2 sprite_size(Sprite sprite);

} // namespace ossuvel
