#include "stage/desk/counter.h"

#include <fmt/format.h>

#include "shell/prelude.h"
#include "stage/desk/desk_look.h"
#include "state/fate_cards.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr int cell_count = 6;
constexpr int cell_width = 38;
constexpr int unlit_frame = 10;
constexpr int separator_frame = 11;

constexpr int cat_lady = 15;
constexpr Vec2 cat_place{1200, 882};
constexpr double cat_speed = 0.1;
constexpr double card_cat_pace = 0.8;

} // namespace

std::string hero_table_counter::reading() {
    const StageState& stage = stage_state();
    if (in_fate_stage()) return fmt::format("{:06}", stage.rightcount).substr(0, cell_count);
    const std::string served = stage.rightcount > 999 ? "   " : fmt::format("{:03}", stage.rightcount);
    return fmt::format("{}/{:02}", served, stage.rightcountmax).substr(0, cell_count);
}

void hero_table_counter::on_create() {
    const DeskLook& theme = desk_look(current_desk_theme());
    sprite = theme.counter;
    cell_step_ = cell_width + theme.extra_cell_gap;
    // In front of the client at the desk, whose escorts would stand over the first cells, of his signs and
    // cage, and of the fog in which he comes and goes, so that it reads at every moment; behind the weather
    // and what flies across the stage.
    depth = depths::fog - 0.5;
    cat_enabled = load(saves::uniq_done(cat_lady)) == Ending::good;
}

void hero_table_counter::on_draw(Canvas& canvas) {
    // The last cell but one stays put, however wide the theme's cells are.
    Vec2 at = position - Vec2{cell_width + (cell_count - 2) * cell_step_, 0};
    for (char cell : reading()) {
        canvas.sprite(sprite, at, {.frame = cell == '/' ? separator_frame : unlit_frame});
        if (cell >= '0' && cell <= '9') canvas.sprite(sprite, at, {.frame = cell - '0'});
        at.x += cell_step_;
    }
    if (cat_enabled && current_room() != "afterplayroom"_room) draw_cat(canvas);
}

void hero_table_counter::draw_cat(Canvas& canvas) {
    cat_ii_ += cat_speed;
    if (active(Card::card_cat)) {
        canvas.sprite("s_fatecard_204_cat"_sprite, cat_place,
                      {.frame = card_cat_pace * cat_ii_, .loop = true});
    } else {
        canvas.sprite("s_hero_uniq15_solocat"_sprite, cat_place, {.frame = cat_ii_, .loop = true});
    }
}

bool desk_has_cat() {
    const auto* counter = first<hero_table_counter>();
    return counter && counter->cat_enabled;
}

} // namespace ossuvel
