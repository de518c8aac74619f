/*
 * Checks how pad, mouse and keys work the shell's prompts, buttons, cursor and help icons. The
 * tests set the devices through input() or helpers such as pad() and key(), let frames pass, then
 * ask the controls what they made of it. A press can be taken only once, so the order of the
 * questions matters.
 */
#include "shell/button.h"
#include "shell/help_icons.h"
#include "shell/pad_prompts.h"
#include "shell/shell_test.h"
#include "state/input_state.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

class Controls : public ShellTest {
protected:
    Controls() { enter("apocalypseroom"_room); }
};

TEST_F(Controls, BothPadsMapByPositionAndAPressIsTakenOnce) {
    use_pad();
    // The same meaning sits on different buttons: `a` is face1 on the standard pad but face2 on
    // the generic one, whose face1 is `x`.
    const std::tuple<Gamepad&, PadButton, Pad> cases[] = {
        {input().standard_pad, PadButton::face1, Pad::a},
        {input().generic_pad, PadButton::face2, Pad::a},
        {input().generic_pad, PadButton::face1, Pad::x},
        {input().generic_pad, PadButton::down, Pad::down},
        {input().standard_pad, PadButton::right_trigger, Pad::right_shoulder},
    };
    for (const auto& [device, button, meaning] : cases) {
        // Never released, so after the second wait the button no longer counts as pressed but is
        // still held, as the check after the loop relies on.
        device.buttons.press(button);
        wait();
        EXPECT_TRUE(take(meaning));
        EXPECT_FALSE(take(meaning));
        wait();
        EXPECT_FALSE(pressed(meaning));
    }
    EXPECT_TRUE(held(Pad::right_shoulder));
}

TEST_F(Controls, GamepadModeFollowsThePlugOnceItIsAllowed) {
    input().standard_pad.connected = true;
    const Handle prompt = scrCreateGamepadButton({}, Pad::x, 4);
    const Handle title_prompt = scrCreateGamepadButton2({}, Pad::x);
    // The pad is plugged in but not yet allowed, so its press is not taken and only the title's
    // prompt shows.
    pad(PadButton::face1);
    EXPECT_FALSE(gamepad_mode() || take(Pad::a) || prompt->visible);
    EXPECT_TRUE(title_prompt->visible);

    input_state().egamepadOK = true;
    wait();
    EXPECT_TRUE(gamepad_mode() && prompt->visible && !window().cursor_visible);

    input().standard_pad.connected = false;
    wait();
    EXPECT_TRUE(!gamepad_mode() && window().cursor_visible && window().cursor);
    // Three of the 240 frames have gone, one in pad() and one in each wait(); the time spent
    // hidden counts too.
    EXPECT_EQ(lifetime(*prompt), 240 - 3);
}

TEST_F(Controls, ThePadsCursorTakesTheHighlightFromThePointerAndDoesNotWrap) {
    Button button({-50, -10, 50, 60}, grids::large);
    const Vec2 at{1000, 1000};
    button.set_selected(false);
    // The far corner of the button's box, 1000 + 50 and 1000 + 60, which still counts as inside.
    point_at({1050, 1060});
    EXPECT_TRUE(button.highlighted(at));
    input().mouse.tap(MouseButton::left);
    EXPECT_TRUE(button.take_press(at));
    // The button has used up the click, so nothing else can react to it.
    EXPECT_FALSE(pointer_pressed());

    use_pad();
    PadCursor cursor;
    cursor.add(*create("main_lava"_kind));
    Instance& last = *create("main_lava"_kind);
    cursor.add(last);
    // With two entries, up at index 0 stays at 0, and the second down stays at 1.
    for (const auto& [way, index] :
         {std::pair(PadButton::up, 0), {PadButton::down, 1}, {PadButton::down, 1}}) {
        pad(way);
        cursor.update();
        EXPECT_EQ(cursor.index(), index);
    }
    pad(PadButton::face1);
    // The pointer is on the button, but in gamepad mode only the selection counts. The refused
    // take_press() leaves the press for the one below.
    input().pointer = at;
    EXPECT_FALSE(button.highlighted(at) || button.take_press(at));
    button.set_selected(cursor.is_on(last));
    EXPECT_TRUE(button.highlighted(at) && button.take_press(at));
}

TEST_F(Controls, AHelpIconAnswersTheClicksWithinItsReach) {
    using enum HelpInput;
    using enum HelpReach;
    // The column reaches 150 to the side, not 151, even 400 away in height. Being in reach is not
    // enough: the hint's input must also answer to this click.
    const std::tuple<Hint, Vec2, bool> cases[] = {
        {{key_or_click, nearby}, {0, -200}, false},          {{key_or_click, nearby}, {100, -100}, true},
        {{HelpInput::click, column}, {150, 400}, true},      {{HelpInput::click, column}, {151, 0}, false},
        {{HelpInput::click, nearby}, {0, 0}, false},         {{escape_or_click, anywhere}, {0, 0}, false},
        {{escape_or_right_click, anywhere}, {500, 0}, true}, {{HelpInput::key, anywhere}, {0, 0}, false},
    };
    for (const auto& [hint, offset, dismissed] : cases) {
        const help_button_empty& icon = show_help({1000, 1000}, hint);
        wait(30);
        // Qualified because `using enum HelpInput` brings in an enumerator named click, which
        // hides the fixture's method.
        ShellTest::click(icon.position + offset);
        EXPECT_EQ(icon.vanishing(), dismissed) << number_of(hint.status) << number_of(hint.destroy_type);
    }
}

TEST_F(Controls, AHelpIconIgnoresItsKeyWhileFadingInAndGoesByItself) {
    const Hint hint{.status = HelpInput::key, .status_button = Binding::left};
    const help_button_empty& icon = show_help({}, hint);
    key('a');
    EXPECT_FALSE(icon.vanishing());
    wait(30);
    key('a');
    EXPECT_TRUE(icon.vanishing());
    EXPECT_EQ(lifetime(show_help({}, hint)), 360 + 12);

    // Five occasions with a limit of 3 show three icons, but the saved counter still goes up to 5.
    for (int occasion = 0; occasion < 5; ++occasion) show_counted_help(saves::eventwar1_button, 3, {}, hint);
    EXPECT_EQ(count<help_button_empty>(), 3);
    EXPECT_EQ(load(saves::eventwar1_button), 5);
}

} // namespace
} // namespace ossuvel
