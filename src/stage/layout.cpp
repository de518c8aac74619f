/*
 * Lists the pieces of the cavern with their places, as a fresh vector that the caller owns. The
 * order of the rows matters as well as their content: a piece that asks main_plate about winter
 * has to stand below it. Empty braces stand for the zero position.
 */
#include "stage/layout.h"

namespace ossuvel {

std::vector<Placement> office_scenery() {
    return {
        {"opt_backgrounds"_kind, {}},
        {"main_plate"_kind, office::plate}, // first: the others ask it whether it is winter
        {"main_platefire"_kind, office::plate},
        {"main_lava"_kind, office::lava},
        {"back_falling_man"_kind, {}},
        {"back_otherreaper3"_kind, {1040, 588}},
        {"back3_fog"_kind, {}},
        {"back_otherreaper2"_kind, {1530, 1250}},
        {"back2_fog"_kind, {}},
        {"back_heaven_superbeam"_kind, {}},
        {"back_heaven_beam1"_kind, {}},
        {"back_heaven_beam2"_kind, {}},
        {"back_fly_dots1"_kind, {}},
        {"back_cliffs"_kind, {120, 520}},
        {"back_fire1"_kind, {}},
        {"back_lava_bubble"_kind, {}},
    };
}

} // namespace ossuvel
