#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ossuvel::bake {

// Whole coordinates are the centres of pixels.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double dot(Point other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
};

inline int nearest(double value) {
    return static_cast<int>(std::floor(std::clamp(value, -1e8, 1e8) + 0.5));
}

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The unit vector at an angle in degrees, counter-clockwise on the screen.
inline Point heading(double degrees) {
    return {std::cos(radians(degrees)), -std::sin(radians(degrees))};
}

// Whole pixels; right and bottom are exclusive.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Area pixel(int x, int y) { return {x, y, x + 1, y + 1}; }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Area grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool operator==(const Area&) const = default;

    Area joined(const Area& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    template <typename Visit>
    void each(Visit visit) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(x, y);
        }
    }
};

// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Point x_axis{1, 0};
    Point y_axis{0, 1};
    Point origin;

    static Transform mirror_about(double x) { return {{-1, 0}, {0, 1}, {2 * x, 0}}; }

    Point turn(Point vector) const { return x_axis * vector.x + y_axis * vector.y; }
    Point operator()(Point point) const { return turn(point) + origin; }
    Transform operator*(const Transform& inner) const {
        return {turn(inner.x_axis), turn(inner.y_axis), (*this)(inner.origin)};
    }
    double determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }

    Transform inverse() const {
        const double factor = 1 / determinant();
        Transform back{Point{y_axis.y, -x_axis.y} * factor, Point{-y_axis.x, x_axis.x} * factor, {}};
        back.origin = back.turn(origin) * -1;
        return back;
    }

    // The pixels that the rectangle between two corners may touch once it is mapped.
    Area cover(Point from, Point to) const {
        Area area;
        for (const Point corner : {from, to, Point{from.x, to.y}, Point{to.x, from.y}}) {
            const Point mapped = (*this)(corner);
            area = area.joined(Area::pixel(nearest(mapped.x), nearest(mapped.y)));
        }
        return area.grown(1);
    }

    // Visits those pixels with the place each one comes from. The samples sit a hair off centre, so that
    // an edge that falls exactly on a row of pixels takes it on one side only.
    template <typename Visit>
    void sample(Point from, Point to, Visit visit) const {
        if (std::abs(determinant()) < 1e-9) return;
        const Transform back = inverse();
        constexpr Point nudge{1e-4, 1e-4};
        cover(from, to).each([&](int x, int y) { visit(x, y, back({1.0 * x, 1.0 * y}) + nudge); });
    }
};

} // namespace ossuvel::bake
