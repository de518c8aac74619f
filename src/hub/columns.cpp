/*
 * Draws the horsemen's reputation columns, each with a board and a figure at its top, and can
 * repeat chosen figures in front for a fading moment. Both instances take their places from
 * column_top, which reads the reputations afresh at each draw, so repeated figures land exactly on
 * the standing ones. The repeat removes itself when its countdown ends.
 */
#include "hub/columns.h"

#include "engine/registry.h"
#include "hub/horsemen.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

// The best-reputed horseman's column has the full height, and the others their share of it.
Vec2 column_top(Horseman horseman) {
    constexpr PerHorseman<double> column_x{676, 906, 1096, 1346};
    const double base_line = camera().centre().y + horsemen_drop - 350;
    // The tallest column is at least 30 high, however little room the camera leaves above the base
    // line.
    const double full_height = std::max(30.0, base_line - camera().top - 250);
    const int own = horsemen_rep().rep[horseman];
    const int best = std::ranges::max(horsemen_rep().rep);
    // With a best of 50, a horseman at 20 gets two fifths of the full height. Testing for the best
    // first also covers reputations that are all zero, where the share would be 0 / 0.
    return {column_x[horseman], base_line - (own == best ? full_height : full_height * own / best)};
}

constexpr int most_digits = 5;

std::string digits_of(Horseman horseman) {
    return std::to_string(horsemen_rep().rep[horseman]).substr(0, most_digits);
}

void draw_figure(Canvas& canvas, Horseman horseman, double alpha) {
    const std::string digits = digits_of(horseman);
    // Digits stand 30 apart, so each one after the first moves the start 15 to the left: three
    // digits begin at -30 and end at +30, centred on the column.
    Vec2 at = column_top(horseman) - Vec2(15.0 * static_cast<double>(digits.size() - 1), 5);
    for (const char digit : digits) {
        canvas.sprite("s_apoc_repcounter1"_sprite, at + Vec2{4, 0}, {.frame = digit - '0', .alpha = alpha});
        canvas.sprite("s_apoc_repcounter2"_sprite, at, {.frame = digit - '0', .alpha = alpha});
        at.x += 30;
    }
}

class apoc_kolonna : public Instance {
public:
    static constexpr Kind id = "apoc_kolonna"_kind;

private:
    void on_create() override { depth = depths::plate; }

    void on_draw(Canvas& canvas) override {
        for (const Horseman horseman : every<Horseman>) {
            // The board is no wider than its figure, so that it stays clear of a quest's answer buttons.
            const int board =
                most_digits * number_of(horseman) + static_cast<int>(digits_of(horseman).size()) - 1;
            canvas.sprite("s_apoc_kolonna"_sprite, column_top(horseman), {.frame = number_of(horseman)});
            // Each horseman has five board frames in a row, one for each length of figure: number
            // 2 with three digits takes 5 * 2 + 3 - 1 = 12.
            canvas.sprite("s_apoc_kolonna_board"_sprite, column_top(horseman), {.frame = board});
            draw_figure(canvas, horseman, 1);
        }
    }
};

class apoc_text_newrep : public Instance {
public:
    static constexpr Kind id = "apoc_text_newrep"_kind;

    explicit apoc_text_newrep(std::vector<Horseman> changed) : changed_(std::move(changed)) {
        depth = depths::screen_effect - 1;
    }

private:
    void on_draw(Canvas& canvas) override {
        if (count_down(seconds_left_)) destroy();
        // The seconds left serve as the alpha, which drops below 1 only in the last second.
        for (const Horseman horseman : changed_) draw_figure(canvas, horseman, seconds_left_);
    }

    std::vector<Horseman> changed_;
    double seconds_left_ = 2;
};

} // namespace

void flash_reputations(std::vector<Horseman> changed) {
    create<apoc_text_newrep>({}, std::move(changed));
}

void register_columns(Registry& registry) {
    registry.add<apoc_kolonna, apoc_text_newrep>();
}

} // namespace ossuvel
