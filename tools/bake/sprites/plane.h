/*
 * Holds a rectangle of cells that grows when something is written outside it, and reads as blank
 * beyond its edges. at() makes room through reserve(), which builds a larger plane and moves it
 * into place. The functions at the end derive stencils by walking only the cells that are not
 * blank, so a test is not asked about empty ones.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "bake/sprites/colour.h"
#include "bake/sprites/geometry.h"

namespace ossuvel::bake {

// An endless grid that is blank wherever nothing has been written.
template <typename Cell>
class Plane {
public:
    static constexpr int max_side = 16384;
    static constexpr int max_cells = 1 << 24;

    Plane() = default;
    explicit Plane(const Area& area) : area_(area) {
        // The sides are tested first because the product is an int: 16384 * 16384 is 268,435,456,
        // which still fits in 32 bits.
        if (area.width() > max_side || area.height() > max_side || area.width() * area.height() > max_cells) {
            throw std::invalid_argument("the drawing is too large");
        }
        if (!area.empty()) cells_.resize(static_cast<std::size_t>(area.width() * area.height()));
    }

    const Area& area() const { return area_; }
    Cell get(int x, int y) const { return area_.contains(x, y) ? cells_[index(x, y)] : Cell{}; }

    // Growing replaces the cells, so a reference from here lasts only until the next write outside
    // the area. The spare margin saves a copy for each neighbouring pixel drawn.
    Cell& at(int x, int y) {
        if (!area_.contains(x, y)) reserve(Area::pixel(x, y).grown(spare));
        return cells_[index(x, y)];
    }

    // Builds the larger plane before touching this one, so a plane that would be too large throws
    // and leaves this one as it was.
    void reserve(const Area& more) {
        const Area joined = area_.joined(more);
        if (joined == area_) return;
        Plane larger(joined);
        each([&](int x, int y) { larger.cells_[larger.index(x, y)] = cells_[index(x, y)]; });
        *this = std::move(larger);
    }

    // Visits the cells that are not blank.
    template <typename Visit>
    void each(Visit visit) const {
        // The visitor may write to the cell it is given, as that lies inside the area. A write
        // outside would replace the area and cells in the middle of the walk.
        area_.each([&](int x, int y) {
            if (!blank(cells_[index(x, y)])) visit(x, y);
        });
    }

    Area used_area() const {
        Area used;
        each([&](int x, int y) { used = used.joined(Area::pixel(x, y)); });
        return used;
    }

private:
    static constexpr int spare = 16;

    static bool blank(const Colour& colour) { return !colour.visible(); }
    static bool blank(double value) { return value == 0; }
    std::size_t index(int x, int y) const {
        // With left -2, top -1 and width 5, the point (0, 0) is cell 1 * 5 + 0 + 2 = 7. The point
        // must lie inside the area.
        return static_cast<std::size_t>((y - area_.top) * area_.width() + x - area_.left);
    }

    Area area_;
    std::vector<Cell> cells_;
};

using Stencil = Plane<std::uint8_t>;
using Picture = Plane<Colour>;

// The pixels of a plane that are not blank and pass the test.
template <typename Cell, typename Test>
Stencil where(const Plane<Cell>& plane, Test test) {
    Stencil kept(plane.area());
    plane.each([&](int x, int y) { kept.at(x, y) = static_cast<bool>(test(x, y)); });
    return kept;
}

inline Stencil silhouette(const Picture& picture) {
    return where(picture, [](int, int) { return true; });
}

// The stencil less its outermost pixels.
inline Stencil interior(const Stencil& shape) {
    // Reads the unchanged shape, so exactly one layer goes: a solid 3 by 3 square keeps only its
    // centre.
    return where(shape, [&](int x, int y) {
        return shape.get(x - 1, y) && shape.get(x + 1, y) && shape.get(x, y - 1) && shape.get(x, y + 1);
    });
}

inline void unite(Stencil& shape, const Stencil& more) {
    shape.reserve(more.area());
    more.each([&](int x, int y) { shape.at(x, y) = 1; });
}

} // namespace ossuvel::bake
