/*
 * Asks a yes-or-no question before the player goes to the main menu, quits or surrenders. One
 * table drives it all: registration gives each row its own controller kind and room, and the
 * controller made there takes its texts, backdrop and yes action from that row. No leads back to
 * the options hub.
 */
#include "frontend/options/menu.h"
#include "frontend/options/register.h"
#include "shell/fonts.h"
#include "shell/prelude.h"
#include "state/room_return.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

struct Question {
    Room room;
    Kind controller, text, yes, no;
    MenuRow row;
    void (*confirm)();
    int backdrop_frame = 0;
    int wide_line_length = 20; // in Chinese and Korean
};

// The resumed stage ends itself.
void surrender() {
    stage_state().player_surrend = true;
    go_to_room(room_return().optmain_prevroom);
}

// Only the surrender row fills in the last two fields: backdrop frame 1, and lines of 15 cells in
// wide scripts where the others keep 20.
constexpr Question questions[] = {
    {main_menu_question_room, "opt_mainmenu_go"_kind, "optionsmainmenugo_menuname"_kind,
     "optionsmainmenugo_yes"_kind, "optionsmainmenugo_no"_kind, MenuRow::main_menu_question,
     [] { go_to_room("gameselectroom"_room); }},
    {exit_question_room, "opt_reallyexit"_kind, "optionsreallyexit_menuname"_kind,
     "optionsreallyexit_yes"_kind, "optionsreallyexit_no"_kind, MenuRow::exit_question,
     [] { go_to_room("gameexitroom"_room); }},
    {surrender_question_room, "opt_surrend"_kind, "optionssurrend_menuname"_kind, "optionssurrend_yes"_kind,
     "optionssurrend_no"_kind, MenuRow::surrender_question, surrender, 1, 15},
};

// Asks before something that cannot be undone.
class Confirmation : public MenuScreen {
public:
    explicit Confirmation(const Question& question) : question_(question) {}

private:
    void on_create() override {
        MenuScreen::on_create();
        frame = question_.backdrop_frame;
        room_return().optmain_prevroom2 = true;
        add_text(question_.text, menu_title_y, question_.row,
                 menu_grid.wrapped_at(wide_script() ? question_.wide_line_length : 20).spaced(60));
        add_centred_item(question_.yes, 410, MenuRow::yes, question_.confirm);
        // The back key answers no, so backing out does not run the confirm action.
        add_centred_item(question_.no, 520, MenuRow::no, going_to(options_hub_room)).shortcut = take_back_key;
    }

    const Question& question_;
};

} // namespace

void register_confirmations(Registry& registry) {
    for (const Question& question : questions) {
        // The loop variable is itself a reference, so the lambda holds the table's row, which
        // outlives the loop. A copied Question would dangle here and in question_.
        registry.add_kind(question.controller, {},
                          [&question] { return std::make_unique<Confirmation>(question); });
        for (Kind kind : {question.text, question.yes, question.no}) registry.add_kind(kind);
        registry.add_room(question.room, {{question.controller, menu_corner}});
    }
}

} // namespace ossuvel
