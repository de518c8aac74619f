#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <tuple>

#include "engine/canvas.h"
#include "engine/utf8.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "platform/gl.h"
#include "platform/gl_window.h"
#include "platform/platform_error.h"
#include "support/temporary_folder.h"

namespace ossuvel {
namespace {

constexpr Rgba black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};

// A 32 x 32 picture in which no two pixels have the same colour, and the lowest row is half transparent.
Image many_colors() {
    Image image(32, 32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = {static_cast<std::uint8_t>(8 * x), static_cast<std::uint8_t>(8 * y),
                              static_cast<std::uint8_t>(255 - x - y),
                              y == 31 ? std::uint8_t{128} : std::uint8_t{255}};
    return image;
}

// A 96 x 96 picture, large enough to be drawn in pieces: green, and half transparent right of column 60.
Image half_veiled() {
    Image image(96, 96, {0, 255, 0, 255});
    for (int y = 0; y < image.height; ++y)
        for (int x = 60; x < image.width; ++x) image.at(x, y).a = 128;
    return image;
}

// The data is a sprite of two 4 x 2 frames and the one of many colours above. The first frame has red and
// blue upright stripes; the second is empty but for a white pixel at (2, 1).
// A 64 x 64 target that keeps its picture from one frame to the next, as a window that is never swapped does.
class KeepingTarget {
public:
    KeepingTarget() {
        glBindRenderbuffer(GL_RENDERBUFFER, storage_.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 64, 64);
    }

    // Draws the list over the last picture and reads the result back, its top row first.
    Image draw(Renderer& renderer, const DrawList& list, const View& view) {
        glBindFramebuffer(GL_FRAMEBUFFER, target_.name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage_.name());
        renderer.draw(list, view, {64, 64}, true);
        Image read(64, 64);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Image kept(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) kept.at(x, y) = read.at(x, 63 - y);
        return kept;
    }

private:
    const GlRenderbuffer storage_;
    const GlFramebuffer target_;
};

class Rendering : public testing::Test {
protected:
    Rendering() {
        Image strip(8, 2);
        for (int x = 0; x < 4; ++x) strip.at(x, 0) = strip.at(x, 1) = x % 2 ? blue : red;
        strip.at(6, 1) = white;
        std::filesystem::create_directory(data.path() / "sprites");
        DiskStorage(data.path()).write("sprites/stripes.png", encode_png(strip));
        DiskStorage(data.path()).write("sprites/colors.png", encode_png(many_colors()));
        // Copied, as Windows makes links only for those it lets.
        std::filesystem::copy(find_data_folder() / "fonts", data.path() / "fonts");
        catalog.add(SpriteInfo{.sprite = Sprite::named("stripes"), .size = {4, 2}, .frames = 2});
        catalog.add(SpriteInfo{.sprite = Sprite::named("colors"), .size = {32, 32}});
        DiskStorage(data.path()).write("sprites/veiled.png", encode_png(half_veiled()));
        catalog.add(SpriteInfo{.sprite = Sprite::named("veiled"), .size = {96, 96}});
        renderer.emplace(data.path(), catalog);
    }

    Quad sprite(int frame, Vec2 at, Vec2 scale, Rect part = {0, 0, 4, 2}) const {
        return {SpriteFill{&catalog.sprites()[0], frame, part},
                placed(Rect::sized({}, part.size()), at, scale),
                {},
                1};
    }
    Quad many_colored(Vec2 at) const {
        return {SpriteFill{&catalog.sprites()[1], 0, {0, 0, 32, 32}}, placed({0, 0, 32, 32}, at), {}, 1};
    }
    static Quad box(const Rect& area, Gradient colors, double alpha = 1) {
        return {SolidFill{}, placed(area, {}), colors, alpha};
    }
    Image picture(const DrawList& list) { return renderer->capture(list, view, {64, 64}); }

    // Draws the quad over a blue ground onto the kept picture and whole, which must come out the same.
    void expect_kept_as_whole(Renderer& kept_renderer, Renderer& whole, KeepingTarget& keeping,
                              const Quad& quad, int frame) const {
        const DrawList list{box({0, 0, 64, 64}, Color{0, 0, 255}), quad};
        const Image kept = keeping.draw(kept_renderer, list, view);
        EXPECT_EQ(difference(kept, whole.capture(list, view, {64, 64})), "") << "frame " << frame;
    }

    // Where two pictures of one size first differ, or nothing where they are the same: with a leeway, by more
    // than it in a colour; without one, in anything, opacity too.
    static std::string difference(const Image& kept, const Image& drawn, int leeway = 0) {
        for (int y = 0; y < kept.height; ++y)
            for (int x = 0; x < kept.width; ++x) {
                const Rgba a = kept.at(x, y), b = drawn.at(x, y);
                const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (leeway > 0 ? most > leeway : a != b)
                    return "pixel " + std::to_string(x) + ", " + std::to_string(y) + ": " +
                           std::to_string(a.r) + " " + std::to_string(a.g) + " " + std::to_string(a.b) + " " +
                           std::to_string(a.a) + " against " + std::to_string(b.r) + " " +
                           std::to_string(b.g) + " " + std::to_string(b.b) + " " + std::to_string(b.a);
            }
        return {};
    }

    // The box around everything that is not black, as left, top, right, bottom.
    static Rect lit_part(Image image) {
        for (Rgba& pixel : image.pixels) pixel.a = pixel == black ? 0 : 255;
        const PixelBox lit = visible_part(image, image.bounds());
        return Rect(lit.x, lit.y, lit.x + lit.width, lit.y + lit.height);
    }

    TemporaryFolder data;
    Catalog catalog;
    GlWindow window{GlWindow::Place::offscreen, {1, 1}};
    std::optional<Renderer> renderer;
    View view{.camera = {0, 0, 64, 64}};
};

TEST_F(Rendering, PutsFramesCutOutsAndMirrorImagesInPlace) {
    EXPECT_EQ(lit_part(picture({sprite(1, {8, 8}, {4, 4})})), Rect(16, 12, 20, 16));
    EXPECT_EQ(lit_part(picture({sprite(1, {40, 8}, {-4, 4})})), Rect(28, 12, 32, 16));
    EXPECT_EQ(lit_part(picture({sprite(1, {8, 8}, {4, 4}, {2, 0, 4, 2})})), Rect(8, 12, 12, 16));
    EXPECT_EQ(lit_part(picture({sprite(1, {8, 8}, {4, 4}, {0, 0, 2, 2})})), Rect());
}

TEST_F(Rendering, KeepsTexelsCrispAndEvenAtAnyPositionAndScale) {
    const Image between_pixels = picture({sprite(0, {0.5, 0.5}, {4, 4})});
    for (int x = 0; x < 16; ++x) EXPECT_EQ(between_pixels.at(1 + x, 4), x / 4 % 2 ? blue : red) << x;

    // At four and a half pixels a texel, two stripes share one pixel and no more.
    const Image odd_scale = picture({sprite(0, {}, {4.5, 4.5})});
    EXPECT_EQ(odd_scale.at(3, 4), red);
    EXPECT_NEAR(odd_scale.at(4, 4).r, 128, 2);
    EXPECT_EQ(odd_scale.at(5, 4), blue);
}

// Full screen on common displays gives each art pixel a fractional number of pixels. Along a row and a column
// of a picture of many colours, each texel is then one run of its own colour, all as long as each other to a
// pixel, and between two of them lies at most one pixel that blends both: wherever the picture lies, and
// however the camera shakes.
TEST_F(Rendering, KeepsArtPixelsEvenOnDisplaysOfEveryShape) {
    struct Display {
        Vec2 size;
        double art_pixel; // in pixels
    };
    for (const auto& [size, art_pixel] :
         {Display{{1920, 1080}, 4.5}, {{1366, 768}, 3.2}, {{2560, 1080}, 4.5}, {{1280, 800}, 10 / 3.0}}) {
        const View wide{.camera = Rect::around({1000, 1000}, {480 * size.x / size.y, 480}),
                        .shake = {0.3, 0.7}};
        for (const Vec2 at : {Vec2{1000, 1000}, {701, 1002}}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at " << at.x << ", " << at.y);
            Quad quad = many_colored(at);
            quad.corners = placed({0, 0, 32, 32}, at, {art_scale, art_scale});
            const Image image = renderer->capture({quad}, wide, size);
            const Image texels = many_colors();
            const Vec2 corner = (at - wide.shown().top_left()) * (size.y / wide.camera.height());
            // The run of each texel of a line, and the blended pixels before it.
            const auto expect_even = [&](auto pixel_at, auto texel_at) {
                int shortest = std::numeric_limits<int>::max(), longest = 0;
                for (int texel = 1; texel < 31; ++texel) {
                    int run = 0, blended = 0;
                    for (int step = static_cast<int>((texel - 1) * art_pixel) + 1;
                         step <= static_cast<int>((texel + 1) * art_pixel); ++step) {
                        const Rgba pixel = pixel_at(step);
                        run += pixel == texel_at(texel);
                        const bool pure = pixel == texel_at(texel - 1) || pixel == texel_at(texel) ||
                                          pixel == texel_at(texel + 1);
                        blended = pure ? 0 : blended + 1;
                        EXPECT_LE(blended, 1) << "texel " << texel << ", pixel " << step;
                    }
                    EXPECT_GE(run, std::floor(art_pixel) - 1) << "texel " << texel;
                    EXPECT_LE(run, std::ceil(art_pixel)) << "texel " << texel;
                    shortest = std::min(shortest, run);
                    longest = std::max(longest, run);
                }
                EXPECT_LE(longest - shortest, 1) << "runs of " << shortest << " to " << longest << " pixels";
            };
            // Through the middle of the tenth row and column of texels.
            const int row = static_cast<int>(corner.y + 10.5 * art_pixel);
            const int column = static_cast<int>(corner.x + 10.5 * art_pixel);
            expect_even([&](int x) { return image.at(static_cast<int>(corner.x) + x, row); },
                        [&](int texel) { return texels.at(texel, 10); });
            expect_even([&](int y) { return image.at(column, static_cast<int>(corner.y) + y); },
                        [&](int texel) { return texels.at(10, texel); });
        }
    }
}

TEST_F(Rendering, KeepsEachOfAThousandColours) {
    const Image image = picture({many_colored({})});
    const Image expected = many_colors();
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(image.at(x, y), expected.at(x, y)) << x << ", " << y;
    // Over black, half of each colour is seen.
    EXPECT_NEAR(image.at(20, 31).r, 80, 1);
    EXPECT_NEAR(image.at(20, 31).b, 102, 1);
}

// A picture of more colours than two bytes tell apart lies in the atlas in tiles, each of no more. Turned and
// scaled, they still join without a crack: no pixel inside it shows the white under it.
TEST_F(Rendering, JoinsTheTilesOfAPictureOfTooManyColoursHoweverItIsTurned) {
    constexpr int side = 264; // 69,696 colours, none of them white
    Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                              static_cast<std::uint8_t>(x >> 8 | (y >> 8) << 1), 255};
    DiskStorage(data.path()).write("sprites/crowded.png", encode_png(image));
    Catalog crowded;
    crowded.add(SpriteInfo{.sprite = Sprite::named("crowded"), .size = {side, side}});
    Renderer drawing(data.path(), crowded);
    const View large{.camera = {0, 0, 512, 512}};
    for (const double turn : {0.3, 1.1}) {
        const Vec2 centre{256, 256};
        const auto turned = [&](Vec2 texel) {
            const Vec2 from_centre = (texel - Vec2{side / 2.0, side / 2.0}) * 1.3;
            return centre + Vec2{from_centre.x * std::cos(turn) - from_centre.y * std::sin(turn),
                                 from_centre.x * std::sin(turn) + from_centre.y * std::cos(turn)};
        };
        Quad quad{SpriteFill{&crowded.sprites()[0], 0, {0, 0, side, side}}, {}, {}, 1};
        quad.corners = {turned({0, 0}), turned({side, 0}), turned({side, side}), turned({0, side})};
        const Image drawn = drawing.capture({box({0, 0, 512, 512}, colors::white), quad}, large, {512, 512});
        for (double u = 1; u < side - 1; u += 0.25)
            for (double v = 1; v < side - 1; v += 0.25) {
                const Vec2 at = turned({u, v});
                ASSERT_NE(drawn.at(static_cast<int>(at.x), static_cast<int>(at.y)), white)
                    << "turned " << turn << ", texel " << u << ", " << v;
            }
    }
}

// Each frame of this strip has 256 colours of its own, more than the palette first has room for: it grows,
// and what was drawn before keeps its colours.
TEST_F(Rendering, KeepsTheColoursOfEveryPictureAsThePaletteGrows) {
    constexpr int frames = 100;
    Image strip(16 * frames, 16);
    const auto color_of = [](int frame, int x, int y) {
        return Rgba{static_cast<std::uint8_t>(frame), static_cast<std::uint8_t>(16 * y + x),
                    static_cast<std::uint8_t>(x * 7), 255};
    };
    for (int frame = 0; frame < frames; ++frame)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) strip.at(16 * frame + x, y) = color_of(frame, x, y);
    DiskStorage(data.path()).write("sprites/shades.png", encode_png(strip));
    Catalog both;
    both.add(catalog.sprites()[0]);
    both.add(SpriteInfo{.sprite = Sprite::named("shades"), .size = {16, 16}, .frames = frames});
    Renderer drawing(data.path(), both);
    const auto drawn = [&](const SpriteInfo& sprite, int frame, Rect part) {
        return drawing.capture({Quad{SpriteFill{&sprite, frame, part}, placed(part, {}), {}, 1}}, view,
                               {64, 64});
    };
    const Image stripes_before = drawn(both.sprites()[0], 0, {0, 0, 4, 2});
    for (const int frame : {0, 57, frames - 1}) {
        const Image shades = drawn(both.sprites()[1], frame, {0, 0, 16, 16});
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(shades.at(x, y), color_of(frame, x, y))
                    << "frame " << frame << " at " << x << ", " << y;
    }
    EXPECT_EQ(drawn(both.sprites()[0], 0, {0, 0, 4, 2}), stripes_before);
    EXPECT_EQ(stripes_before.at(1, 0), blue);
}

