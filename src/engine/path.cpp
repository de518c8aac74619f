/*
 * Builds a line once, closing it, then smoothing it, then measuring it, so that at() can find a
 * point by its share of the length.
 */
#include "engine/path.h"

#include <algorithm>
#include <stdexcept>

namespace ossuvel {
namespace {

// One round of Chaikin's corner cutting. A closed line repeats its first point at the end.
std::vector<Vec2> with_corners_cut(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> cut;
    if (!closed) cut.push_back(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A stretch from 0 to 8 leaves points at 2 and 6, and the corner between two stretches
        // goes.
        cut.push_back(lerp(points[i - 1], points[i], 0.25));
        cut.push_back(lerp(points[i - 1], points[i], 0.75));
    }
    cut.push_back(closed ? cut.front() : points.back());
    return cut;
}

} // namespace

Path::Path(std::vector<Vec2> points, Shape shape) : points_(std::move(points)), distances_{0} {
    if (points_.size() < 2) throw std::invalid_argument("a path needs two points");
    if (shape.closed) points_.push_back(points_.front());

    // Each round about doubles the points: an open line of 3 becomes 24.
    constexpr int smoothing_rounds = 3;
    for (int round = 0; shape.smooth && round < smoothing_rounds; ++round)
        points_ = with_corners_cut(points_, shape.closed);

    for (std::size_t i = 1; i < points_.size(); ++i)
        distances_.push_back(distances_.back() + distance(points_[i - 1], points_[i]));
}

Vec2 Path::at(double share) const {
    const double along = std::max(share, 0.0) * length();
    // The first distance beyond `along` ends the stretch, so stretches of no length are never
    // picked and the divisor is above zero. With distances 0, 30 and 100, a share of 0.5 lies
    // 20/70 into the second.
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(distances_, along) - distances_.begin());
    if (next == points_.size()) return points_.back();
    const double part = (along - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return lerp(points_[next - 1], points_[next], part);
}

} // namespace ossuvel
