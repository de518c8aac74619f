#include "state/fate_cards.h"

#include <cmath>

#include "engine/random.h"
#include "engine/view.h"

namespace ossuvel {
namespace {

// How far the lava must rise from the bottom of the picture to reach the desk, and to cover it.
constexpr double desk_foot_y = 1250;
constexpr double desk_top_y = 1050;

constexpr int most_extra_sends = 4;

} // namespace

void scrFateCardsInit() {
    auto& cards = fate_cards() = {};
    cards.lava_tide.full_rise = cards.flood.desk_level = std::floor(camera().bottom - desk_foot_y);
    cards.flood.top_level = std::floor(camera().bottom - desk_top_y);
    cards.double_time.sends_needed += rng().integer(most_extra_sends);
}

} // namespace ossuvel
