/*
 * Lets the user dress a body by clicking rows and writes the choices to the body's sign table.
 * Each frame the pointer is tested against row rectangles, and drawing uses the same rectangles,
 * so what is lit is what a click hits. Clicks on sign rows change only the mannequin until a
 * variant is appended, while flag rows and accepted phrases are written at once. An open prompt
 * takes over the updates until it is accepted or cancelled.
 */
#include "editor/constructor.h"

#include <fmt/core.h>

#include "clients/sign_tables.h"
#include "editor/table_writer.h"
#include "shell/fonts.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"

namespace ossuvel {
namespace {

constexpr double row_height = 50;
constexpr Vec2 hero_half_size{100, 256};
constexpr Color background{56, 44, 80};

// The label column, right of the body: the family, the body's number, then a row for each sign.
constexpr int family_row = 0;
constexpr int body_row = 1;

struct SignRow {
    int row;
    std::string_view key;
    std::string_view label;
};

constexpr SignRow sign_rows[] = {
    {2, "glasses", "Очки: "},  {3, "bodyblood", "Кровь тело: "}, {4, "horn", "Рога: "},
    {5, "food", "Еда: "},      {6, "booze", "Бухло: "},          {7, "knife", "Ножи: "},
    {8, "gun", "Огнестрел: "}, {9, "neutral", "Нейтрал: "},      {10, "wealth", "Богатство: "},
    {11, "mask", "Маска: "},   {12, "inhead", "В башке: "},      {13, "hat", "Шляпа: "},
    {14, "crown", "Корона: "}, {15, "krest", "Библия: "},        {16, "badkrest", "Сатана: "},
};

// The hero column, below the body: the phrases, then the keys that are only set or cleared.
constexpr int phrases_row = 0;

// A row that names no values of its own writes the whole list when set and an empty value when
// cleared. The eyes below write 1 or 0 instead.
struct FlagRow : SignRow {
    std::string_view set = "001,002,003,004,005,";
    std::string_view cleared = "";
};

constexpr FlagRow flag_rows[] = {
    {{1, eyes_key, "Глаза: "}, "1", "0"},
    {{2, "floorblood", "Кровь пол: "}},
    {{3, "sluts", "Шлюхи: "}},
    {{4, "bullets", "Дырки: "}},
};

// Less its lower edge, which is the next row's.
bool points_at(const Rect& row) {
    // Rows touch, so a pointer exactly on the shared edge must count for one of them only.
    // Otherwise one click would change two signs.
    return row.contains(input().pointer) && input().pointer.y < row.bottom;
}

} // namespace

void opt_constructor::on_create() {
    scrScreenConfig();
    window().cursor = "s_cursor"_sprite;
    window().cursor_visible = true;
    // Starts with variant 1 of each sign in the label column; the flags start cleared.
    for (const SignRow& sign : sign_rows) mannequin_.wear(sign.key, 1);
}

void opt_constructor::on_update() {
    // Returning here keeps a click or a typed Z from also changing the rows behind the prompt.
    if (prompt_) return run_prompt();
    const Buttons<MouseButton>& mouse = input().mouse;
    if (mouse.pressed(MouseButton::left) || mouse.pressed(MouseButton::right)) {
        // Both columns see the same press. In the hero column the button chooses between set and
        // clear, in the label column between a step up and a step down.
        press_hero_column(pointer_pressed());
        press_labels(pointer_pressed() ? 1 : -1);
    }
    if (mouse.pressed(MouseButton::middle) || input().keys.pressed(key_of('Z'))) append_pointed_variant();
}

Rect opt_constructor::label_row(int row) const {
    // Row 2 of a body standing at y = 900 runs from 900 - 325 + 100 = 675 to 725, where row 3
    // begins.
    const double top = position.y - 325 + row * row_height;
    return {camera().centre().x, top, camera().right, top + row_height};
}

Rect opt_constructor::hero_row(int row) const {
    // Takes a centre and half sizes, so half the row height makes neighbours touch: row 1 is
    // centred 350 below the body and spans 325 to 375.
    return Rect::around(position + Vec2{0, 300 + row * row_height}, {hero_half_size.x, row_height / 2});
}

void opt_constructor::press_labels(int by) {
    if (points_at(label_row(family_row))) mannequin_.step_family(by);
    if (points_at(label_row(body_row))) mannequin_.step_body(by);
    for (const SignRow& sign : sign_rows)
        if (points_at(label_row(sign.row))) mannequin_.step_variant(sign.key, by);
}

void opt_constructor::press_hero_column(bool set) {
    // Undressing changes only the mannequin and leaves the table as it is. A right click on the
    // body or on the phrases does nothing.
    if (set && points_at(Rect::around(position, hero_half_size))) mannequin_.undress();
    if (set && points_at(hero_row(phrases_row)))
        prompt_.emplace("Введи фразы героев типа '0001,0002,'", "0000,");
    for (const FlagRow& flag : flag_rows) {
        if (!points_at(hero_row(flag.row))) continue;
        // The bool becomes variant 1 or 0, which is all a flag needs to be shown or hidden. This
        // happens even if there is no body to write for.
        mannequin_.wear(flag.key, set);
        write(flag.key, set ? flag.set : flag.cleared);
    }
}

void opt_constructor::append_pointed_variant() const {
    for (const SignRow& sign : sign_rows) {
        const int variant = mannequin_.variant(sign.key);
        // Variant 0 means the sign is not worn, so there is nothing to append. Without a body
        // there is no section name to file it under.
        if (points_at(label_row(sign.row)) && variant > 0 && mannequin_.body())
            table_writer().append_variant(mannequin_.file(), mannequin_.body().name(), sign.key, variant);
    }
}

void opt_constructor::run_prompt() {
    const TextPrompt::State state = prompt_->update();
    // The answer lives inside the prompt, so it has to be written before the reset below destroys
    // it.
    if (state == TextPrompt::State::accepted) write(monolog_key, prompt_->answer());
    if (state != TextPrompt::State::open) prompt_.reset();
}

void opt_constructor::write(std::string_view key, std::string_view value) const {
    // Does nothing when the family has no body of the current number, since the section is named
    // after the body's sprite.
    if (const Sprite body = mannequin_.body()) table_writer().set(mannequin_.file(), body.name(), key, value);
}

void opt_constructor::on_draw(Canvas& canvas) {
    const double label_x = position.x + 400;
    const auto text_of = [&](const SignRow& sign) {
        return fmt::format("{}{}", sign.label, mannequin_.variant(sign.key));
    };

    fill_screen(canvas, background, 1);
    draw_row(canvas, label_row(family_row), label_x, mannequin_.family());
    draw_row(canvas, label_row(body_row), label_x,
             fmt::format("Номер спрайта: {}", mannequin_.body_number()));
    for (const SignRow& sign : sign_rows) draw_row(canvas, label_row(sign.row), label_x, text_of(sign));
    draw_row(canvas, hero_row(phrases_row), position.x, "[Фразы]");
    for (const FlagRow& flag : flag_rows) draw_row(canvas, hero_row(flag.row), position.x, text_of(flag));
    mannequin_.draw(canvas, position);
    // Drawn last, so that the prompt's dimming covers the rows and the body.
    if (prompt_) prompt_->draw(canvas);
}

void opt_constructor::draw_row(Canvas& canvas, const Rect& box, double x, std::string_view text) const {
    // Rows do not light up while the prompt is open, because they do not answer clicks then.
    canvas.rectangle(box.grown(-2), colors::black, !prompt_ && points_at(box) ? 0.6 : 0.25);
    canvas.text(
        text, {x, box.centre().y},
        {.font = scrDrawSetFont(24), .align = Align::centre, .vertical_align = VerticalAlign::middle});
}

} // namespace ossuvel
