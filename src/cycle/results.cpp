/*
 * Shows the results of the calendar day just played. Creating the board settles the day, writes
 * the report from the settled play, adds the button and then starts a promotion or a parade of
 * unlocked clients. The changes in reputation and the medal are read from the onstage state, the
 * other figures from the play. The button leads back to the calendar, or on to the final stage
 * when the last day has been fully served and no career has been graded yet.
 */
#include "cycle/results.h"

#include <fmt/core.h>

#include "cycle/day_settlement.h"
#include "cycle/overlays.h"
#include "cycle/result_page.h"
#include "engine/registry.h"
#include "shell/music.h"
#include "shell/numbers.h"
#include "shell/prelude.h"
#include "stage/layout.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr Kind stageend_nextbutton = "stageend_nextbutton"_kind;

namespace row {
constexpr int clients = 5;
constexpr int skulls = 6;
constexpr int pay = 7;
constexpr int reputation = 8;
constexpr int mark = 9;
constexpr int new_best = 10;
constexpr int next = 11;
constexpr int onward = 18;
} // namespace row

// Both tables follow the order of the horsemen, as do the frames of the portrait sheet, so a
// change of that order touches all three.
constexpr PerHorseman<double> portrait_x{165, 395, 635, 865};
constexpr PerHorseman<double> column_x{330, 580, 805, 1040};
constexpr double portraits_y = 540;
constexpr double columns_y = 530;
constexpr Vec2 sticker_offset{1040, 370};

std::string share_line(int label, int got, int most) {
    return styled(TextStyle::plain, fmt::format("{} {}/{}", tr_text_stageend(label), got, most));
}

std::string mark_line(const DayPlay& play) {
    const Mark mark = mark_of(play);
    std::string line = styled(TextStyle::plain, tr_text_stageend(row::mark)) + " " +
                       styled(TextStyle::fiery, mark_letters(mark));
    // `play.day` is the day as it stood before this play, so the comparison is with the earlier
    // best. Equalling that mark is no new best.
    if (mark > play.day.ss_day_mark)
        line.append(" ").append(styled(TextStyle::blue_wave, tr_text_stageend(row::new_best)));
    return line;
}

// The bonuses and penalties of the last day stay in force, but the shop's books are closed.
void start_final_stage() {
    for (Track track : {Track::stage, Track::menu, Track::catastrophe, Track::hub}) stop_music(track);
    forget_file(saves::file::stagebonus);
    stage_state().current_stage = final_stage;
    go_to_room(playroom);
}

class opt_stageend : public ResultBoard {
public:
    static constexpr Kind id = "opt_stageend"_kind;

    opt_stageend() : ResultBoard("s_opt_stageend"_sprite) {}

private:
    void on_create() override {
        // Has to come before the settlement: it puts up the money counter before the day is paid,
        // and takes the pause that the ceremonies below release.
        ResultBoard::on_create();
        const auto [play, promoted] = settle_calendar_day();
        write_report(play);
        // Asks whether all were served and not whether the day was a success, so a surrender after
        // the last client still opens the final stage.
        add_next_button(current_stage() == last_calendar_stage && play.all_served() &&
                        !load(saves::gamefinal));
        // Only one of the two is started, because a promotion goes on to the unlocked clients by
        // itself; calling both would parade them twice.
        promoted ? show_promotion() : show_unlocked_clients();
    }

    void write_report(const DayPlay& play) {
        const CalendarDay& day = play.day;
        add_line(275, share_line(row::clients, play.results.onstage_clients, day.ss_day_clientsmax));
        // The most that can be earned is the sum of both kinds of skull: maxima of 10 and 4 are
        // shown as a share of 14.
        add_line(315,
                 share_line(row::skulls, skulls_earned(play), day.ss_day_skullsmax + day.ss_day_bskullsmax));
        add_line(355, styled(TextStyle::plain, tr_text_stageend(row::pay) + gain_text(money_paid(play))));
        add_line(395, time_line(play.results.onstage_time));
        add_line(435, styled(TextStyle::rainbow, tr_text_stageend(row::reputation)));
        for (Horseman horseman : every<Horseman>) {
            const int change = onstage().rep_change[horseman];
            // No change is written as a bare 0, without a sign.
            add_centred_line({column_x[horseman], columns_y},
                             styled(TextStyle::plain, change == 0 ? "0" : signed_text(change)));
        }
        add_line(650, mark_line(play));
    }

    void add_next_button(bool laststage_triggered) {
        add_button(
            stageend_nextbutton, seats::middle, tr_text_stageend,
            [=] { return laststage_triggered ? row::onward : row::next; },
            [=] { laststage_triggered ? start_final_stage() : leave_results_for("apocalypseroom"_room); });
    }

    void on_draw(Canvas& canvas) override {
        // The board is drawn first, so that the portraits and the medal lie on top of it.
        ResultBoard::on_draw(canvas);
        for (Horseman horseman : every<Horseman>)
            canvas.sprite("s_stageend_portraits"_sprite, position + Vec2{portrait_x[horseman], portraits_y},
                          {.frame = number_of(horseman)});
        canvas.sprite("s_stageend_mark"_sprite, position + sticker_offset,
                      {.frame = number_of(onstage().onstage_mark)});
    }
};

} // namespace

void register_results(Registry& registry) {
    registry.add<opt_stageend>(MenuBoard::id);
    add_board_pieces(registry, {stageend_nextbutton});
    registry.add_room("stageendroom"_room, {{opt_stageend::id, board_corner}});
}

} // namespace ossuvel
