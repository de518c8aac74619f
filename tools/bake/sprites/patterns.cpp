/*
 * Builds tests that say which pixels belong to a repeating or random pattern. find_pattern() looks
 * up a name in the table, and the function found there reads its sizes from a ShapeTerm and
 * returns a lambda that holds copies of those numbers. The result of a test depends on the pixel's
 * coordinates and these numbers alone, so pixels can be tested in any order. Coordinates may be
 * negative, which is why cells are counted with floor_divide() and remainder_of().
 */
#include "bake/sprites/noise.h"
#include "bake/sprites/shapes.h"

namespace ossuvel::bake {
namespace {

// Rounds down where plain division rounds towards zero: -1 by 4 gives -1, not 0, so the cell at
// the origin is no wider than the others. The divisor has to be positive.
int floor_divide(int value, int by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

int remainder_of(int value, int by) {
    return value - floor_divide(value, by) * by;
}

// At least 1, so the result can be used as a divisor.
int whole_size(const ShapeTerm& term, std::size_t index, double otherwise) {
    return std::max(nearest(term.value_or(index, otherwise)), 1);
}

PatternTest speckle(const ShapeTerm& term) {
    const int width = whole_size(term, 1, 1);
    const int height = whole_size(term, 2, 1);
    return [=, amount = term.value_or(0, 0.1), seed = term.seed()](int x, int y) {
        const int row = floor_divide(y, height);
        // Each row of cells moves by 7 pixels so that their sides do not line up: with a width of
        // 4 they start at x = 0 in the first row and x = 1 in the next. An amount of 0 picks no
        // cell and 1 picks them all.
        return random_at(floor_divide(x + row * 7, width), row, seed) < amount;
    };
}

PatternTest stripes(const ShapeTerm& term) {
    const int period = whole_size(term, 0, 4);
    const int width = whole_size(term, 1, period / 2);
    Point across = heading(term.option("angle", 0) - 90);
    // Makes the larger part 1, so the period counts whole pixels along a row or column. At 45
    // degrees the vector becomes (1, 1) and the stripes follow x + y.
    across = across * (1 / std::max(std::abs(across.x), std::abs(across.y)));
    return [=](int x, int y) {
        return remainder_of(nearest(across.dot({1.0 * x, 1.0 * y})), period) < width;
    };
}

PatternTest checks(const ShapeTerm& term) {
    const int width = whole_size(term, 0, 2);
    const int height = whole_size(term, 1, width);
    // Comparing with 0 also works for negative sums, where an odd one leaves -1.
    return [=](int x, int y) { return (floor_divide(x, width) + floor_divide(y, height)) % 2 == 0; };
}

// The x of a pixel within its cell, where every other row of cells is shifted by half.
int staggered(int x, int y, int width, int height) {
    // With a width of 10 the second row shifts by 5 and the third by 10, which the remainder takes
    // back to 0.
    return remainder_of(x + floor_divide(y, height) * (width / 2), width);
}

PatternTest dots(const ShapeTerm& term) {
    const int spacing = std::max(whole_size(term, 0, 4), 2);
    const int size = whole_size(term, 1, 1);
    const int height = std::max(spacing / 2 + size / 2, 1);
    return [=](int x, int y) {
        // A spacing of 4 and a size of 1 put dots at x = 0 and 4 on row 0, and at 2 and 6 on row
        // 2.
        return remainder_of(y, height) < size && staggered(x, y, spacing, height) < size;
    };
}

PatternTest bricks(const ShapeTerm& term) {
    const int width = whole_size(term, 0, 10);
    const int height = whole_size(term, 1, 5);
    // True on the joints, not the bricks: 10 by 5 leaves faces of 9 by 4 pixels.
    return [=](int x, int y) { return remainder_of(y, height) == 0 || staggered(x, y, width, height) == 0; };
}

PatternTest grain(const ShapeTerm& term) {
    const Point along = heading(term.option("angle", 0));
    return [=, spacing = whole_size(term, 0, 4), seed = term.seed()](int x, int y) {
        const double length = along.x * x + along.y * y;
        const double across = along.x * y - along.y * x;
        // Noise bends the lines by up to 5 pixels, and slowly along their length. The second
        // noise, with its own seed, breaks each line into pieces.
        const int ring = nearest(across + 5 * smooth_noise({length / 22, across / 9}, seed));
        return remainder_of(ring, spacing) == 0 && smooth_noise({length / 7, 1.0 * ring}, seed + 1) > 0.3;
    };
}

PatternTest noise(const ShapeTerm& term) {
    const int width = whole_size(term, 1, 6);
    const int height = whole_size(term, 2, width);
    // Two summed octaves bunch around one half, so the threshold is drawn in towards it.
    const double threshold = 0.5 + (term.value_or(0, 0.4) - 0.5) * 0.55;
    // An amount of 0.4 gives a threshold of 0.445. The finer octave has another seed, so its hills
    // are independent of the broad ones.
    return [=, seed = term.seed()](int x, int y) {
        const Point point{1.0 * x / width, 1.0 * y / height};
        return 0.7 * smooth_noise(point, seed) + 0.3 * smooth_noise(point * 2.3, seed + 1) < threshold;
    };
}

// The borders between scattered cells.
PatternTest cracks(const ShapeTerm& term) {
    const int width = whole_size(term, 0, 10);
    const int height = whole_size(term, 1, width);
    // Finds the cell whose random site is nearest, among the pixel's own cell and the eight around
    // it. Distances are in cells, so unequal sizes stretch the shapes.
    const auto owner = [=, seed = term.seed()](int x, int y) {
        std::pair<double, Area> closest{1e9, {}};
        Area::pixel(floor_divide(x, width), floor_divide(y, height)).grown(1).each([&](int column, int row) {
            const Point site{column + random_at(column, row, seed), row + random_at(column, row, seed + 1)};
            const double distance = (site - Point{1.0 * x / width, 1.0 * y / height}).length();
            if (distance < closest.first) closest = {distance, Area::pixel(column, row)};
        });
        return closest.second;
    };
    return [=](int x, int y) {
        const Area own = owner(x, y);
        // Looking only right and down marks one side of each border, which keeps the cracks thin.
        return own != owner(x + 1, y) || own != owner(x, y + 1);
    };
}

PatternTest dither(const ShapeTerm& term) {
    // The sixteen thresholds are evenly spaced, so an amount of 0.5 takes 8 pixels of each 4 x 4
    // block.
    return [amount = term.value_or(0, 0.5)](int x, int y) { return dither_threshold(x, y) < amount; };
}

// The number is how many values the function reads by index, so it has to change along with the
// function; angle and seed do not count.
constexpr Pattern patterns[] = {
    {"speckle", 3, speckle}, {"stripes", 2, stripes}, {"checks", 2, checks},
    {"dots", 2, dots},       {"bricks", 2, bricks},   {"grain", 1, grain},
    {"noise", 3, noise},     {"cracks", 2, cracks},   {"dither", 1, dither},
};

} // namespace

const Pattern* find_pattern(std::string_view name) {
    const Pattern* found = std::ranges::find(patterns, name, &Pattern::name);
    return found == std::end(patterns) ? nullptr : found;
}

} // namespace ossuvel::bake
