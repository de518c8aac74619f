#pragma once

// What the screens between two stages are made of: a board on the office wall, with lines and buttons on it.

#include <functional>

#include "engine/instance.h"
#include "engine/objects.h"
#include "shell/button.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"

namespace ossuvel {

class Registry;

// Where a board's controller stands. Everything on a board is placed relative to it.
inline constexpr Vec2 board_corner{360, 520};

// A line of text on a board.
class BoardText : public Instance {
public:
    using Source = std::function<std::string()>;

    BoardText(TextGrid grid, Source source) : caption_(grid), source_(std::move(source)) {}

    std::string text() const { return source_(); }

private:
    void on_draw(Canvas& canvas) override;

    Caption caption_;
    Source source_;
};

// Where a button stands, and what presses it.
struct ButtonSeat {
    Vec2 offset;
    Rect box; // about the middle of the label's top edge
    Pad shortcut = Pad::a;
};

// The label of a button; it must stay on its plate, as wide as the button's box.
inline constexpr TextGrid board_label_grid = grids::large.centred().wrapped_at(15);

namespace seats {
inline constexpr Rect narrow{-150, -10, 150, 60};
inline constexpr ButtonSeat back{{370, 720}, narrow, Pad::b};
inline constexpr ButtonSeat middle{{640, 720}, narrow};
inline constexpr ButtonSeat right{{860, 720}, narrow};
inline constexpr ButtonSeat wide_right{{860, 720}, {-230, -10, 200, 60}};
} // namespace seats

// A labelled plate under a board. It is deaf until the board takes input.
class BoardButton : public Instance {
public:
    // The row of the label, idle and highlighted; with none there is no button.
    using Row = std::function<std::optional<int>()>;

    BoardButton(ButtonSeat seat, TextTable table, Row row, std::function<void()> act);

    std::optional<Rect> bounds() const override { return seat_.box.moved(position); }

private:
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    bool take_back_key() const;

    ButtonSeat seat_;
    TextTable table_;
    Row row_;
    std::function<void()> act_;
    Button button_;
};

// The office wall behind the boards, in art pixels from its picture's origin: the picture's ends, the
// outer ends of what hangs round the board in the views of a phone, and the widths of what hangs at the
// wall's ends, from the view's edge.
namespace wall_edges {
inline constexpr double wall_left = -130, wall_right = 450;
inline constexpr double props_left = -77, props_right = 372;
inline constexpr double left_width = 38, right_width = 50;
} // namespace wall_edges

// A room's controller that is also its board. Register it as a child of `menu_board`.
class MenuBoard : public Instance {
public:
    static constexpr Kind id = "menu_board"_kind;

    // Not in the room's first 20 frames, so that a double click cannot reach through from the room before.
    virtual bool takes_input() const { return gate_.done(); }

protected:
    explicit MenuBoard(Sprite board) { sprite = board; }

    void on_create() override;
    void on_update() override { gate_.update(); }
    void on_draw(Canvas& canvas) override;
    void draw_wall_edges(Canvas& canvas) const;

    BoardText& add_text(Kind kind, Vec2 offset, TextGrid grid, std::string text);
    // The same for a text that changes: it is asked for in every frame.
    BoardText& add_live_text(Kind kind, Vec2 offset, TextGrid grid, BoardText::Source source);
    BoardButton& add_button(Kind kind, ButtonSeat seat, TextTable table, BoardButton::Row row,
                            std::function<void()> act);
    // It starts at the present amount and counts towards every later one.
    void add_money_counter();

private:
    MenuFade gate_;
};

// A sum of skulls in four large cells, with the skull after it.
void draw_skull_figure(Canvas& canvas, Caption& caption, TextStyle style, int skulls, Vec2 at,
                       double tilt = 0, double alpha = 1);

// For the kinds of a room's lines and buttons, which only their board creates.
void add_board_pieces(Registry& registry, std::initializer_list<Kind> kinds);
void register_board(Registry& registry);

} // namespace ossuvel
