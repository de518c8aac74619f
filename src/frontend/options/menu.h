#pragma once

// What the screens of the options are made of.

#include <functional>
#include <vector>

#include "shell/button.h"

namespace ossuvel {

// The rows of tr_text_optionsmain.
enum class MenuRow {
    title,
    resume,
    help_book,
    settings,
    main_menu,
    back,
    sound,
    music,
    surrender = 9,
    yes,
    no,
    surrender_question,
    controls,
    heaven_key,
    hell_key,
    purgatory_key,
    action_key,
    press_a_key,
    rebinding_hint,
    action_key_hint,
    main_menu_question,
    exit,
    exit_question,
    fullscreen,
};

std::string menu_text(MenuRow row);

inline constexpr Room options_hub_room = "optionsmainroom"_room;
inline constexpr Room settings_room = "optionsSFXroom"_room;
inline constexpr Room controls_room = "optionsCONTROLroom"_room;
inline constexpr Room help_book_room = "optionshelproom"_room;
inline constexpr Room main_menu_question_room = "optionsmainmenugoroom"_room;
inline constexpr Room exit_question_room = "optionsreallyexitroom"_room;
inline constexpr Room surrender_question_room = "optionssurrendroom"_room;

// Where the controller of every screen stands. Its items are placed from there.
inline constexpr Vec2 menu_corner{360, 520};
inline constexpr Kind menu_title = "optionsmain_menuname"_kind;
inline constexpr double menu_title_y = 185;
inline constexpr TextGrid menu_grid = grids::large.centred().wrapped_at(25);
inline constexpr Rect menu_item_box{-300, -10, 300, 60};

using MenuAction = std::function<void()>;

MenuAction going_to(Room room);
// Uses up Android's back key, and all other input with it.
bool take_back_key();
// One of the six rooms of the Reaper's home.
bool is_home_room(Room room);
// The hub, the calendar, the shop and the fate room.
bool is_hub_room(Room room);

class MenuText : public Instance {
public:
    MenuText(TextGrid grid, std::string_view text) : caption(grid, text) {}

    Caption caption;

private:
    void on_draw(Canvas& canvas) override { caption.draw(canvas, position); }
};

// A line that lights up. Without an action it is only a label.
class MenuItem : public Instance {
public:
    MenuItem(MenuRow row, Rect box, TextGrid grid, MenuAction action = {});

    // Acts if it is pressed, or if its shortcut is.
    void take_input();
    void select(bool selected);
    bool selected() const { return selected_; }

    // Uses up the input that stands in for a press, and says whether there was any.
    bool (*shortcut)() = nullptr;

private:
    void on_draw(Canvas& canvas) override { button_.draw(canvas, position); }

    Button button_;
    MenuAction action_;
    bool selected_ = false;
};

// A screen's controller: it draws the backdrop, moves the pad's cursor and hands input to its items.
class MenuScreen : public Instance {
protected:
    void on_create() override;
    void on_update() override;
    virtual bool takes_input() const { return true; }

    // The middle of the picture, `y` below the controller.
    Vec2 centred_at(double y) const;
    MenuText& add_text(Kind kind, double y, MenuRow row, TextGrid grid = menu_grid);
    // An item that the pad's cursor visits, in the order of adding.
    MenuItem& add_item(Kind kind, Vec2 at, MenuRow row, Rect box, TextGrid grid, MenuAction action = {});
    MenuItem& add_centred_item(Kind kind, double y, MenuRow row, MenuAction action);
    // In the lower left corner and out of the cursor's reach. Its box ends `reach` right of its middle.
    MenuItem& add_back(Kind kind, MenuAction action, bool (*shortcut)(), double reach = 200);
    // The controller, and the sheet signed a row below its lowest line, `lowest_line`, when that line
    // leaves the foot of the sheet blank.
    void draw_signing_a_short_sheet(Canvas& canvas, double lowest_line) const;

private:
    PadCursor cursor_;
    std::vector<Handle<MenuItem>> items_;
    Handle<MenuItem> back_;
};

} // namespace ossuvel
