/*
 * Plays the briefing that opens a stage: Death fades in over a paused, greyed stage, his pages are
 * read, and he fades out again. startlevel_death creates opt_dialog1 and holds the pause and the
 * grey bracket, while opt_dialog1 types the pages and calls leave() once they are read. From then
 * on startlevel_death carries on alone, and the end of its fade lifts bracket and pause together.
 */
#include "stage/desk/briefing.h"

#include "shell/grey_brackets.h"
#include "shell/help_icons.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "stage/desk/hint_cards.h"
#include "stage/layout.h"
#include "state/platform_flags.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr Vec2 puff_offset{20, 0};
constexpr Vec2 text_margin{48, 24};
constexpr double death_frame_speed = 0.2;
constexpr double rest_seconds = 0.5;
constexpr double prompt_seconds = 4;
constexpr int sunglasses_stage = 15;
constexpr Vec2 sunglasses_offset{32, -56};

// A row of tr_text_tutorial that joins one stage's briefing for as long as it is news.
struct Tutorial {
    int stage;
    int row;
    // Asked once, while the pages are gathered, so a save that changes later leaves the briefing
    // as it was.
    bool (*is_news)();
};

// The key is a template argument, so each instance is a plain function that fits the is_news
// pointer; a lambda capturing the key would not.
template <const SaveKey<Encounter>& Key>
bool unmet() {
    return load(Key) == Encounter::unmet;
}

// The tests differ on purpose of state: the row for stage 15 stays news until the encounter is
// mastered, while those using unmet drop out as soon as it has any other state.
constexpr Tutorial tutorials[]{
    {6, 2, [] { return !load(saves::firstcatast); }},
    {15, 4, [] { return load(saves::firstcrate) != Encounter::mastered; }},
    {22, 3, [] { return !load(saves::firstagent); }},
    {29, 5, unmet<saves::firsteventwar1>},
    {30, 6, unmet<saves::firsteventplag1>},
    {31, 7, unmet<saves::firsteventhung1>},
    {36, 9, unmet<saves::firstburo>},
    {43, 8, [] { return first_time(saves::firststealer); }},
};

std::vector<std::string> briefing_pages(int stage) {
    std::vector<std::string> pages;
    // Stages count from 1 and rows from 0, so stage 6 reads row 5 here and then gains tutorial row
    // 2 while firstcatast is unset. The result can be empty, which opt_dialog1::on_update() allows
    // for.
    if (tr_text_brief_death.row_length(stage - 1) > 0) pages = tr_text_brief_death.row(stage - 1);
    for (const Tutorial& tutorial : tutorials) {
        if (tutorial.stage == stage && tutorial.is_news())
            std::ranges::copy(tr_text_tutorial.row(tutorial.row), std::back_inserter(pages));
    }
    return pages;
}

void hint_at_paging() {
    const Vec2 corner{camera().right - 100, camera().bottom - 100};
    show_help(corner, {HelpInput::key_or_click, HelpReach::anywhere, Binding::action});
    scrCreateGamepadButton(corner, Pad::x, prompt_seconds);
}

void hint_at_options() {
    const Vec2 offset{0, platform_flags().isdevice ? -40.0 : 40.0};
    show_help(office::reaper + offset,
              {HelpInput::escape_or_right_click, HelpReach::anywhere, Binding::action, HelpLook::thought});
}

void hint_at_elevator(Vec2 elevator, Binding key, Pad button) {
    const Vec2 above = elevator - Vec2{0, 120};
    show_help(above, {HelpInput::key_or_click, HelpReach::column, key, HelpLook::small});
    // The pad's glyph stands where the key does, beside the top of the cabin's arrow and clear of it.
    constexpr Vec2 beside_the_arrow{-58, -6};
    if (gamepad_mode()) scrCreateGamepadButton(above + beside_the_arrow, button, prompt_seconds);
}