TEST_F(Rendering, DrawsTheSameWhetherSpritesAreReadAheadOrWhenAskedFor) {
    const DrawList list{sprite(0, {0.5, 0.5}, {4.5, 4}), many_colored({16, 16})};
    const Image asked = picture(list);
    Renderer ahead(data.path(), catalog, Pictures::Reading::ahead);
    EXPECT_EQ(ahead.capture(list, view, {64, 64}), asked) << "asked for before the thread has read them";
    while (ahead.pictures().load_ahead(std::chrono::seconds(1))) continue;
    Renderer ahead_then_asked(data.path(), catalog, Pictures::Reading::ahead);
    while (ahead_then_asked.pictures().load_ahead(std::chrono::seconds(1))) continue;
    EXPECT_EQ(ahead_then_asked.capture(list, view, {64, 64}), asked);
}

TEST_F(Rendering, HidesWhatIsUnderOpaquePiecesAndBlendsTheRest) {
    view = {.camera = {0, 0, 384, 384}};
    const Quad veiled{
        SpriteFill{&catalog.sprites()[2], 0, {0, 0, 96, 96}}, placed({0, 0, 96, 96}, {}, {4, 4}), {}, 1};
    Quad faded = veiled;
    faded.alpha = 0.5;
    for (const auto& [list, opaque_part, veiled_part] :
         {std::tuple{DrawList{box({0, 0, 384, 384}, colors::red), veiled}, Rgba{0, 255, 0, 255},
                     Rgba{127, 128, 0, 255}},
          {DrawList{box({0, 0, 384, 384}, colors::red), faded}, Rgba{127, 128, 0, 255},
           Rgba{191, 64, 0, 255}}}) {
        const Image image = renderer->capture(list, view, {384, 384});
        for (const int y : {0, 100, 383}) {
            for (const int x : {0, 100, 239}) EXPECT_EQ(image.at(x, y), opaque_part) << x << ", " << y;
            for (const int x : {240, 300, 383}) {
                EXPECT_NEAR(image.at(x, y).r, veiled_part.r, 1) << x << ", " << y;
                EXPECT_NEAR(image.at(x, y).g, veiled_part.g, 1) << x << ", " << y;
            }
        }
    }
}

