#include "cycle/board.h"

#include "engine/registry.h"
#include "shell/numbers.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "state/save_slot.h"

namespace ossuvel {
namespace {

constexpr Vec2 money_offset{782, 185};
constexpr Vec2 skull_offset{250, 20};
constexpr Vec2 prompt_offset{-56, 35}; // from the box, so that the glyph stands clear of the picture
constexpr double button_depth = depths::prop - 20;

class stageselect_pagemoney : public Instance {
public:
    static constexpr Kind id = "stageselect_pagemoney"_kind;

private:
    static constexpr int most_shown = 9999;

    static int amount() { return std::min(save_slot().money, most_shown); }

    void on_create() override { drawmoney_ = amount(); }

    void on_draw(Canvas& canvas) override {
        drawmoney_ = counted_towards(drawmoney_, amount());
        draw_skull_figure(canvas, caption_, TextStyle::gold, whole(drawmoney_), position);
    }

    Caption caption_{grids::large};
    double drawmoney_ = 0;
};

} // namespace

void BoardText::on_draw(Canvas& canvas) {
    caption_.set(text());
    caption_.draw(canvas, position);
}

BoardButton::BoardButton(ButtonSeat seat, TextTable table, Row row, std::function<void()> act)
    : seat_(seat),
      table_(table),
      row_(std::move(row)),
      act_(std::move(act)),
      button_(seat.box, board_label_grid) {
    depth = button_depth;
}

void BoardButton::on_update() {
    if (!row_() || !first<MenuBoard>()->takes_input()) return;
    if (take_back_key() || button_.take_press(position, seat_.shortcut)) act_();
}

bool BoardButton::take_back_key() const {
    if (seat_.shortcut != Pad::b || !back_key_pressed()) return false;
    input().clear_keys_and_pointer();
    play_menu_click();
    return true;
}

void BoardButton::on_draw(Canvas& canvas) {
    const std::optional<int> row = row_();
    if (!row) return;
    const Rect box = *bounds();
    const bool narrow = seat_.box.width() == seats::narrow.width();
    canvas.sprite(narrow ? "s_board_button"_sprite : "s_board_button_wide"_sprite, box.centre(),
                  {.frame = button_.hovered(position) ? 1 : 0});
    button_.set_row(table_, *row);
    // The label stands in the middle of the picture, which the wide box has a little left of the seat.
    button_.draw(canvas, position, {box.centre().x, position.y});
    draw_pad_prompt(canvas, seat_.shortcut, box.top_left() + prompt_offset);
}

void MenuBoard::on_create() {
    scrScreenConfig();
    depth = depths::backdrop;
    create<effect_screenblack>();
}

void MenuBoard::on_draw(Canvas& canvas) {
    canvas.sprite("s_board_wall"_sprite, position);
    draw_wall_edges(canvas);
    draw_self(canvas);
}

// What hangs at the ends of the wall stands at the view's own edges, whole, wherever a wide view leaves
// room for it beside what hangs round the board, and not at all on a view too narrow for it: a phone or a
// monitor of any shape shows none of it cut in half.
void MenuBoard::draw_wall_edges(Canvas& canvas) const {
    const auto at = [&](double art_x) { return position.x + art_x * art_scale; };
    const Rect view = camera();
    const double left = std::max(view.left, at(wall_edges::wall_left));
    if (left + wall_edges::left_width * art_scale <= at(wall_edges::props_left))
        canvas.sprite("s_board_wall_left"_sprite, {left, position.y});
    const double right = std::min(view.right, at(wall_edges::wall_right));
    if (right - wall_edges::right_width * art_scale >= at(wall_edges::props_right))
        canvas.sprite("s_board_wall_right"_sprite, {right, position.y});
}

BoardText& MenuBoard::add_text(Kind kind, Vec2 offset, TextGrid grid, std::string text) {
    return add_live_text(kind, offset, grid, [text = std::move(text)] { return text; });
}

BoardText& MenuBoard::add_live_text(Kind kind, Vec2 offset, TextGrid grid, BoardText::Source source) {
    return create_as<BoardText>(kind, position + offset, grid, std::move(source));
}

BoardButton& MenuBoard::add_button(Kind kind, ButtonSeat seat, TextTable table, BoardButton::Row row,
                                   std::function<void()> act) {
    return create_as<BoardButton>(kind, position + seat.offset, seat, table, std::move(row), std::move(act));
}

void MenuBoard::add_money_counter() {
    create<stageselect_pagemoney>(position + money_offset);
}

void draw_skull_figure(Canvas& canvas, Caption& caption, TextStyle style, int skulls, Vec2 at, double tilt,
                       double alpha) {
    // The figure ends where four Latin cells end. Blanks before it would not do in Chinese and Korean, whose
    // blanks and figures are narrower than the cells: there they left the figure far from its skull.
    constexpr double four_cells = 4 * grids::large.advance;
    caption.set(styled(style, std::to_string(skulls)));
    caption.draw(canvas, at + Vec2{four_cells - caption.width(), 0}, alpha);
    canvas.sprite("s_stageselect_skull"_sprite, at + skull_offset, {.angle = tilt, .alpha = alpha});
}

void add_board_pieces(Registry& registry, std::initializer_list<Kind> kinds) {
    for (Kind kind : kinds) registry.add_kind(kind);
}

void register_board(Registry& registry) {
    registry.add_kind(MenuBoard::id);
    registry.add<stageselect_pagemoney>();
}

} // namespace ossuvel
