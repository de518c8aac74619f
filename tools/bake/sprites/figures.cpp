/*
 * Draws the named figures as stencils of pixels. `find_figure` gives the table entry, whose
 * function takes the numbers and options of a `ShapeTerm`. Ellipses, boxes and text test each
 * pixel against a formula in the figure's own coordinates, while the others build a path of points
 * and pass it to `stroke` or `polygon`. Random outlines depend only on the corner's number and the
 * seed, so the same statement draws the same shape again.
 */
#include "bake/sprites/lettering.h"
#include "bake/sprites/noise.h"
#include "bake/sprites/shapes.h"

namespace ossuvel::bake {
namespace {

using Path = std::vector<Point>;

// A radius reaches this far past the centre of its last pixel, which gives well-rounded small circles.
constexpr double rim = 0.4;
constexpr std::size_t any_number = 1000;

// `inside` gets each pixel's place in untransformed coordinates, so a figure needs just one
// formula for every rotation and scale. `from` and `to` must enclose the whole figure, as nothing
// beyond them is tested.
template <typename Test>
Stencil rasterise(const Transform& transform, Point from, Point to, Test inside) {
    Stencil pixels(transform.cover(from, to));
    transform.sample(from, to, [&](int x, int y, Point local) { pixels.at(x, y) = inside(local); });
    return pixels;
}

// One pixel wide at any scale. Steps are rounded away from the start, so mirrored lines match.
void add_hairline(Stencil& pixels, Point from, Point to, Path& trail) {
    const int x = nearest(from.x);
    const int y = nearest(from.y);
    const int across = nearest(to.x) - x;
    const int down = nearest(to.y) - y;
    // The longer axis sets the count, so a step moves at most one pixel each way and leaves no
    // gap. The 1 avoids a division by zero when both ends fall on the same pixel.
    const int steps = std::max({std::abs(across), std::abs(down), 1});
    pixels.reserve(Area::pixel(x, y).joined(Area::pixel(x + across, y + down)));
    for (int step = 0; step <= steps; ++step) {
        const double along = 1.0 * step / steps;
        const Point next{x + std::round(across * along), y + std::round(down * along)};
        // Segments share their end points; skipping repeats keeps the trail free of doubles, which
        // would upset the elbow test in `hairline`.
        if (trail.empty() || (next - trail.back()).length() > 0) trail.push_back(next);
    }
}

enum class Corners { keep, smooth };

Stencil hairline(const Transform& transform, const Path& path, Corners corners) {
    Stencil pixels;
    Path trail;
    for (std::size_t i = 1; i < path.size(); ++i)
        add_hairline(pixels, transform(path[i - 1]), transform(path[i]), trail);
    for (std::size_t i = 0; i < trail.size(); ++i) {
        // An elbow is the middle pixel of an L: its neighbours touch diagonally, about 1.41 apart,
        // where a straight run has them 2 apart.
        const bool elbow = corners == Corners::smooth && i > 0 && i + 1 < trail.size() &&
                           (trail[i + 1] - trail[i - 1]).length() < 1.5;
        if (elbow) {
            // The next test then measures from the last pixel kept. On the stair (0,0) (1,0) (1,1)
            // (2,1) the second pixel goes, and the third stays because (2,1) is 2.24 from (0,0).
            // Otherwise both would go and leave a gap.
            trail[i] = trail[i - 1];
        } else {
            pixels.at(nearest(trail[i].x), nearest(trail[i].y)) = 1;
        }
    }
    return pixels;
}

Stencil capsule(const Transform& transform, Point from, Point to, double from_radius, double to_radius) {
    const double reach = std::max(from_radius, to_radius);
    const Point low{std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach};
    const Point high{std::max(from.x, to.x) + reach, std::max(from.y, to.y) + reach};
    const Point span = to - from;
    return rasterise(transform, low, high, [&](Point point) {
        // The nearest place on the segment, from 0 to 1, also sets the radius there, which tapers
        // the stroke. The tiny divisor guards a segment of no length, which becomes a disc.
        const double along = std::clamp((point - from).dot(span) / std::max(span.dot(span), 1e-9), 0.0, 1.0);
        return (point - from - span * along).length() <= std::lerp(from_radius, to_radius, along);
    });
}

Stencil stroke(const ShapeTerm& term, const Path& path, Corners corners) {
    const double width = term.option("w", 1);
    const double end_width = term.option("w2", width);
    // The hairline is always drawn, so that a stroke stays unbroken where it tapers to less than a
    // pixel.
    Stencil pixels = hairline(term.transform, path, corners);
    if (width <= 1 && end_width <= 1) return pixels;
    std::vector<double> distance{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        distance.push_back(distance.back() + (path[i] - path[i - 1]).length());
    const auto radius = [&](std::size_t i) {
        // The width changes with the distance travelled, not with the number of points, so
        // unevenly spaced points taper evenly. From w=4 to w2=2, a point halfway along has radius
        // 1.5.
        return std::lerp(width, end_width, distance[i] / std::max(distance.back(), 1e-9)) / 2;
    };
    for (std::size_t i = 1; i < path.size(); ++i) {
        unite(pixels, capsule(term.transform, path[i - 1], path[i], radius(i - 1), radius(i)));
    }
    return pixels;
}

// Even-odd fill by rows, with the edges included.
Stencil polygon(const Transform& transform, Path path, Corners corners) {
    path.push_back(path.front());
    // The outline is drawn before the points are transformed, since `hairline` applies the
    // transform itself. Its area also gives the rows to fill.
    Stencil pixels = hairline(transform, path, corners);
    for (Point& point : path) point = transform(point);
    const Area area = pixels.area();
    for (int y = area.top; y < area.bottom; ++y) {
        std::vector<double> crossings;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Point a = path[i - 1];
            const Point b = path[i];
            // An end exactly on the row counts as above or below, never both. Edges from y 0 to 4
            // and 4 to 8 thus cross row 4 once, a level edge never does, and the division is never
            // by zero. As the path is closed, crossings come in pairs.
            if ((a.y > y) != (b.y > y)) crossings.push_back(std::lerp(a.x, b.x, (y - a.y) / (b.y - a.y)));
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            for (int x = static_cast<int>(std::ceil(crossings[i - 1])); x <= crossings[i]; ++x)
                pixels.at(x, y) = 1;
        }
    }
    return pixels;
}

enum class Ends { open, closed };

// Catmull-Rom, through every point.
Path spline(const Path& points, Ends ends) {
    const int count = static_cast<int>(points.size());
    // An open path repeats its end points as the missing neighbours, while a closed one wraps
    // round, so the seam is as smooth as the rest.
    const auto at = [&](int i) {
        return points[static_cast<std::size_t>(ends == Ends::closed ? (i + count) % count
                                                                    : std::clamp(i, 0, count - 1))];
    };
    Path path{points.front()};
    for (int i = 0; i < (ends == Ends::closed ? count : count - 1); ++i) {
        const Point chord = at(i + 1) - at(i);
        const Point leaving = (at(i + 1) - at(i - 1)) * 0.5;
        const Point arriving = (at(i + 2) - at(i)) * 0.5;
        const int steps = std::clamp(nearest(chord.length()), 2, 256);
        for (int step = 1; step <= steps; ++step) {
            const double t = 1.0 * step / steps;
            // At t=0 this is the segment's first point and at t=1 its second. Both segments that
            // meet at a point use the same slope there, half the way between its neighbours, so no
            // kink shows.
            path.push_back(at(i) + chord * (t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) +
                           arriving * (t * t * (t - 1)));
        }
    }
    return path;
}

Point on_ellipse(Point centre, Point radii, double degrees) {
    const Point unit = heading(degrees);
    return centre + Point{unit.x * radii.x, unit.y * radii.y};
}

Path arc_path(const ShapeTerm& term) {
    const int steps =
        std::clamp(nearest(radians(std::abs(term[5] - term[4])) * std::max(term[2], term[3])), 2, 2048);
    Path path;
    for (int step = 0; step <= steps; ++step) {
        path.push_back(
            on_ellipse(term.point(0), term.point(2), std::lerp(term[4], term[5], 1.0 * step / steps)));
    }
    return path;
}

Stencil ellipse(const ShapeTerm& term) {
    const Point centre = term.point(0);
    const Point radii{term[2] + rim, term.value_or(3, term[2]) + rim};
    // A radius of 0 still covers the centre pixel thanks to `rim`. A negative one that uses up the
    // rim gives an empty stencil, before anything divides by it.
    if (radii.x <= 0 || radii.y <= 0) return {};
    return rasterise(term.transform, centre - radii, centre + radii, [&](Point point) {
        return Point{(point.x - centre.x) / radii.x, (point.y - centre.y) / radii.y}.length() <= 1;
    });
}

Stencil box(const ShapeTerm& term) {
    const Point centre = (term.point(0) + term.point(2)) * 0.5;
    // The two corners are the centres of the outermost pixels, in either order, hence the extra
    // half on each side: from 2 to 5 reaches from 1.5 to 5.5, four pixels.
    const Point half{std::abs(term[2] - term[0]) / 2 + 0.5, std::abs(term[3] - term[1]) / 2 + 0.5};
    const double corner = term.value_or(4, 0);
    const double radius = corner > 0 ? std::min({corner + 0.9, half.x, half.y}) : 0;
    return rasterise(term.transform, centre - half, centre + half, [&](Point point) {
        // How far the point lies past the centre of the nearest corner's rounding. With no
        // rounding, the radius is 0 and this is a plain rectangle test.
        const Point beyond{std::max(std::abs(point.x - centre.x) - half.x + radius, 0.0),
                           std::max(std::abs(point.y - centre.y) - half.y + radius, 0.0)};
        return beyond.length() <= radius;
    });
}

Stencil single_pixels(const ShapeTerm& term) {
    Stencil pixels;
    for (const Point point : term.points()) {
        // A box, unlike a hairline, grows with the transform's scale.
        unite(pixels, box({term.transform, {point.x, point.y, point.x, point.y}}));
    }
    return pixels;
}

Stencil pie(const ShapeTerm& term) {
    Path path = arc_path(term);
    path.push_back(term.point(0));
    return polygon(term.transform, path, Corners::smooth);
}

Stencil star(const ShapeTerm& term) {
    const int corners = 2 * std::clamp(nearest(term.value_or(4, 5)), 2, 256);
    Path path;
    for (int i = 0; i < corners; ++i) {
        // Corners alternate between the two radii, starting with the first one at `angle`. The
        // default of 5 points gives 10 corners, 36 degrees apart.
        path.push_back(term.point(0) +
                       heading(term.option("angle", 90) + 360.0 * i / corners) * term[i % 2 == 0 ? 2 : 3]);
    }
    return polygon(term.transform, path, Corners::keep);
}

Path rough_ring(const ShapeTerm& term) {
    const Point radii{term[2], term.value_or(3, term[2])};
    // The count grows with the square root of the size, so big shapes get longer sides, not just
    // more of them: radii of 8 and 8 give 8 corners.
    const int corners = std::clamp(nearest(std::sqrt(std::abs(radii.x + radii.y)) * 2), 6, 40);
    Path path;
    for (int i = 0; i < corners; ++i) {
        const double reach = 1 - term.option("rough", 0.3) * random_at(i, 0, term.seed());
        path.push_back(
            on_ellipse(term.point(0), radii * reach, (i + random_at(i, 1, term.seed()) / 2) * 360 / corners));
    }
    return path;
}

// Peaks of uneven height and spacing that stand on, or hang from, a base line.
Stencil ridge(const ShapeTerm& term) {
    const Point base = term.point(0);
    const Point far = term.point(2);
    // Two corners, a valley and a peak, for each spacing of 10 or the fifth value: a width of 40
    // gives 8.
    const int corners =
        2 * std::clamp(nearest(std::abs(far.x - base.x) / std::max(term.value_or(4, 10), 1.0)), 1, 1024);
    const double rough = term.option("rough", 0.6);
    Path path{base};
    for (int i = 0; i <= corners; ++i) {
        // The first and last corners do not slip sideways, so the ridge ends exactly above or
        // below the ends of its base.
        const double slip = i == 0 || i == corners ? 0 : random_at(i, 1, term.seed()) * 0.8 - 0.4;
        // Even corners are the valleys, with 0.45 added to their dip. The cap of 1.0 below stops a
        // large `rough` from pushing them through the base line.
        const double dip = (random_at(i, 0, term.seed()) * 0.55 + (i % 2 == 0 ? 0.45 : 0)) * rough;
        path.push_back(
            {std::lerp(base.x, far.x, (i + slip) / corners), std::lerp(far.y, base.y, std::min(dip, 1.0))});
    }
    path.push_back({far.x, base.y});
    return polygon(term.transform, path, Corners::keep);
}

Stencil text(const ShapeTerm& term) {
    const Stencil letters =
        lettering(as_text(term.values[2]), term.option("big", 0) != 0 ? LetterSize::big : LetterSize::small);
    const double size = term.option("size", 1);
    const Area used = letters.used_area();
    // Centred text moves left by a whole number of units: a width of 9 shifts by 4, so its columns
    // run from x-4 to x+4.
    const double shift = term.option("left", 0) != 0 ? 0 : std::floor(used.right * size / 2);
    const Point corner = term.point(0) - Point{shift + 0.5, 0.5};
    const Transform placed = term.transform * Transform{{size, 0}, {0, size}, corner};
    return rasterise(placed, {}, {1.0 * used.right, 1.0 * used.bottom}, [&](Point point) {
        return letters.get(nearest(point.x - 0.5), nearest(point.y - 0.5));
    });
}

constexpr Figure figures[] = {
    {"ellipse", 3, 4, ellipse},
    {"box", 4, 5, box},
    {"px", 2, any_number, single_pixels},
    {"poly", 6, any_number,
     [](const ShapeTerm& t) { return polygon(t.transform, t.points(), Corners::keep); }},
    {"loop", 6, any_number,
     [](const ShapeTerm& t) {
         return polygon(t.transform, spline(t.points(), Ends::closed), Corners::smooth);
     }},
    {"line", 4, any_number, [](const ShapeTerm& t) { return stroke(t, t.points(), Corners::keep); }},
    {"curve", 4, any_number,
     [](const ShapeTerm& t) { return stroke(t, spline(t.points(), Ends::open), Corners::smooth); }},
    {"arc", 6, 6, [](const ShapeTerm& t) { return stroke(t, arc_path(t), Corners::smooth); }},
    {"pie", 6, 6, pie},
    {"star", 4, 5, star},
    {"blob", 3, 4,
     [](const ShapeTerm& t) {
         // The same ring that `chunk` draws with straight sides, here rounded by the spline.
         return polygon(t.transform, spline(rough_ring(t), Ends::closed), Corners::smooth);
     }},
    {"chunk", 3, 4, [](const ShapeTerm& t) { return polygon(t.transform, rough_ring(t), Corners::keep); }},
    {"ridge", 4, 5, ridge},
    {"text", 3, 3, text},
};

} // namespace

const Figure* find_figure(std::string_view name) {
    // The result points into the constant table, so it stays valid for the whole run; an unknown
    // name gives null.
    const Figure* found = std::ranges::find(figures, name, &Figure::name);
    return found == std::end(figures) ? nullptr : found;
}

} // namespace ossuvel::bake
