#pragma once

#include <optional>

#include "editor/mannequin.h"
#include "editor/text_prompt.h"
#include "engine/instance.h"

namespace ossuvel {

// The sign-table editor: see docs/editor.md. It stands where the body is drawn.
class opt_constructor : public Instance {
public:
    static constexpr Kind id = "opt_constructor"_kind;

    const Mannequin& mannequin() const { return mannequin_; }

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    // Rows count from the top of their column.
    Rect label_row(int row) const;
    Rect hero_row(int row) const;

    // `by` is 1 for the left button and -1 for the right one.
    void press_labels(int by);
    void press_hero_column(bool set);
    void append_pointed_variant() const;
    void run_prompt();
    void write(std::string_view key, std::string_view value) const;

    void draw_row(Canvas& canvas, const Rect& box, double x, std::string_view text) const;

    Mannequin mannequin_;
    std::optional<TextPrompt> prompt_;
};

} // namespace ossuvel
