#pragma once

#include <cmath>
#include <numbers>

namespace ossuvel {

inline constexpr double pi = std::numbers::pi;

// A point or an offset in the room: x grows to the right, y downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double x, double y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

// An upright rectangle by its edges, which belong to it.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr Rect() = default;
    constexpr Rect(double left, double top, double right, double bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    static constexpr Rect sized(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr Rect around(Vec2 centre, Vec2 half_size) {
        return sized(centre - half_size, half_size * 2);
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 top_left() const { return {left, top}; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Rect moved(Vec2 by) const { return sized(top_left() + by, size()); }
    constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr bool overlaps(const Rect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Angles are degrees, counter-clockwise on the screen, with 0 pointing right.

constexpr double radians(double degrees) {
    return degrees * pi / 180;
}
inline double sin_degrees(double degrees) {
    return std::sin(radians(degrees));
}
inline double cos_degrees(double degrees) {
    return std::cos(radians(degrees));
}
inline Vec2 polar(double length, double degrees) {
    return {length * cos_degrees(degrees), -length * sin_degrees(degrees)};
}
// A turn by an angle, whose sines are taken once for all the offsets that it turns, such as a quad's
// four corners. It turns each exactly as rotated() does.
class Turn {
public:
    explicit Turn(double degrees) : turned_(degrees != 0) {
        if (!turned_) return;
        x_axis_ = polar(1, degrees);
        y_axis_ = polar(1, degrees - 90);
    }

    Vec2 operator()(Vec2 offset) const {
        if (!turned_) return offset;
        return {offset.x * x_axis_.x + offset.y * y_axis_.x, offset.x * x_axis_.y + offset.y * y_axis_.y};
    }

private:
    bool turned_;
    Vec2 x_axis_{1, 0}, y_axis_{0, 1}; // where the offsets (1, 0) and (0, 1) go
};
inline Vec2 rotated(Vec2 offset, double degrees) {
    return Turn(degrees)(offset);
}
inline double distance(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}
// From 0 up to 360.
inline double direction(Vec2 from, Vec2 to) {
    const double degrees = std::atan2(from.y - to.y, to.x - from.x) * 180 / pi;
    return degrees < 0 ? degrees + 360 : degrees;
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, double share) {
    return from + (to - from) * share;
}

} // namespace ossuvel
