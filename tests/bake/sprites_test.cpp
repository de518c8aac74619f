/*
 * Tests the sprite language and the baking of sprites to disk. Small sources are rendered and
 * turned into rows of characters, so a case reads as source and picture, or as source and fault.
 * The bake test writes two versions of an asset folder, bakes both into the same output folder,
 * and compares the index and the files left there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/sprites/bake_sprites.h"
#include "bake/sprites/render.h"
#include "bake/support/files.h"

namespace ossuvel::bake {
namespace {

namespace fs = std::filesystem;

// Red's steps have nothing but a red part and blue's nothing but a blue one, which is how
// `drawing` tells the two ramps apart. The text ends with a line break so that more source can be
// appended.
const std::string two_ramps = "ramp red 100000 200000 300000 400000\nramp blue 000010 000020 000030 000040\n";

// The first frame of sprite `s`, row by row: red's steps are 0 to 3, blue's a to d.
std::string drawing(const std::string& source) {
    Library library;
    library.add("ramps.spr", two_ramps);
    library.add("art.spr", source);
    // Faults reach the caller by two ways: those found while reading are collected in the library,
    // and those found while drawing are thrown as SourceError. Both come back as text. This check
    // must stand before the lookup of "s", which a faulty source may not define.
    if (!library.errors().empty()) return library.errors().front();
    try {
        const Sprite sprite = render_sprite(library, library.sprites().at("s"));
        std::string rows;
        sprite.bounds.each([&](int x, int y) {
            const Colour colour = sprite.frames.front().get(x, y);
            // Relies on the pixels being visited row by row from the left: a new row starts at the
            // left edge, and the top one needs no space before it.
            if (x == sprite.bounds.left && y != sprite.bounds.top) rows += ' ';
            const char first = colour.ramp[0][0] > 0 ? '0' : 'a';
            rows += colour.visible() ? static_cast<char>(first + nearest(colour.step)) : '.';
        });
        return rows;
    } catch (const SourceError& error) {
        return error.what();
    }
}

TEST(SpriteLanguage, DrawsWhatItSays) {
    // A plain fill paints step 2, hence the many 2s and cs. In the "under" case blue goes behind
    // red, then darken lowers the first two pixels by a step, c to b and 2 to 1; its pixel at 5 5
    // hits nothing and does not widen the picture. In the "repeat" case 1+2*3%4 is 1 + (6 % 4) =
    // 3.
    const std::pair<std::string, std::string> cases[] = {
        {"sprite s: shade red box 0 0 4 4", "00000 02330 01230 01120 00000"},
        {"sprite s\n fill red box 0 0 4 0\n  - px 1 0\n  + px 0 1", "2.222 2...."},
        {"sprite s\n fill red box 0 0 3 2 edge=red.0\n fill blue box -5 1 1 9 in", "0000 0c20 0000"},
        {"sprite s\n fill red px 1 0\n fill blue box 0 0 2 0 under\n darken px 0 0 1 0 5 5", "b1c"},
        {"sprite s\n fill red box -2 0 1 0\n lighten checks 1", "3232"},
        {"sprite s: fill red poly 0 0 2 2 0 2 mirror", "..2.. .222. 22222"},
        {"sprite s: at 0 0 rotate=90 scale=2: grid 0 0 red x=blue\n  1x", "cc cc 11 11"},
        {"part p k=1: fill red.k px 0 0\nsprite s\n p\n p 1 0 k=3 red=blue\n p 2 0", "1d1"},
        {"sprite s: repeat 3\n  if i == 0: fill red px i 0\n  else if i<2: fill blue px i 0\n  else: fill "
         "red.(1+2*3%4) px i 0",
         "2c3"},
        {"sprite s: group outline=blue.0: fill red px 0 0", ".a. a2a .a."},
        {"sprite s\n bounds 0 0 2 0\n clip px 1 0 9 0: fill red box -9 -9 9 9", ".2."},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(drawing(source), expected) << source;
}

TEST(SpriteLanguage, FaultsGiveFileLineAndReason) {
    // A fault inside a part names the part's own line first and then the line that used it. Names
    // are shared between ramps and parts and across files, so a part called red collides with the
    // ramp.
    const std::pair<std::string, std::string> cases[] = {
        {"sprite s\n\n fill rde px 0 0", "art.spr:3: unknown name 'rde'"},
        {"sprite s\n fill red box 0 0 1", "art.spr:2: box takes at least 4 values, not 3"},
        {"sprite s\n fill red px 0 0 band=2", "art.spr:2: fill has no option 'band'"},
        {"part p\n fill red px 1/0 0\nsprite s: p",
         "art.spr:2: '1/0' is not a finite number (used at art.spr:3)"},
        {"part p: p\nsprite s: p", "art.spr:1: a part uses itself without end (used at art.spr:1)"},
        {"part red", "art.spr:1: 'red' is already defined at ramps.spr:1"},
        {"sprite s: fill red ellipse 0 0 99999", "art.spr:1: the drawing is too large"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(drawing(source), expected);
}

TEST(SpriteBake, RebakesOnlyWhatChangedAndRemovesWhatIsGone) {
    // The process id keeps test runs that share the temporary folder apart.
    const fs::path root = fs::temp_directory_path() / ("ossuvel-bake-" + std::to_string(getpid()));
    const fs::path out = root / "out";
    write_file(root / "a/ramps.spr", two_ramps + "part dot: fill red px 0 0");
    write_file(root / "a/art.spr",
               "sprite moving frames=2: dot [-3,1] 2\nsprite still: fill blue px 0 0\n"
               "sprite gone\n dot\n bounds -1 -1 1 1");
    bake_sprites(root / "a", out);
    // For "moving", dots at x -3 and 1 and y 2 give a picture 5 wide and 1 high with 2 frames; the
    // sprite's own 0 0 lies at 3 -2 in it, and the box 0 0 5 1 holds the drawn pixels of both
    // frames. "gone" has bounds wider than its dot, so its box is 1 1 2 2.
    EXPECT_EQ(read_file(out / "index.txt"),
              "gone 3 3 1 1 1 1 1 2 2\nmoving 5 1 2 3 -2 0 0 5 1\nstill 1 1 1 0 0 0 0 1 1\n");

    // The second version moves "still" down a line and changes a part that it does not use. The
    // marker must survive, so neither its position nor a change elsewhere in its files may cause a
    // new bake.
    write_file(out / "still.png", "untouched");
    // The dot is now two pixels high. "moving" is not edited itself but uses the dot, so it must
    // be baked again, with height 2.
    write_file(root / "b/ramps.spr", two_ramps + "part dot: fill red px 0 0 0 1");
    write_file(root / "b/art.spr",
               "# moved\nsprite moving frames=2: dot [-3,1] 2\nsprite still: fill blue px 0 0");
    bake_sprites(root / "b", out);
    EXPECT_EQ(read_file(out / "index.txt"), "moving 5 2 2 3 -2 0 0 5 2\nstill 1 1 1 0 0 0 0 1 1\n");
    EXPECT_EQ(read_file(out / "still.png"), "untouched");
    EXPECT_FALSE(fs::exists(out / "gone.png"));
    fs::remove_all(root);
}

} // namespace
} // namespace ossuvel::bake
