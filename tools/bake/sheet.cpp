/*
 * Draws the sprites that match some patterns onto one labelled sheet. `contact_sheet` turns each
 * pattern into stacks of names, draws a cell for each stack in parallel, lays the cells out in
 * rows and puts the background behind them last, because the layout goes by the used area of each
 * picture. Until the PNG is encoded, lengths count sprite pixels; `options.width` counts pixels of
 * the PNG and is divided by the scale before use.
 */
#include "bake/sheet.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <cstring>

#include "bake/sprites/lettering.h"
#include "bake/sprites/paint.h"
#include "bake/sprites/render.h"
#include "bake/support/parallel.h"

namespace ossuvel::bake {
namespace {

constexpr int gap = 4;
constexpr int label_height = 8;

// The names of the sprites that share one cell, from the bottom up.
using Stack = std::vector<std::string>;

// In natural order, so that 2 comes before 10.
std::vector<std::string> matching(const Library& library, const std::string& pattern) {
    std::vector<std::string> names;
    for (const auto& [name, source] : library.sprites()) {
        // A pattern ending in `.spr` is held against the file, otherwise against the sprite's
        // name. The slash put before both sides makes `cat.spr` match `cat.spr` and `pets/cat.spr`
        // but not `bobcat.spr`.
        const bool by_file = pattern.ends_with(".spr");
        const std::string glob = by_file ? "*/" + pattern : pattern;
        const std::string subject = by_file ? '/' + std::string(source.definition->file) : name;
        if (fnmatch(glob.c_str(), subject.c_str(), 0) == 0) names.push_back(name);
    }
    if (names.empty()) throw std::runtime_error(fmt::format("no sprite matches '{}'", pattern));
    std::ranges::sort(names,
                      [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

// As many stacks as the longest layer has matches; the shorter layers go round again.
void add_stacks(const Library& library, std::string_view pattern, std::vector<Stack>& stacks) {
    std::vector<std::vector<std::string>> layers;
    std::size_t count = 0;
    while (!pattern.empty()) {
        const std::string layer(pattern.substr(0, pattern.find('+')));
        // Drops the layer and the plus after it; `min` covers the last layer, which has no plus.
        pattern.remove_prefix(std::min(pattern.size(), layer.size() + 1));
        count = std::max(count, layers.emplace_back(matching(library, layer)).size());
    }
    for (std::size_t i = 0; i < count; ++i) {
        Stack& stack = stacks.emplace_back();
        // With layers of 3 and 2 names, the third stack pairs the third name with the first of the
        // shorter layer. The remainder is never taken by zero, since `matching` throws when it
        // finds nothing.
        for (const auto& layer : layers) stack.push_back(layer[i % layer.size()]);
    }
}

void add_marks(Picture& picture, const Area& mask) {
    Stencil border(mask);
    // Keeps the pixels that fall outside the mask once it is shrunk by one, which leaves a rim one
    // pixel wide.
    mask.each([&](int x, int y) { border.at(x, y) = !mask.grown(-1).contains(x, y); });
    paint_over(picture, flat(border, parse_hex_colour("40ff9080")));
    // A cross of five pixels each way, centred on the sprite's origin at (0, 0).
    for (int i = -2; i <= 2; ++i) {
        picture.at(i, 0) = parse_hex_colour("ff30ff");
        picture.at(0, i) = parse_hex_colour("ff30ff");
    }
}

std::vector<Picture> draw_frames(const Library& library, const Stack& stack, const SheetOptions& options,
                                 Area& bounds) {
    std::vector<Sprite> sprites;
    std::size_t count = 1;
    for (const std::string& name : stack) {
        const Sprite& sprite = sprites.emplace_back(render_sprite(library, library.sprites().at(name)));
        bounds = bounds.joined(sprite.bounds);
        // A chosen frame gives a single picture. Otherwise there are as many as the longest sprite
        // has frames, and shorter sprites start over: frame 3 of a sprite with 3 frames is its
        // frame 0.
        if (!options.frame) count = std::max(count, sprite.frames.size());
    }
    std::vector<Picture> frames(count);
    for (auto frame = static_cast<std::size_t>(options.frame.value_or(0)); Picture & picture : frames) {
        for (const Sprite& sprite : sprites) paint_over(picture, sprite.frames[frame % sprite.frames.size()]);
        if (options.marks) add_marks(picture, sprites.back().mask);
        // Marks may reach beyond the sprites, so the bounds grow again here and are final only
        // after the last frame.
        bounds = bounds.joined(picture.used_area());
        ++frame;
    }
    return frames;
}

// The frames in rows, with the name below them. The top left corner is at (0, 0).
Picture draw_cell(const Library& library, const Stack& stack, const SheetOptions& options) {
    Area bounds;
    const std::vector<Picture> frames = draw_frames(library, stack, options, bounds);
    // One pixel separates the frames. With a width of 1600 at scale 3 and frames 32 wide, (533 -
    // 4) / 33 gives 16 columns; a frame too wide for the sheet still gets one.
    const int columns = std::max((options.width / options.scale - gap) / (bounds.width() + 1), 1);
    Picture cell;
    int bottom = 0;
    for (int i = 0; const Picture& frame : frames) {
        const int top = i / columns * (bounds.height() + 1);
        // Taking away the left and top of the bounds, often negative, moves the frame's corner to
        // its place in the grid.
        paint_over(cell, frame, i++ % columns * (bounds.width() + 1) - bounds.left, top - bounds.top);
        bottom = top + bounds.height();
    }
    for (const std::string& name : stack) {
        const std::string_view label = std::string_view(name).substr(name.starts_with("s_") ? 2 : 0);
        paint_over(cell, flat(lettering(label, LetterSize::small), parse_hex_colour("9aa6c0")), 0,
                   bottom + 2);
        bottom += label_height - 2;
    }
    return cell;
}

// Fills rows from the left, with the labels of a row level.
Picture lay_out(const std::vector<Picture>& cells, int width) {
    Picture sheet;
    for (std::size_t first = 0, end = 0; first < cells.size(); first = end) {
        int height = 0;
        for (int right = gap; end < cells.size(); ++end) {
            right += cells[end].used_area().right + gap;
            // `end > first` grants a row at least one cell. Without it a cell wider than the sheet
            // would never be placed and the outer loop would not move on.
            if (right > width && end > first) break;
            height = std::max(height, cells[end].used_area().bottom);
        }
        const int bottom = sheet.used_area().bottom + gap + height;
        sheet.reserve({0, 0, width, bottom});
        for (int left = gap; const Picture& cell : std::span(cells).subspan(first, end - first)) {
            // Cells in a row share their bottom edge, which is where their labels are.
            paint_over(sheet, cell, left, bottom - cell.used_area().bottom);
            left += cell.used_area().right + gap;
        }
    }
    return sheet;
}

} // namespace

std::string contact_sheet(const Library& library, const SheetOptions& options) {
    std::vector<Stack> stacks;
    for (const std::string& pattern : options.patterns) add_stacks(library, pattern, stacks);
    // Sized beforehand, so each task writes to a cell of its own and the order of the patterns is
    // kept.
    std::vector<Picture> cells(stacks.size());
    parallel_for(stacks.size(), [&](std::size_t i) { cells[i] = draw_cell(library, stacks[i], options); });

    Picture sheet = lay_out(cells, options.width / options.scale);
    const Area page{0, 0, sheet.used_area().right + gap, sheet.used_area().bottom + gap};
    const Colour background = parse_hex_colour(options.background);
    sheet.reserve(page);
    page.each([&](int x, int y) { sheet.at(x, y) = over(sheet.get(x, y), background); });
    return encode_png(sheet, page, options.scale);
}

} // namespace ossuvel::bake
