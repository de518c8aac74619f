/*
 * Draws a level's portrait with the rank's name on its plaque, and gives the same name as a single
 * line for use in running text.
 */
#include "cycle/ranks.h"

#include "shell/caption.h"
#include "shell/texts.h"
#include "state/settings.h"

namespace ossuvel {
namespace {

constexpr Vec2 plaque_offset{0, -35};
// Indexed by tier, so it needs one entry for each entry of `top_level_of_tier`.
constexpr std::array name_style_of_tier{TextStyle::gold, TextStyle::plain, TextStyle::gold,
                                        TextStyle::gold, TextStyle::plain, TextStyle::plain};

} // namespace

void draw_rank(Canvas& canvas, Sprite portraits, int level, Vec2 at, double alpha) {
    const int tier = rank_tier(level);
    canvas.sprite(portraits, at, {.frame = tier, .alpha = alpha});
    const std::string name = tr_text_ranks(level);
    at += plaque_offset;
    // Each pass draws the piece up to the next break. "AB#CD" gives 0 to 2, then starts at 3 and
    // finds no further break, which takes the rest and ends the loop.
    for (std::size_t from = 0, to = 0; to != std::string::npos; from = to + 1) {
        to = name.find(rank_line_break, from);
        Caption line(rank_plaque_grid, styled(name_style_of_tier.at(tier), name.substr(from, to - from)));
        line.draw(canvas, at, alpha);
        at.y += line.lines() * rank_plaque_grid.line_height;
    }
}

std::string rank_name(int level) {
    std::string name = tr_text_ranks(level);
    // Chinese writes no space between words, so the two halves of a name simply join.
    if (settings().lang == Language::zh) {
        std::erase(name, rank_line_break);
    } else {
        std::ranges::replace(name, rank_line_break, ' ');
    }
    return name;
}

} // namespace ossuvel
