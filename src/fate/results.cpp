#include "fate/results.h"

#include <fmt/core.h>

#include "cycle/overlays.h"
#include "cycle/result_page.h"
#include "engine/registry.h"
#include "fate/settlement.h"
#include "shell/numbers.h"
#include "state/fate_state.h"
#include "state/onstage.h"

namespace ossuvel {
namespace {

constexpr Kind fatestageend_nextbutton = "fatestageend_nextbutton"_kind;

// Rows of tr_text_stageend.
constexpr int clients_row = 5;
constexpr int skulls_row = 6;
// Rows of dlc_tr_text_stageend.
constexpr int reputation_row = 8;
constexpr int next_row = 11;
constexpr PerDestination<int> quota_rows{13, 12, 14};
constexpr double reputation_heading_y = 515; // just below the panel's rule

std::string plain(const std::string& text) {
    return styled(TextStyle::plain, text);
}

std::string quota_line(Destination door) {
    const std::string count = fmt::format("{}/{}", fate_state().fc[door], fate_state().fc_max[door]);
    return dlc_tr_text_stageend(quota_rows[door]) + " " + plain(count);
}

// Everything is paid and saved before the player can act.
class opt_fatestageend : public ResultBoard {
public:
    static constexpr Kind id = "opt_fatestageend"_kind;

    opt_fatestageend() : ResultBoard("s_opt_fatestageend"_sprite) {}

private:
    void on_create() override {
        ResultBoard::on_create();
        report(settle_fate_day());
        add_button(
            fatestageend_nextbutton, seats::middle, dlc_tr_text_stageend, [] { return next_row; },
            [] { leave_results_for("reaper_room1"_room); });
        show_unlocked_clients();
    }

    void report(const FateGains& gains) {
        const std::string lines[] = {
            quota_line(Destination::heaven),
            quota_line(Destination::hell),
            quota_line(Destination::purgatory),
            plain(fmt::format("{} {}", tr_text_stageend(clients_row), onstage().onstage_clients)),
            plain(tr_text_stageend(skulls_row) + gain_text(gains.money)),
            time_line(fate_state().fate_stagetimer),
            styled(TextStyle::gold, dlc_tr_text_stageend(reputation_row)),
        };
        // Set closer than the day's own report, so that the tall Korean and Cyrillic letters of the time
        // line keep clear of the rule above the reputation panel, whose heading is the last line.
        constexpr double line_pitch = 38;
        for (int index = 0; index < std::ssize(lines); ++index) {
            const bool heading = index + 1 == std::ssize(lines);
            add_line(heading ? reputation_heading_y : 275 + line_pitch * index, lines[index]);
        }
        add_centred_line({640, 610}, plain(gains.reputation == 0 ? "0" : signed_text(gains.reputation)));
    }

    void on_draw(Canvas& canvas) override {
        ResultBoard::on_draw(canvas);
        canvas.sprite("s_dlc_stageend_portraits"_sprite, position + Vec2{490, 620});
    }
};

} // namespace

void register_fate_results(Registry& registry) {
    registry.add<opt_fatestageend>(MenuBoard::id);
    add_board_pieces(registry, {fatestageend_nextbutton});
    registry.add_room("fatestageendroom"_room, {{opt_fatestageend::id, board_corner}});
}

} // namespace ossuvel