// What an opaque piece drawn after it hides is left out, of a plain quad as of a sprite on the pixel grid,
// and the picture is the same as drawn whole: here the left 192 columns of the veiled picture, its wholly
// opaque pieces.
TEST_F(Rendering, LeavesOutWhatOpaquePiecesDrawnAfterItHide) {
    Renderer whole(data.path(), catalog);
    whole.keep_backdrops(false);
    view = {.camera = {0, 0, 384, 384}};
    const Quad veiled{
        SpriteFill{&catalog.sprites()[2], 0, {0, 0, 96, 96}}, placed({0, 0, 96, 96}, {}, {4, 4}), {}, 1};
    Quad turned = sprite(0, {40, 300}, {16, 16});
    turned.corners = {turned.corners[1], turned.corners[2], turned.corners[3], turned.corners[0]};
    const DrawList list{box({0, 0, 384, 384}, colors::red), sprite(0, {150, 100}, {16, 16}), turned, veiled};
    const Image kept = renderer->capture(list, view, {384, 384});
    const Image drawn = whole.capture(list, view, {384, 384});
    EXPECT_EQ(kept.pixels, drawn.pixels);
    // The red box and the stripes under the opaque columns are left out, but for the stripes' texel that
    // reaches beyond them, and the turned stripes, which are off the upright grid.
    const double left_out = 192 * 384 + 32 * 32;
    EXPECT_NEAR(renderer->cost().pixels_filled(), whole.cost().pixels_filled() - left_out, 1);
}

