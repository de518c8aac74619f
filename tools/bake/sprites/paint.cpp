/*
 * Turns stencils into coloured pictures and combines pictures on a canvas. shaded() paints outline
 * tones over the whole shape and then the body on top, asking a Bevel or a Balloon for the tone of
 * each body pixel, while graded() picks from a row of mixed colours by position. The remaining
 * functions change a canvas in place. Both lightings and cast_shadow() put the dark side at the
 * left and bottom, so a change of light direction has to reach all three.
 */
#include "bake/sprites/paint.h"

#include "bake/sprites/noise.h"

namespace ossuvel::bake {
namespace {

// Tones, in steps from the base colour.
constexpr double outline_tone = -2;
constexpr double lit_outline_tone = -1.7;
constexpr double shadow_tone = -1;
constexpr double half_shadow_tone = -0.5;
constexpr double light_tone = 1;

// Lights a flat plate by looking for the edge of the body near each pixel: an edge to the left or
// below gives shadow, one to the right or above gives light.
class Bevel {
public:
    Bevel(const Stencil& body, const Shading& shading) : body_(body), light_(shading.light) {
        const Area used = body.used_area();
        const int thickness = std::min(used.width(), used.height());
        // The default band is a seventh of the thinner dimension: 21 pixels give 3, and the clamp
        // keeps small shapes at 1 and large ones at 4. A given band of 0 turns the shadow off, and
        // the soft line with it.
        band_ = shading.band.value_or(std::clamp(thickness / 7, 1, 4));
        soft_ = band_ > 0 && thickness >= 8;
    }

    double tone(int x, int y) const {
        // The lower shadow is about half as high as the left one is wide: a band of 3 reaches 3
        // pixels left and 2 down.
        const bool shadowed = near_edge(x, y, -1, 0, band_) || near_edge(x, y, 0, 1, (band_ + 1) / 2);
        const bool lit = near_edge(x, y, 1, 0, light_) || near_edge(x, y, 0, -1, light_);
        // In narrow parts both edges are within reach, and the two tones settle on the half
        // shadow.
        if (shadowed) return lit ? half_shadow_tone : shadow_tone;
        if (lit) return light_tone;
        // One diagonal probe just past the band finds the next line of pixels along both shadowed
        // edges. With a band of 3 it looks 4 left and 3 down.
        return soft_ && !body_.get(x - band_ - 1, y + (band_ + 1) / 2 + 1) ? half_shadow_tone : 0;
    }

private:
    bool near_edge(int x, int y, int right, int down, int reach) const {
        for (int step = 1; step <= reach; ++step) {
            if (!body_.get(x + right * step, y + down * step)) return true;
        }
        return false;
    }

    // A reference, so the stencil has to outlive this object.
    const Stencil& body_;
    int light_;
    int band_;
    bool soft_;
};

// Blows the shape up like a balloon. The solution of Poisson's equation with a zero border is the square
// of a height under which a circle becomes an exact sphere, and any other shape a smooth body.
class Balloon {
public:
    // Solves the equation by over-relaxation, in place, so later pixels of a pass already use the
    // new values of earlier ones. Only body pixels are updated, which leaves the border around
    // them untouched.
    Balloon(const Stencil& body, bool grainy) : square_(body.area().grown(1)), grainy_(grainy) {
        const Area used = body.used_area();
        // At least 2, because a thickness of 1 would make the factor below 2, where the passes no
        // longer settle, and 0 would divide by zero. A thickness of 2 gives a factor of 1, and 12
        // gives about 1.59.
        const int thickness = std::max(std::min(used.width(), used.height()), 2);
        const double relaxation = 2 / (1 + std::sin(std::numbers::pi / thickness));
        for (int pass = 0; pass < thickness + 12; ++pass) {
            body.each([&](int x, int y) {
                const double around = square_.get(x - 1, y) + square_.get(x + 1, y) + square_.get(x, y - 1) +
                                      square_.get(x, y + 1);
                square_.at(x, y) += relaxation * (around / 4 + 1 - square_.get(x, y));
            });
        }
    }

