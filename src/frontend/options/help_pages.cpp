#include "frontend/options/help_pages.h"

#include <algorithm>
#include <cmath>

#include "shell/fonts.h"
#include "shell/text_layout.h"
#include "shell/texts.h"

namespace ossuvel {
namespace {

// The stages on which a page opens, and on which its second half is added.
struct PageStages {
    int opens;
    int grows;
};

constexpr PageStages page_stages[help_page_count] = {
    {0, 0},   // hell
    {0, 0},   // heaven
    {8, 8},   // purgatory
    {0, 0},   // the clock
    {0, 0},   // the counter
    {1, 1},   // demons
    {1, 1},   // ordinary people
    {2, 2},   // horns
    {3, 10},  // blades
    {3, 10},  // guns
    {4, 9},   // blood on the body
    {5, 5},   // hats
    {6, 8},   // blood on the floor
    {6, 6},   // catastrophes
    {9, 9},   // the telephone
    {11, 11}, // red eyes
    {12, 12}, // white eyes
    {13, 23}, // the holy cross
    {15, 15}, // glasses
    {15, 15}, // crates
    {16, 16}, // metal fans
    {17, 19}, // food
    {18, 18}, // refusing purgatory
    {20, 23}, // the satanic cross
    {22, 22}, // harmless things
    {22, 22}, // spies
    {24, 29}, // bottles
    {25, 25}, // black eyes
    {26, 30}, // money
    {27, 33}, // crowns
    {29, 29}, // War
    {30, 30}, // Plague
    {31, 31}, // refusing heaven
    {31, 31}, // Hunger
    {32, 32}, // killers
    {34, 39}, // things in the head
    {36, 36}, // cupids
    {36, 36}, // the bureaucrat
    {37, 37}, // runners
    {38, 38}, // angels
    {40, 40}, // priests
    {41, 45}, // masks
    {43, 47}, // escorts
    {43, 43}, // stealers
    {44, 44}, // bullet holes
    {46, 46}, // clowns
    {48, 48}, // arch-angels
    {48, 48}, // arch-demons
};

} // namespace

std::optional<std::string> help_page_text(int page, int last_stage) {
    const auto [opens, grows] = page_stages[page - 1];
    if (last_stage < opens) return std::nullopt;
    return tr_text_helpstickers(page, 1) + (last_stage < grows ? "" : tr_text_helpstickers(page, 2));
}

TextGrid help_page_grid(std::string_view text) {
    const auto grid = [](int cells) { return grids::small.wrapped_at(cells).spaced(help_line_height); };
    if (!wide_script()) return grid(16);
    // Chinese breaks only between phrases, and a space there takes no room, so a count of cells says little
    // of a line's length: the page takes the most cells whose lines all keep to the ruled line, and at
    // least as many as its wide characters always fit, 13 of 38 pixels.
    constexpr int always_fit = 13, most = 26;
    for (int cells = most; cells > always_fit; --cells)
        if (Caption(grid(cells), text).width() <= help_rule_width) return grid(cells);
    return grid(always_fit);
}

double help_page_spacing(int lines) {
    constexpr double widest = 68;
    const double even =
        std::floor(help_page_lines * help_line_height / std::max(lines, 1) / art_scale) * art_scale;
    return std::clamp(even, help_line_height, widest);
}

TextGrid help_sticker_name_grid(std::string_view name) {
    constexpr TextGrid grid = grids::small.centred().spaced(32);
    constexpr double width = 286; // a little less than a sticker and the gap to the next
    constexpr int closest = 22;   // the Latin face's own width
    const auto wrapped = [&](int advance) {
        return TextGrid{grid.size, advance, static_cast<int>(width / cell_width(advance)), grid.align,
                        grid.line_height};
    };
    // A long name stands closer rather than break a word or take a third line.
    for (int advance = grid.advance; advance > closest; --advance) {
        // A word too long for a line would take a line for each of its letters.
        if (lay_out(name, wrapped(advance).line_length).lineWidth.size() <= 2) return wrapped(advance);
    }
    return wrapped(closest);
}

} // namespace ossuvel