// Bars of a plain colour across the top and the bottom, as a catastrophe has, hide what is under them, which
// is then not drawn; what comes after them still shows on them, and so does a tint blended with one as a
// wash.
TEST_F(Rendering, DrawsNothingUnderOpaqueBarsAtTheEdgesButWhatComesAfterThem) {
    const Quad backdrop{
        SpriteFill{&catalog.sprites()[1], 0, {0, 0, 32, 32}}, placed({0, 0, 32, 32}, {}, {2, 2}), {}, 1};
    const Image image =
        picture({backdrop, box({0, 0, 64, 8}, colors::black), box({0, 56, 64, 64}, colors::black),
                 box({0, 56, 64, 64}, Color{0, 0, 255}, 0.5), box({30, 2, 34, 6}, colors::white)});
    EXPECT_EQ(image.at(10, 4), black);
    EXPECT_EQ(image.at(32, 4), white);
    EXPECT_EQ(image.at(10, 60), (Rgba{0, 0, 128, 255}));
    EXPECT_EQ(image.at(20, 20), (Rgba{80, 80, 235, 255}));
    EXPECT_EQ(image.at(20, 55), (Rgba{80, 216, 218, 255}));
    // The backdrop's 48 rows, the bars and the box.
    EXPECT_NEAR(renderer->cost().pixels_filled(), 64 * 48 + 64 * 8 * 2 + 16, 1);
}

TEST_F(Rendering, ShowsTheShakenCameraInItsPortAndNothingOutside) {
    view = {.camera = {100, 100, 132, 116}, .shake = {2, 1}, .port = {0, 0.125, 1, 0.625}};
    EXPECT_EQ(lit_part(picture({box({0, 0, 2000, 2000}, colors::white)})), Rect(0, 8, 64, 40));
    EXPECT_EQ(lit_part(picture({box({104, 104, 108, 108}, colors::white)})), Rect(4, 14, 12, 22));
}

