#pragma once

#include <functional>

#include "engine/instance.h"
#include "shell/caption.h"
#include "shell/falling_note.h"

namespace ossuvel {

// A card that drops over game select and owns all input until it is answered.
class SlotCard : public Instance {
public:
    static constexpr Kind erase_question = "gameselect_sticker"_kind;
    static constexpr Kind mode_question = "gameselect_sticker_go_dlc"_kind;
    static constexpr Kind probation_notice = "gameselect_sticker_probation"_kind;

    // Without anything to confirm, it is a notice with one button.
    static void open(Kind kind, std::string_view text, std::function<void()> confirm = {});

    SlotCard(std::string_view text, std::function<void()> confirm);

    // Its text has five lines above the buttons; the question before an erase is set wider.
    static TextGrid grid(bool erases);
    static constexpr int lines = 5;

    Vec2 yes_place() const { return position + Vec2{confirm_ ? -100.0 : 0.0, 200}; }
    Vec2 no_place() const { return position + Vec2{100, 200}; }
    bool at_rest() const { return drop_.at_rest(); }

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void close();
    void draw_button(Canvas& canvas, const PictureButton& button, Vec2 at) const;

    Caption message_;
    std::function<void()> confirm_;
    NoteDrop drop_;
};

} // namespace ossuvel
