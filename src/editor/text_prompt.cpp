/*
 * Edits one line of text from each frame's key presses and typed characters, and draws it over the
 * dimmed screen. The owner calls update() once a frame and drops the prompt when the state is no
 * longer open; the answer can be read until then.
 */
#include "editor/text_prompt.h"

#include <algorithm>

#include "shell/fonts.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"

namespace ossuvel {
namespace {

constexpr std::size_t shown_characters = 40; // the last ones, of a longer answer

// Printable ASCII, less the two characters that would end or escape a quoted value.
bool can_be_typed(char character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

} // namespace

TextPrompt::State TextPrompt::update() {
    // Tested first, so Esc wins over Enter in the same frame and that frame's typing is ignored.
    if (input().keys.pressed(Key::escape)) return State::cancelled;
    if (input().keys.pressed(Key::backspace) && !answer_.empty()) answer_.pop_back();
    std::ranges::copy_if(input().typed, std::back_inserter(answer_), can_be_typed);
    // Enter is tested after the typing is taken in, so characters typed in the same frame belong
    // to the accepted answer.
    return input().keys.pressed(Key::enter) ? State::accepted : State::open;
}

void TextPrompt::draw(Canvas& canvas) const {
    const Vec2 centre = camera().centre();
    const Rect panel = Rect::around(centre, {540, 110});
    const Rect field = Rect::around(centre + Vec2{0, 40}, {508, 28});
    fill_screen(canvas, colors::black, 0.7);
    canvas.rectangle(panel.grown(4), Color{242, 195, 60});
    canvas.rectangle(panel, Color{37, 54, 107});
    canvas.rectangle(field, colors::black);

    TextLook look{.font = scrDrawSetFont(24), .vertical_align = VerticalAlign::middle};
    // Keeps the end being typed in sight: of 45 characters the first 5 are cut, and an answer of
    // up to 40 is shown whole.
    const std::string tail = answer_.substr(answer_.size() - std::min(answer_.size(), shown_characters));
    canvas.text(tail + (clock_sine(150) > 0 ? "_" : ""), {field.left + 12, field.centre().y}, look);
    look.align = Align::centre;
    canvas.text(message_, centre - Vec2{0, 44}, look);
}

} // namespace ossuvel