TEST_F(Rendering, BlendsGradientsAndOpacityInOrder) {
    const Image image = picture(
        {box({0, 0, 64, 64}, {colors::red, Color{0, 0, 255}}), box({32, 0, 64, 64}, colors::white, 0.5)});
    EXPECT_NEAR(image.at(0, 0).r, 255, 3);
    EXPECT_NEAR(image.at(0, 63).b, 255, 3);
    EXPECT_NEAR(image.at(40, 32).r, 191, 3);
    EXPECT_NEAR(image.at(40, 32).g, 128, 1);
    EXPECT_EQ(image.at(40, 32).a, 255);
}

// Tints over the same corners are blended as one, which must come to what blending them in turn gives.
TEST_F(Rendering, BlendsStackedTintsAsTheyWouldBeInTurn) {
    const Rect all{0, 0, 64, 64};
    const Image image = picture({box(all, colors::red), box(all, Color{0, 0, 255}, 0.5),
                                 box(all, colors::white, 0.2), box({0, 0, 32, 64}, colors::black, 0.5),
                                 ShaderChange{Shader::sh_blackwhite, 1}, box(all, Color{0, 255, 0}, 0.5)});
    // Red, then half blue: 128, 0, 128. A fifth of white: 153, 51, 153. Half black on the left: 76, 25, 76.
    // Half a grey green over all: 150 grey, halved, added.
    for (const auto& [x, expected] :
         {std::pair{8, Rgba{113, 88, 113, 255}}, {40, Rgba{151, 100, 151, 255}}}) {
        const Rgba pixel = image.at(x, 8);
        EXPECT_NEAR(pixel.r, expected.r, 1) << x;
        EXPECT_NEAR(pixel.g, expected.g, 1) << x;
        EXPECT_NEAR(pixel.b, expected.b, 1) << x;
    }
}

// A run of quads that stays the same between things that move, and sparks that come and go before it, is
// kept and laid at once with the grade that it leaves, and given up when one of its quads changes, and none
// of that changes a pixel.
TEST_F(Rendering, KeepsWhatStaysTheSameOverWhatMovesAsItWouldBeDrawnWhole) {
    Renderer whole(data.path(), catalog);
    whole.keep_backdrops(false);
    for (int frame = 0; frame < 45; ++frame) {
        DrawList list{box(Rect::sized({frame % 16 * 2.0, 0}, {8, 64}), colors::red)};
        if (frame % 3) list.push_back(box(Rect::sized({60, frame % 5 * 4.0}, {2, 2}), colors::white));
        list.insert(list.end(), {many_colored({20, 12}), box({16, 8, 56, 48}, Color{0, 0, 255}, 0.5),
                                 ShaderChange{Shader::sh_blackwhite, 1},
                                 box({18, 10, 54, 46}, colors::white, frame < 40 ? 0.25 : 0.3)});
        list.push_back(box(Rect::sized({frame % 4 * 1.0, 56}, {8, 8}), colors::red));
        const Image kept = picture(list), drawn = whole.capture(list, view, {64, 64});
        for (std::size_t pixel = 0; pixel < kept.pixels.size(); ++pixel) {
            const Rgba a = kept.pixels[pixel], b = drawn.pixels[pixel];
            ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
                << "frame " << frame << ", pixel " << pixel % 64 << ", " << pixel / 64;
        }
        // Settled after thirty frames; less the quad that changes from then on.
        EXPECT_EQ(renderer->kept(), frame < 30 ? 0U : frame < 40 ? 4U : 3U) << frame;
        EXPECT_EQ(kept.at(7, 60), (Rgba{76, 76, 76, 255})) << frame;
    }
}

// Drawn over the last picture in a target that keeps it, a picture is drawn again only where something came,
// went, changed or changed places, and none of that changes a pixel. A shader that comes or goes, a camera
// that moves, or a picture taken in between draws it all again; a picture the same as the last draws nothing.
TEST_F(Rendering, DrawsAgainOnlyWhatChangedAsItWouldBeDrawnWhole) {
    Renderer whole(data.path(), catalog);
    whole.keep_backdrops(false);
    KeepingTarget keeping;
    for (int frame = 0; frame < 50; ++frame) {
        const int moving = std::min(frame, 44);
        // Without the opaque backdrop for a while, each box must be cleared before it is drawn again. Under
        // black bars along the top and the left, as a catastrophe has, the red box comes and goes.
        DrawList list;
        if (frame < 36 || frame > 40) list.push_back(box({0, 0, 64, 64}, Color{0, 0, 255}));
        list.insert(list.end(),
                    {many_colored({4, 4}), box(Rect::sized({40, moving % 8 * 2.0}, {4, 4}), colors::red),
                     box({0, 0, 64, 6}, colors::black), box({0, 0, 6, 64}, colors::black)});
        if (moving % 5 < 2) list.push_back(box(Rect::sized({50, 50}, {6, 6}), colors::white, 0.5));
        if (frame >= 20 && frame < 25) list.push_back(ShaderChange{Shader::sh_blackwhite, 1});
        Quad first = box({36, 36, 52, 52}, colors::white, 0.5),
             second = box({44, 44, 60, 60}, colors::red, 0.5);
        if (frame >= 12 && frame < 14) std::swap(first, second);
        list.insert(list.end(), {first, second, box({0, 0, 64, 64}, colors::black, 0.3)});
        list.push_back(sprite(0, {30, 30}, {2, 2}));
        View shown = view;
        if (frame == 30) shown.camera = {1, 0, 65, 64};
        if (frame == 16) std::ignore = renderer->capture(list, shown, {64, 64});

        const Image kept = keeping.draw(*renderer, list, shown);
        const Image drawn = whole.capture(list, shown, {64, 64});
        ASSERT_EQ(difference(kept, drawn, 1), "") << "frame " << frame;
        const bool anew = frame == 0 || frame == 16 || frame == 20 || frame == 25 || frame == 30 ||
                          frame == 31 || frame == 36 || frame == 41;
        ASSERT_EQ(!renderer->changed().has_value(), anew) << frame;
        if (!anew) {
            EXPECT_EQ(renderer->changed()->empty(), frame >= 45) << frame;
        }
    }
}