    // The slope and the height together form the surface normal. On a ball of radius r the square
    // is r² minus the squared distance from the centre, so the normal is the offset from the
    // centre plus the height. Its cosine with a light from the upper right and front picks the
    // tone; at the top of the ball that is 0.69, which gives the base colour.
    double tone(int x, int y) const {
        const Point slope = Point{square_.get(x - 1, y) - square_.get(x + 1, y),
                                  square_.get(x, y - 1) - square_.get(x, y + 1)} *
                            0.25;
        // The floor keeps the division below from meeting a zero normal.
        const double height = std::sqrt(std::max(square_.get(x, y), 1e-6));
        double lit = (slope.dot({0.48, -0.54}) + height * 0.69) / std::hypot(slope.length(), height);
        if (grainy_) lit += (dither_threshold(x, y) - 0.5) * 0.16;
        constexpr std::pair<double, double> bands[] = {
            {0.96, light_tone}, {0.87, 0.5}, {0.48, 0}, {0.26, half_shadow_tone}};
        // The limits fall from high to low, so the first one passed is the brightest that applies.
        for (const auto& [least, tone] : bands) {
            if (lit > least) return tone;
        }
        return shadow_tone;
    }

private:
    Plane<double> square_;
    bool grainy_;
};

template <typename Lighting>
void light_body(Picture& paint, const Stencil& body, const Colour& colour, const Lighting& lighting) {
    body.each([&](int x, int y) { paint.at(x, y) = colour.shifted(lighting.tone(x, y)); });
}

// How far through the gradient each pixel is, from 0 to 1.
std::function<double(Point)> progress_over(const Area& area, std::optional<Point> direction) {
    // The right and bottom bounds are exclusive, hence the 1: pixels 0 to 7 have their centre at
    // 3.5.
    const Point centre{(area.left + area.right - 1) / 2.0, (area.top + area.bottom - 1) / 2.0};
    const Point half{area.width() / 2.0, area.height() / 2.0};
    if (!direction) {
        return [=](Point point) {
            return Point{(point.x - centre.x) / half.x, (point.y - centre.y) / half.y}.length();
        };
    }
    // Half the extent of the area along the direction. Dividing by it cancels the length of the
    // direction vector: over 8 pixels, (1, 0) and (2, 0) both run from 0.0625 to 0.9375.
    const double reach = std::abs(direction->x) * half.x + std::abs(direction->y) * half.y;
    return [=](Point point) { return 0.5 + (point - centre).dot(*direction) / (2 * reach); };
}

} // namespace

Picture flat(const Stencil& shape, const Colour& colour) {
    Picture paint(shape.area());
    shape.each([&](int x, int y) { paint.at(x, y) = colour; });
    return paint;
}

Picture shaded(const Stencil& shape, const Shading& shading) {
    Picture paint(shape.area());
    shape.each([&](int x, int y) {
        // A pixel with neighbours to its left and below is not on the shadowed side, so its
        // outline is a little lighter. Inner pixels get this tone too, but the body covers them.
        const bool lit = shape.get(x - 1, y) && shape.get(x, y + 1);
        paint.at(x, y) = shading.edge.value_or(shading.colour.shifted(lit ? lit_outline_tone : outline_tone));
    });
    const Stencil body = shading.outlined ? interior(shape) : shape;
    if (shading.round) {
        light_body(paint, body, shading.colour, Balloon(body, shading.grainy));
    } else {
        light_body(paint, body, shading.colour, Bevel(body, shading));
    }
    return paint;
}

// Needs at least one stop, as the last one is read without a check. Three stops with 2 steps make
// five bands: the three stops and one mixture between each pair.
Picture graded(const Stencil& shape, const Gradient& gradient) {
    const int spans = static_cast<int>(gradient.stops.size()) - 1;
    std::vector<Colour> bands;
    for (std::size_t stop = 1; stop < gradient.stops.size(); ++stop) {
        for (int step = 0; step < gradient.steps; ++step) {
            bands.push_back(mix(gradient.stops[stop - 1], gradient.stops[stop], 1.0 * step / gradient.steps));
        }
    }
    bands.push_back(gradient.stops.back());

    const auto progress = progress_over(shape.used_area(), gradient.direction);
    constexpr double dithered_share = 0.6; // of each band; the rest is left plain
    Picture paint(shape.area());
    shape.each([&](int x, int y) {
        // Dithering moves the band by at most 0.28 either way, so 1.3 may land on 1 or 2 while 1.1
        // stays at 1. The clamp below also catches the corners of a radial gradient, whose
        // progress exceeds 1.
        const double band = progress({1.0 * x, 1.0 * y}) * spans * gradient.steps +
                            (dither_threshold(x, y) - 0.5) * dithered_share;
        paint.at(x, y) =
            bands[static_cast<std::size_t>(std::clamp(nearest(band), 0, spans * gradient.steps))];
    });
    return paint;
}

void paint_over(Picture& canvas, const Picture& paint, int right, int down) {
    paint.each([&](int x, int y) {
        Colour& pixel = canvas.at(x + right, y + down);
        pixel = over(paint.get(x, y), pixel);
    });
}

void paint_under(Picture& canvas, const Picture& paint, int right, int down) {
    paint.each([&](int x, int y) {
        Colour& pixel = canvas.at(x + right, y + down);
        pixel = over(pixel, paint.get(x, y));
    });
}

void relight(Picture& canvas, const Stencil& shape, double steps) {
    shape.each([&](int x, int y) {
        if (canvas.get(x, y).visible()) canvas.at(x, y) = canvas.get(x, y).shifted(steps);
    });
}

void cast_shadow(Picture& canvas, const Stencil& shape, int length) {
    Stencil shadow;
    shape.each([&](int x, int y) {
        // The shadow runs two pixels down for each one left: steps 1, 2 and 3 land 1, 1 and 2
        // pixels to the left. Collecting it in a stencil first darkens a pixel once, however many
        // shape pixels shade it.
        for (int step = 1; step <= length; ++step) shadow.at(x - (step + 1) / 2, y + step) = 1;
    });
    shadow.each([&](int x, int y) {
        const Colour below = canvas.get(x, y);
        constexpr double darkest = 0.7; // shadows on shadows stay apart from outlines
        // Steps at or below the limit are skipped, since the max would lighten them: 3 becomes 2,
        // 1.5 becomes 0.7, and 0.5 stays.
        if (below.visible() && below.step > darkest)
            canvas.at(x, y) = below.at_step(std::max(below.step + shadow_tone, darkest));
    });
}

void add_outline(Picture& picture, const Colour& colour) {
    Stencil ring;
    picture.each([&](int x, int y) {
        for (const int side : {-1, 1}) {
            ring.at(x + side, y) = 1;
            ring.at(x, y + side) = 1;
        }
    });
    // The ring also marks pixels inside the picture, so the visible ones are dropped. Diagonal
    // neighbours were never marked, which leaves outer corners open.
    paint_over(picture,
               flat(where(ring, [&](int x, int y) { return !picture.get(x, y).visible(); }), colour));
}

} // namespace ossuvel::bake
