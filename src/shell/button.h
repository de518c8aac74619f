#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "shell/caption.h"
#include "shell/controls.h"

namespace ossuvel {

// Takes a pointer press in the box, with the menu click. For buttons that are pictures.
bool take_click(const Rect& box);

// A label with a press box. Its owner says where it stands; the box is given relative to that point.
//     if (fade.done() && button_.take_press(position, Pad::a)) go_to_room(...);
class Button {
public:
    Button(Rect box, TextGrid grid) : box_(box), caption_(grid) {}

    void set_label(std::string idle, std::string highlighted);
    // From the first two fields of a row of a text table.
    void set_row(const auto& table, int row) { set_label(table(row, 0), table(row, 1)); }
    // For a button in a list that the pad steps through: whether the cursor is on it. In gamepad mode that
    // alone decides the highlight, and pad A presses it.
    void set_selected(bool selected) { selected_ = selected; }

    bool hovered(Vec2 at) const { return box_.moved(at).contains(input().pointer); }
    bool highlighted(Vec2 at) const;
    // Uses up a press on the button, or of its shortcut on the pad, and plays the menu click.
    bool take_press(Vec2 at, std::optional<Pad> shortcut = {}) const;
    void draw(Canvas& canvas, Vec2 at, double alpha = 1) { draw(canvas, at, at, alpha); }
    // For a button whose picture is not centred on the point it stands at: the label stands at `label_at`.
    void draw(Canvas& canvas, Vec2 at, Vec2 label_at, double alpha = 1);

private:
    Rect box_;
    Caption caption_;
    std::string idle_label_;
    std::string highlighted_label_;
    std::optional<bool> selected_;
};

// The pad's cursor over the items of a screen. It starts on the first, does not wrap, and clicks as it moves.
class PadCursor {
public:
    explicit PadCursor(Pad back = Pad::up, Pad forward = Pad::down) : back_(back), forward_(forward) {}

    void add(Instance& item) { cur_menu_array_.emplace_back(item); }
    void update();
    void move_to(int index);

    int index() const { return cur_menu_button_; } // from 0
    int size() const { return static_cast<int>(cur_menu_array_.size()); }
    bool is_on(const Instance& item) const;

private:
    void step(int by);

    Pad back_;
    Pad forward_;
    std::vector<Handle<Instance>> cur_menu_array_;
    int cur_menu_button_ = 0;
};

} // namespace ossuvel
