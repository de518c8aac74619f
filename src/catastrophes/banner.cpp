/*
 * Settles a catastrophe once it is won or lost. close_catastrophe puts up the banner, turns the
 * music back and writes the outcome to the saves and the stage. The banner then lives by itself,
 * stepping its horseman and fading, and plays no part in what is recorded.
 */
#include "catastrophes/banner.h"

#include "catastrophes/controller.h"
#include "engine/registry.h"
#include "shell/caption.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/onstage.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr int rival_gain_on_loss = 25;
constexpr int fate_gain_on_win = 5;

// Each rival has five lines for either outcome. Death borrows theirs.
int last_word_row(Horseman horseman, bool won) {
    constexpr int lines_each = 5;
    constexpr int first_won_row = 45;
    constexpr int first_lost_row = 60;
    if (horseman == Horseman::death) return won ? rng().pick({49, 50}) : rng().pick({65, 72});

    // His place among the rivals picks a block of five rows. For the second rival after a win that
    // is 45 + 5 plus 0 to 4, so a row from 50 to 54.
    const int rival = number_of(horseman) - number_of(rival_horsemen.front());
    return (won ? first_won_row : first_lost_row) + rival * lines_each + rng().integer(lines_each - 1);
}

// Three seconds along the bottom of the view. Play goes on meanwhile.
class opt_catast_ended : public Instance {
public:
    static constexpr Kind id = "opt_catast_ended"_kind;

    opt_catast_ended(Horseman horseman, bool won)
        : horseman_(horseman),
          frame_step_(horseman == Horseman::war ? 0.1 : 0.2),
          line_(grids::small.wrapped_at(15).spaced(30), tr_text_catastrophes(last_word_row(horseman, won))) {}

private:
    void on_create() override {
        depth = catastrophe_depths::banner;
        alpha = 0;
        // Keeps the words level with the horseman, whose walk also gains one pixel at each step.
        velocity.x = 1;
        create<effect_screenshake>();
    }

    void on_update() override {
        if (count_down(seconds_left_)) return destroy();
        horseman_.step(frame_step_);
        // The target drops to 0 for the last second, so the banner fades out before it is
        // destroyed.
        ramp(alpha, seconds_left_ > 1 ? 1 : 0, 0.05);
    }

    void on_draw(Canvas& canvas) override {
        draw_bottom_bar(canvas, alpha);
        horseman_.draw(canvas, alpha);
        line_.draw(canvas, position - Vec2{0, 25}, alpha);
    }

    HorsemanWalk horseman_;
    double frame_step_;
    Caption line_;
    double seconds_left_ = 3;
};

void record_win(const CatastropheTheme& theme) {
    post(Achievement::eventcatastrof);
    count_up(Statistic::stat_eventcatastrof_count);
    if (theme.prize) post(*theme.prize);
    if (in_fate_stage()) onstage().onstage_fate += fate_gain_on_win;

    // Only the first win over a theme reports its heroes as unlocked; the two counters below grow
    // with each win.
    if (first_time(saves::catastrophe_won(theme.number))) onstage().onstage_heroes_unlocked = theme.number;
    add(saves::allcatast1count);
    add(saves::catast1count(career_period(current_stage())));
}

void record_loss(Horseman horseman) {
    // Death is no rival, so losing to him changes no reputation, and neither does a loss in a fate
    // stage.
    if (horseman != Horseman::death && !in_fate_stage()) onstage().rep_change[horseman] += rival_gain_on_loss;
}

} // namespace

void close_catastrophe(const CatastropheTheme& theme, bool won) {
    create<opt_catast_ended>({camera().left + 50, camera().bottom - 50}, theme.horseman, won);
    scrMusicPlay(MusicMode::back_to_stage);

    // Has to stay in scope until the outcome is recorded, so that the writes below fall within one
    // batch.
    const SaveBatch batch;
    store(saves::firstcatast, 1);
    won ? record_win(theme) : record_loss(theme.horseman);
}

void register_banner(Registry& registry) {
    registry.add<opt_catast_ended>();
}

} // namespace ossuvel
