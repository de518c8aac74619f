/*
 * Each change of wish sets the remaining share to 1, and later updates shrink it by a fifth.
 */
#include "shell/corner_slide.h"

#include "state/platform_flags.h"

namespace ossuvel {
namespace {

constexpr double slide_distance = 70;
constexpr double slide_direction = 315;
constexpr double ease = 0.8;
constexpr double least_step = 0.005;

} // namespace

void CornerSlide::update(bool wanted) {
    if (wanted != here_out_) {
        here_out_ = wanted;
        diststep_ = 1;
    } else {
        // The offset runs 70, 56, 44.8 on the way into view; the 24th step falls below 0.005 and
        // becomes 0.
        diststep_ = diststep_ * ease < least_step ? 0 : diststep_ * ease;
    }
}

Vec2 CornerSlide::tucked() {
    return polar(slide_distance, slide_direction);
}

Vec2 CornerSlide::offset() const {
    if (platform_flags().isdevice) return {};
    return polar(slide_distance * (here_out_ ? diststep_ : 1 - diststep_), slide_direction);
}

} // namespace ossuvel
