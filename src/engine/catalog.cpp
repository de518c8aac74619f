/*
 * Parses the sprite and sound index texts into two vectors and finds entries by the hash of their
 * names. Each vector has a table of places beside it, and both must grow in step. The free
 * functions look in the running game's catalog and turn a miss into a content fault and a default
 * result.
 */
#include "engine/catalog.h"

#include <locale>
#include <sstream>
#include <string>

#include <fmt/core.h>

#include "engine/content_faults.h"
#include "engine/storage.h"

namespace ossuvel {
namespace {

// Calls `read(name, rest of the line)` for each line of an index.
template <class Reader>
void read_index(const Storage& data, std::string_view file, Reader read) {
    std::istringstream lines(data.read(file).value_or(""));
    std::istringstream fields;
    // Keeps '.' as the decimal point whatever the global locale is.
    fields.imbue(std::locale::classic());
    for (std::string line, name; std::getline(lines, line);) {
        // Reading a line to its end leaves the stream's end or fail flag set, and str() does not
        // reset it, so without this the next line would yield no name.
        fields.clear();
        fields.str(line);
        if (fields >> name) read(name, fields);
    }
}

} // namespace

Catalog::Catalog(const Storage& data) {
    read_index(data, "sprites/index.txt", [this](const std::string& name, std::istream& fields) {
        SpriteInfo info{.sprite = Sprite::named(name)};
        fields >> info.size.x >> info.size.y >> info.frames >> info.origin.x >> info.origin.y;
        fields >> info.mask.left >> info.mask.top >> info.mask.right >> info.mask.bottom;
        // A missing or malformed number fails the stream for good, so one test covers all nine
        // reads.
        if (fields && info.frames > 0) add(info);
    });
    for (const bool is_music : {false, true}) {
        const auto file = is_music ? "music/index.txt" : "sounds/index.txt";
        read_index(data, file, [&](const std::string& name, std::istream& fields) {
            SoundInfo info{.sound = Sound::named(name), .is_music = is_music};
            if (fields >> info.seconds) add(info);
        });
    }
}

void Catalog::add(SpriteInfo info) {
    info.index = static_cast<int>(sprites_.size());
    // The place is taken before the push, so it equals the index that the entry gets. If the table
    // refuses the hash, nothing is pushed.
    if (sprite_places_.add(info.sprite.hash(), sprites_.size())) sprites_.push_back(info);
}

void Catalog::add(SoundInfo info) {
    if (sound_places_.add(info.sound.hash(), sounds_.size())) sounds_.push_back(info);
}

// The pointer leads into the vector, so a later add() may invalidate it.
const SpriteInfo* Catalog::find(Sprite sprite) const {
    const std::size_t place = sprite_places_.find(sprite.hash());
    return place == NamePlaces::none ? nullptr : &sprites_[place];
}

const SoundInfo* Catalog::find(Sound sound) const {
    const std::size_t place = sound_places_.find(sound.hash());
    return place == NamePlaces::none ? nullptr : &sounds_[place];
}

const SpriteInfo* sprite_info(Sprite sprite) {
    if (!sprite) return nullptr;
    const SpriteInfo* info = catalog().find(sprite);
    if (!info) report_content_fault(fmt::format("no sprite {}", sprite.name()));
    return info;
}

int frame_count(Sprite sprite) {
    const SpriteInfo* info = sprite_info(sprite);
    return info ? info->frames : 1;
}

Vec2 sprite_size(Sprite sprite) {
    const SpriteInfo* info = sprite_info(sprite);
    return info ? info->size : Vec2{};
}

} // namespace ossuvel