// Two bars that cross change in every frame: each is drawn again in a box of its own, and where the boxes
// overlap, what is blended there is blended once, as it would be drawn whole. What lies under the bars and
// beyond their boxes is cut at the boxes' edges, in the middle of a texel of a sprite drawn three times its
// size and of a gradient, and a turned picture and a gradient of four colours are drawn through the scissor.
TEST_F(Rendering, DrawsAgainBoxesThatOverlapAsTheyWouldBeDrawnWhole) {
    Renderer whole(data.path(), catalog);
    KeepingTarget keeping;
    Quad turned = many_colored({});
    const auto turned_by = [](Vec2 from_centre) {
        constexpr double turn = 0.4;
        return Vec2{33, 23} + Vec2{from_centre.x * std::cos(turn) - from_centre.y * std::sin(turn),
                                   from_centre.x * std::sin(turn) + from_centre.y * std::cos(turn)};
    };
    turned.corners = {turned_by({-14, -14}), turned_by({14, -14}), turned_by({14, 14}), turned_by({-14, 14})};
    for (int frame = 0; frame < 12; ++frame) {
        const Color shade = frame % 2 ? colors::red : colors::white;
        const DrawList list{
            box({0, 0, 64, 64}, Color{0, 0, 255}),
            box({40, 10, 62, 40}, {colors::red, Color{0, 0, 255}}),
            sprite(0, {24, 40}, {3, 3}),
            box({2, 14, 28, 32}, {colors::red, colors::white, Color{0, 0, 255}, Color{0, 255, 0}}),
            turned,
            box({0, 20, 64, 26}, shade, 0.5),
            box({30, 0, 36, 64}, frame % 2 ? colors::white : colors::red, 0.5),
            box({8, 8, 12, 12}, shade, 0.5)};
        const Image kept = keeping.draw(*renderer, list, view);
        const Image drawn = whole.capture(list, view, {64, 64});
        ASSERT_EQ(difference(kept, drawn, 1), "") << "frame " << frame;
        if (frame < 4) continue; // drawn whole at first
        ASSERT_TRUE(renderer->changed().has_value()) << frame;
        const std::vector<PixelBox>& boxes = *renderer->changed();
        const bool overlapping = std::ranges::any_of(boxes, [&](const PixelBox& a) {
            return std::ranges::any_of(boxes, [&](const PixelBox& b) {
                return &a != &b && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                       b.y < a.y + a.height;
            });
        });
        EXPECT_TRUE(overlapping) << frame;
    }
}

