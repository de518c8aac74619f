/*
 * Gathers a folder's scripts into a map of recipes, then renders them in parallel into sound files
 * with an index beside them. Effects come from patches inside `.sfx` files, tracks from whole
 * `.song` files, and both draw on the shared patches of their folder. A recipe pairs a hash of its
 * sources with a deferred render, so the cache can answer for an unchanged sound before anything
 * is synthesised.
 */
#include "bake/audio/bake_audio.h"

#include <fmt/core.h>

#include "bake/audio/encoding.h"
#include "bake/audio/patch_reader.h"
#include "bake/audio/player.h"
#include "bake/audio/song.h"
#include "bake/support/cache.h"
#include "bake/support/files.h"
#include "bake/support/parallel.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;
using namespace synth;

struct Baked {
    std::string bytes;
    std::size_t samples = 0;
};

/// One file to bake.
struct Recipe {
    std::string place; ///< Its source's file and line.
    std::uint64_t hash = 0;
    std::function<Baked()> bake;
};

using Recipes = std::map<std::string, Recipe>;

Script load(const fs::path& file) {
    return {file, bake::read_file(file)};
}

/// Presets or instruments, which the other files of their folder share.
struct SharedPatches {
    explicit SharedPatches(const fs::path& file)
        : script(exists(file) ? load(file) : Script{}), patches(read_patches(script)) {}

    /// Covers all that decides how `user` sounds.
    std::uint64_t hash_with(const Script& user) const {
        // The shared text and the synthesiser's own hash go in first, so a change to either gives
        // every sound of the folder a new hash.
        return bake::content_hash(user.text, bake::content_hash(SYNTHESISER_HASH + script.text));
    }

    // Must stay before `patches`, which is read from it: members are initialised in the order of
    // declaration.
    Script script;
    Patches patches;
};

void add(Recipes& recipes, const std::string& name, const Recipe& recipe) {
    // `emplace` leaves an earlier recipe in place, so `other` still tells where the name was first
    // defined.
    if (const auto [other, added] = recipes.emplace(name, recipe); !added) {
        throw std::runtime_error(
            fmt::format("{}: '{}' is already defined at {}", recipe.place, name, other->second.place));
    }
}

Recipes effect_recipes(const fs::path& folder) {
    const SharedPatches presets(folder / "presets.sfx");
    Recipes recipes;
    for (const fs::path& file : bake::files_below(folder, ".sfx")) {
        const Script script = load(file);
        const std::uint64_t hash = presets.hash_with(script);
        for (const auto& [name, patch] : read_patches(script, presets.patches)) {
            if (!name.starts_with("sound_")) continue;
            // Seeding by name makes an effect's noise the same in every bake, whatever else its
            // file holds.
            const auto render = [patch = patch, seed = bake::content_hash(name)] {
                const Signal signal = render_effect(*patch, seed);
                return Baked{encode_wav(signal), signal.size()};
            };
            // The hash covers the whole file, so editing one effect bakes its neighbours again
            // too.
            add(recipes, name, {fmt::format("{}:{}", file.string(), patch->line), hash, render});
        }
    }
    return recipes;
}

Recipes track_recipes(const fs::path& folder) {
    const SharedPatches instruments(folder / "instruments.sfx");
    Recipes recipes;
    for (const fs::path& file : bake::files_below(folder, ".song")) {
        const Script script = load(file);
        // Copies are captured because the render runs after this function's locals are gone. The
        // song is parsed in there too, so its mistakes surface when it is rendered, not when it is
        // listed.
        const auto render = [script, patches = instruments.patches] {
            const Stereo loop = render_song(read_song(script, patches));
            return Baked{encode_ogg(loop), loop[0].size()};
        };
        add(recipes, file.stem().string(), {file.string(), instruments.hash_with(script), render});
    }
    return recipes;
}

/// Returns the sound's line of the index.
std::string bake_one(const std::string& name, const Recipe& recipe, const std::string& extension,
                     bake::OutputCache& cache) {
    // The cache keeps the index line as well, so a reused sound still appears in the index.
    if (auto line = cache.reuse(name + extension, recipe.hash)) return *line;
    const Baked baked = recipe.bake();
    if (baked.samples == 0) throw std::runtime_error(fmt::format("{}: '{}' is silent", recipe.place, name));
    const std::string line = fmt::format("{} {:.4f}", name, to_seconds(baked.samples));
    cache.store(name + extension, recipe.hash, baked.bytes, line);
    return line;
}

void bake_folder(const Recipes& recipes, const fs::path& out, const std::string& extension) {
    const std::vector<std::pair<std::string, Recipe>> jobs(recipes.begin(), recipes.end());
    std::vector<std::string> lines(jobs.size());
    bake::OutputCache cache(out);
    bake::parallel_for(jobs.size(), [&](std::size_t i) {
        // Each job writes its own slot, so the lines need no lock and the index keeps the map's
        // name order, whichever job ends first.
        lines[i] = bake_one(jobs[i].first, jobs[i].second, extension, cache);
    });
    std::string index;
    for (const std::string& line : lines) index += line + '\n';
    bake::write_file(out / "index.txt", index);
    cache.finish(extension);
}

} // namespace

void bake_audio(const fs::path& assets, const fs::path& out) {
    bake_folder(effect_recipes(assets / "sounds"), out / "sounds", ".wav");
    bake_folder(track_recipes(assets / "music"), out / "music", ".ogg");
}

} // namespace ossuvel
