#pragma once

// What a catastrophe's intro and its banner both show: black bars, and the horseman to blame.

#include <optional>
#include <span>

#include "engine/canvas.h"
#include "state/horsemen.h"

namespace ossuvel {

// How far each bar reaches into the view.
inline constexpr double bar_height = 100;

void draw_top_bar(Canvas& canvas, double alpha);
void draw_bottom_bar(Canvas& canvas, double alpha);
// The bottom bar's front edge, a low black lip with a dim gilt rim, drawn in front of the horseman where he
// walks with his feet under the picture: he is cut by it as by the front of a stage, not by the screen.
void draw_stage_edge(Canvas& canvas, double alpha);
inline constexpr double stage_edge_height = 6 * art_scale;

// Passes slowly along the bottom of the view.
class HorsemanWalk {
public:
    explicit HorsemanWalk(Horseman horseman) : horseman_(horseman) {}

    void step(double frame_step);
    // The height of the top of his head: drawn where the walk puts him, or with a ceiling (a height in the
    // room) as near under it as he may stand.
    double head_top(std::optional<double> ceiling) const;
    // Whether the whole of him stands under the ceiling, his feet no lower than the walk's line.
    bool stands_whole_under(double ceiling) const;
    // Where he stands, his origin, when he steps in front of a card rather than under it: beside its words,
    // as far right of them as the walk or they put him, as high as he stands whole on the bottom bar or as
    // the words over him let him. Nothing where the view is too narrow for him there.
    std::optional<Vec2> beside(std::span<const Rect> words) const;
    // From the farthest he reaches on the left to the farthest on the right.
    double width() const;
    void draw(Canvas& canvas, double alpha, std::optional<double> ceiling = std::nullopt) const;
    void draw_at(Canvas& canvas, Vec2 origin, double alpha) const;

private:
    Horseman horseman_;
    int steps_ = 0; // of a pixel each
    double frame_ = 0;
};

} // namespace ossuvel