void hint_at_hatch() {
    const Vec2 hatch = office::plate + Vec2{20, platform_flags().isdevice ? 120.0 : 200.0};
    show_help(hatch, {HelpInput::key_or_click, HelpReach::nearby, Binding::down, HelpLook::small});
    if (gamepad_mode()) scrCreateGamepadButton(hatch - Vec2{0, 60}, Pad::down, prompt_seconds);
}

void hint_at_new_controls(int stage) {
    if (stage != 1 && stage != first_purgatory_stage) return;
    stage == 1 ? hint_at_options() : hint_at_hatch();
    hint_at_elevator(office::hell_elevator, Binding::left, Pad::left);
    hint_at_elevator(office::heaven_elevator, Binding::right, Pad::right);
}

} // namespace

Voice voice_of_death() {
    return {"sound_voice_death1"_sound, "sound_voice_death2"_sound, "sound_voice_death3"_sound,
            "sound_voice_death4"_sound};
}

void startlevel_death::on_create() {
    create<opt_dialog1>();
    // The member depth is not set until further down, hence the constant; leave() can count from
    // the member.
    fog_.puff<magicfog_death>(position + puff_offset).depth = depths::briefing - 1;
    // Bracket and pause are held until open_the_office(), the one place here that releases them.
    open_bracket(GreyBracket::briefing);
    frame_clock().gamepause = Pause::modal;
    sprite = "s_startlevel_death"_sprite;
    depth = depths::briefing;
    alpha = 0;
    hint_at_paging();
}

void startlevel_death::leave() {
    leaving_ = true;
    // The hints at paging go with the pages, the pad's glyph too, whichever way the last one was turned.
    dismiss_help_icons();
    destroy_all<help_gamepad_button>();
    fog_.puff<magicfog_death>(position + puff_offset).depth = depth - 1;
}

void startlevel_death::on_update() {
    if (count_down(rest_)) frame_speed = death_frame_speed;
    if (!leaving_) {
        fog_.fade_in(alpha);
    } else if (fog_.fade_out(alpha)) {
        open_the_office();
    }
}

void startlevel_death::open_the_office() {
    create<effect_screenwhite>();
    close_bracket(GreyBracket::briefing);
    frame_clock().gamepause = Pause::running;
    // These hints must come after leave(), which dismisses the help icons and pad glyphs on screen
    // and would take them along.
    hint_at_new_controls(current_stage());
    destroy();
}

void startlevel_death::on_animation_end() {
    animate(sprite, 0);
    // Half a second of stillness follows each pass of the animation; on_update() sets the frame
    // speed again when the rest has run out.
    rest_ = rest_seconds;
}

void startlevel_death::on_draw(Canvas& canvas) {
    draw_self(canvas);
    if (current_stage() == sunglasses_stage)
        canvas.sprite("s_glasses5"_sprite, position + sunglasses_offset, {.alpha = alpha});
    draw_hint_cards(canvas, current_stage(), alpha);
}

void opt_dialog1::on_create() {
    depth = depths::text;
    text_.set_pages(briefing_pages(current_stage()));
    voice_ = voice_of_death();
    voice_.begin();
}

void opt_dialog1::on_update() {
    if (text_.typing()) voice_.keep_talking();
    // A briefing without pages counts as read. Without the second test it could wait for a last
    // page that never comes, with the stage paused behind it.
    if (!text_.done() && !text_.pages().empty()) return;
    if (auto* death = first<startlevel_death>()) death->leave();
    destroy();
}

void opt_dialog1::on_draw(Canvas& canvas) {
    // Paging is handled while drawing. Once the stage has ended presses no longer turn pages,
    // though the text is still drawn.
    if (!stage_state().stage_end) {
        if (pressed(Pad::x)) destroy_all<help_gamepad_button>();
        text_.advance_on_press();
    }
    text_.set_grid(desk_talk_grid());
    text_.draw_on_shade(canvas, camera().top_left() + text_margin);
}

} // namespace ossuvel
