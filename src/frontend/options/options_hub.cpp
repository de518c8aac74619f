/*
 * Builds the pause menu for the room recorded in room_return and registers it with a room of its
 * own. On creation the opener decides which rows are added, and the lowest of them is remembered,
 * so that drawing can tell whether the signature fits below. Choosing a row leads to another room;
 * resuming leads back to the opener.
 */
#include <algorithm>

#include "engine/host.h"
#include "frontend/options/menu.h"
#include "frontend/options/register.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "state/room_return.h"

namespace ossuvel {
namespace {

constexpr Kind resume_item = "optionsmain_continue"_kind;
constexpr Kind help_book_item = "optionsmain_helpbook"_kind;
constexpr Kind settings_item = "optionsmain_settings"_kind;
constexpr Kind main_menu_item = "optionsmain_mainmenugo"_kind;
constexpr Kind surrender_item = "optionsmain_surrend"_kind;
constexpr Kind exit_item = "optionsmain_gameexit"_kind;

// The pause menu. What it offers depends on the room that opened it; each item keeps its own line.
class opt_optionsmain : public MenuScreen {
public:
    static constexpr Kind id = "opt_optionsmain"_kind;

private:
    void on_create() override {
        MenuScreen::on_create();
        // The flag is read and lowered in one step, so the dark effect is skipped for a single
        // opening, as after the settings screen has raised it.
        if (!std::exchange(room_return().optmain_prevroom2, false)) create<effect_screenblack>();
        add_text(menu_title, menu_title_y, MenuRow::title);
        add_items(room_return().optmain_prevroom);
    }
    void on_room_start() override { scrMusicPlay(MusicMode::duck); }

    // Every item keeps its line, so a short menu leaves the sheet's foot blank: it is signed there.
    void on_draw(Canvas& canvas) override { draw_signing_a_short_sheet(canvas, lowest_line_); }
    // While the effect exists, neither a press nor the back key reaches a row, though the pad's
    // cursor still moves.
    bool takes_input() const override { return !ossuvel::exists<effect_screenblack>(); }

    MenuItem& add_line(Kind kind, double y, MenuRow row, MenuAction action) {
        lowest_line_ = std::max(lowest_line_, y);
        return add_centred_item(kind, y, row, std::move(action));
    }

    void add_items(Room opener) {
        const bool slot_open = opener != "gameselectroom"_room;
        const bool between_stages = is_hub_room(opener) || is_home_room(opener);

        add_line(resume_item, 300, MenuRow::resume, going_to(opener)).shortcut = take_back_key;
        if (slot_open) add_line(help_book_item, 380, MenuRow::help_book, going_to(help_book_room));
        add_line(settings_item, 460, MenuRow::settings, going_to(settings_room));
        if (between_stages)
            add_line(main_menu_item, 540, MenuRow::main_menu, going_to(main_menu_question_room));
        if (opener == "playroom"_room)
            add_line(surrender_item, 620, MenuRow::surrender, going_to(surrender_question_room));
        // Surrender and exit can both stand at 620 because no opener gets both. From
        // gameselectroom the rows are at 300, 460 and, off iOS, 620, which still leaves room for
        // the signature; from a hub room exit stands at 700, and the sheet goes unsigned.
        if ((between_stages || !slot_open) && host().system != System::ios)
            add_line(exit_item, slot_open ? 700 : 620, MenuRow::exit, going_to(exit_question_room));
    }

    double lowest_line_ = 0;
};

} // namespace

void register_options_hub(Registry& registry) {
    registry.add<opt_optionsmain>();
    for (Kind kind :
         {menu_title, resume_item, help_book_item, settings_item, main_menu_item, surrender_item, exit_item})
        registry.add_kind(kind);
    registry.add_room(options_hub_room, {{opt_optionsmain::id, menu_corner}});
}

} // namespace ossuvel