// What moves or fades by less than its pixels show is not drawn again until they do: a sprite whose texels
// cover whole pixels moves by whole pixels, and a sprite's or a tint's opacity by steps of a byte. Tints over
// the same corners are blended before they are rounded, so they change when what they come to does, however
// each of them fades. A sprite off the pixel grid is drawn again at every change.
TEST_F(Rendering, DrawsAgainOnlyWhenWhatMovesOrFadesChangesItsPixels) {
    Renderer whole(data.path(), catalog);
    whole.keep_backdrops(false);
    KeepingTarget keeping;
    struct Case {
        const char* name;
        std::function<std::vector<Quad>(int frame)> quads;
        std::vector<int> drawn_again; // of the frames after the first
    };
    const Rect tinted{8, 8, 40, 40};
    const std::vector<Case> cases{
        {"drifting on the grid",
         [&](int frame) {
             return std::vector{sprite(0, {10 + frame / 8.0, 20}, {2, 2})};
         },
         {4, 12}},
        {"fading",
         [&](int frame) {
             Quad fading = sprite(0, {10, 20}, {2, 2});
             fading.alpha = 1 - frame / 2048.0;
             return std::vector{fading};
         },
         {5, 13}},
        {"drifting off the grid",
         [&](int frame) {
             return std::vector{sprite(0, {10 + frame / 8.0, 20}, {1.5, 1.5})};
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        // 127.5 less an eighth a frame, rounded.
        {"a fading tint",
         [&](int frame) { return std::vector{box(tinted, colors::white, 0.5 - frame / 2048.0)}; },
         {1, 9}},
        // One fades in as the other fades out, and what they come to moves by less than a step at first.
        {"two tints, one fading into the other",
         [&](int frame) {
             return std::vector{box(tinted, colors::white, 0.5 - frame / 2048.0),
                                box(tinted, colors::red, 0.2 + frame / 4096.0)};
         },
         {4, 8, 12}},
    };
    for (const Case& tried : cases) {
        std::vector<int> drawn_again;
        for (int frame = 0; frame < 16; ++frame) {
            DrawList list{box({0, 0, 64, 64}, Color{0, 0, 255})};
            for (const Quad& quad : tried.quads(frame)) list.emplace_back(quad);
            const Image kept = keeping.draw(*renderer, list, view);
            const Image drawn = whole.capture(list, view, {64, 64});
            ASSERT_EQ(difference(kept, drawn), "") << tried.name << ", frame " << frame;
            if (frame == 0) continue;
            ASSERT_TRUE(renderer->changed().has_value()) << tried.name << ", frame " << frame;
            if (!renderer->changed()->empty()) drawn_again.push_back(frame);
        }
        EXPECT_EQ(drawn_again, tried.drawn_again) << tried.name;
        std::ignore = renderer->capture({}, view, {64, 64}); // the next case begins anew
    }
}

// A renderer that keeps what it can, and one that draws every frame whole, over the same sprites.
struct KeptAndWhole {
    KeptAndWhole(const std::filesystem::path& data, const Catalog& catalog)
        : kept(data, catalog), whole(data, catalog) {
        whole.keep_backdrops(false);
    }
    Renderer kept, whole;
    KeepingTarget keeping;
};

// An animation that turns to its next frame where it stands is drawn again only where the two frames differ,
// and not at all where they are the same: here one pixel of three green frames is white in the last two.
TEST_F(Rendering, DrawsAgainOnlyWhereAnAnimationsFramesDiffer) {
    Image strip(24, 8, {0, 255, 0, 255});
    strip.at(8 + 5, 6) = strip.at(16 + 5, 6) = white;
    DiskStorage(data.path()).write("sprites/blink.png", encode_png(strip));
    Catalog blinking;
    blinking.add(SpriteInfo{.sprite = Sprite::named("blink"), .size = {8, 8}, .frames = 3});
    KeptAndWhole renderers(data.path(), blinking);
    const std::vector<std::vector<PixelBox>> drawn_again{
        {}, {{27, 31, 6, 6}}, {}, {{27, 31, 6, 6}}, {{27, 31, 6, 6}}};
    for (int frame = 0; frame < 5; ++frame) {
        const Quad blink{SpriteFill{&blinking.sprites()[0], frame % 3, {0, 0, 8, 8}},
                         placed({0, 0, 8, 8}, {8, 8}, {4, 4}),
                         {},
                         1};
        expect_kept_as_whole(renderers.kept, renderers.whole, renderers.keeping, blink, frame);
        ASSERT_EQ(renderers.kept.changed().has_value(), frame > 0) << frame;
        if (frame > 0) {
            EXPECT_EQ(*renderers.kept.changed(), drawn_again[frame]) << frame;
        }
    }
}

// A large picture is drawn in pieces that leave its holes out, so where its frames differ only at two
// corners, as two hands that move on each side of an empty middle, only round those corners is drawn again.
TEST_F(Rendering, DrawsAgainOnlyWhatAnAnimationShowsWhereItsFramesDiffer) {
    Image strip(224, 112);
    for (int frame = 0; frame < 2; ++frame)
        for (int y = 0; y < 48; ++y) strip.at(112 * frame, y) = strip.at(112 * frame + 111, 64 + y) = white;
    strip.at(112, 5) = strip.at(112 + 111, 100) = red;
    DiskStorage(data.path()).write("sprites/arms.png", encode_png(strip));
    Catalog arms;
    arms.add(SpriteInfo{.sprite = Sprite::named("arms"), .size = {112, 112}, .frames = 2});
    KeptAndWhole renderers(data.path(), arms);
    for (int frame = 0; frame < 4; ++frame) {
        const Quad waving{SpriteFill{&arms.sprites()[0], frame % 2, {0, 0, 112, 112}},
                          placed({0, 0, 112, 112}, {4, 4}, {0.5, 0.5}),
                          {},
                          1};
        expect_kept_as_whole(renderers.kept, renderers.whole, renderers.keeping, waving, frame);
        if (frame == 0) continue;
        ASSERT_TRUE(renderers.kept.changed().has_value()) << frame;
        EXPECT_FALSE(renderers.kept.changed()->empty()) << frame;
        for (const PixelBox& box : *renderers.kept.changed())
            EXPECT_TRUE(box.x + box.width <= 24 || box.x >= 40 || box.y + box.height <= 24 || box.y >= 40)
                << "frame " << frame << ": " << box.x << ", " << box.y << ", " << box.width << " x "
                << box.height;
    }
}

TEST_F(Rendering, AShaderHoldsUntilTheNextChangeAndNotBeyondTheFrame) {
    const auto patch = [](int place) { return box(Rect::sized({place * 8.0, 0}, {8, 8}), colors::red); };
    const Image image = picture(
        {ShaderChange{Shader::sh_blackwhite, 1}, patch(0), ShaderChange{Shader::none, 1}, patch(1),
         ShaderChange{Shader::saturation, 0.5}, patch(2), ShaderChange{Shader::sh_blackwhite2, 1}, patch(3)});
    EXPECT_EQ(image.at(4, 4), (Rgba{76, 76, 76, 255}));
    EXPECT_EQ(image.at(12, 4), red);
    EXPECT_EQ(image.at(20, 4), (Rgba{166, 38, 38, 255}));
    EXPECT_EQ(image.at(28, 4), (Rgba{53, 53, 53, 255}));
    EXPECT_EQ(picture({patch(0)}).at(4, 4), red);
}

TEST_F(Rendering, DrawsTheLettersOfEveryLanguageInsideTheirCells) {
    const Typefaces typefaces(data.path() / "fonts");
    for (const char32_t character : decode_utf8("AgñãçœßășțЖёїґ死神사신")) {
        EXPECT_TRUE(typefaces.has(character));
        for (const Typeface face : {Typeface::main, Typeface::cjk}) {
            const Font font{face, {2, 2}};
            Canvas canvas;
            canvas.glyph(character, {8, 8}, font, colors::white);
            const Rect lit = lit_part(picture(canvas.draw_list()));
            const Rect cell = Rect::sized({8, 8}, font.cell(character));
            EXPECT_TRUE(cell.contains(lit.top_left()) && cell.contains({lit.right, lit.bottom}));
            EXPECT_GT(lit.width(), cell.width() / 2) << static_cast<int>(character);
            EXPECT_GT(lit.height(), 12);
        }
    }
}

// A Korean syllable stands in the middle of its cell, whether its vowel lies beside it or under it, so that
// no blank between two syllables reads as a word space ("하루가").
TEST(Typefaces, CentreEachKoreanSyllableInItsCell) {
    const Typefaces typefaces(find_data_folder() / "fonts");
    for (const char32_t character : decode_utf8("하루가고는을사신죽음뉴주")) {
        const Image cell = typefaces.draw(Typeface::cjk, character);
        const PixelBox ink = visible_part(cell, cell.bounds());
        const int left = ink.x, right = cell.width - ink.x - ink.width;
        EXPECT_LE(std::abs(left - right), 1) << static_cast<int>(character) << ": " << left << ", " << right;
    }
}

// The fonts are read as they are drawn from, so one that cannot be read must be found out at the start.
TEST(Typefaces, RefuseAFontThatIsMissingEmptyOrNoFont) {
    const auto fonts_with = [](const auto& change) {
        auto fonts = std::make_unique<TemporaryFolder>();
        std::filesystem::copy(find_data_folder() / "fonts", fonts->path());
        change(fonts->path() / "cjk.otf");
        return fonts;
    };
    const auto written = [](std::string_view contents) {
        return [=](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << contents; };
    };
    EXPECT_TRUE(Typefaces(fonts_with([](const auto&) {})->path()).has(U'死'));
    EXPECT_THROW(Typefaces{fonts_with([](const auto& file) { std::filesystem::remove(file); })->path()},
                 PlatformError);
    EXPECT_THROW(Typefaces{fonts_with(written(""))->path()}, PlatformError);
    EXPECT_THROW(Typefaces{fonts_with(written("no font"))->path()}, PlatformError);
}

TEST(VisiblePieces, CoverEveryVisiblePixelOnceAndLeaveAHoleOut) {
    Image frame(110, 100);
    const PixelBox part{7, 3, 100, 90};
    for (int y = part.y; y < part.y + part.height; ++y) frame.at(7, y) = frame.at(106, y) = white;

    Image covered(frame.width, frame.height);
    for (const auto& [piece, opaque] : visible_pieces(frame, part)) {
        EXPECT_FALSE(opaque);
        for (int y = piece.y; y < piece.y + piece.height; ++y)
            for (int x = piece.x; x < piece.x + piece.width; ++x) ++covered.at(x, y).a;
    }
    for (int y = part.y; y < part.y + part.height; ++y)
        EXPECT_EQ((std::array<int, 4>{covered.at(7, y).a, covered.at(50, y).a, covered.at(106, y).a,
                                      covered.at(107, y).a}),
                  (std::array{1, 0, 1, 0}));
}

TEST(VisiblePieces, BeginAnewWhereThePictureStopsBeingWhollyOpaque) {
    Image frame(40, 20, white);
    frame.at(35, 5).a = 254;
    EXPECT_EQ(visible_pieces(frame, frame.bounds()),
              (std::vector<Piece>{{{0, 0, 32, 16}, true}, {{32, 0, 8, 16}, false}, {{0, 16, 40, 4}, true}}));
}

} // namespace
} // namespace ossuvel
