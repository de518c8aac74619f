/*
 * Turns the stage into an arena when the player presses the yak slayer, and back again when the
 * fight is over. A countdown opens the fight, a timer that restarts itself sends the yaks, and
 * on_update() takes the blows and watches the count for victory. Winning, losing and the end of
 * the stage all go through break_off(), which undoes what begin_fight() changed on the stage. The
 * herder who comes before her leaves a saved verdict, which decides where she belongs if she wins.
 */
#include "uniques/yak_fight.h"

#include <fmt/core.h>

#include "clients/bubbles.h"
#include "shell/fonts.h"
#include "shell/help_icons.h"
#include "shell/music.h"
#include "shell/pad_prompts.h"
#include "shell/screen_effects.h"
#include "uniques/prelude.h"
#include "uniques/yaks.h"

namespace ossuvel {
namespace {

constexpr int trampled_row = 1205;
constexpr int victory_row = 1206;

constexpr double arena_x = 1000;
constexpr double strike_seconds = 0.2;
constexpr int strike_poses = 3;
constexpr int spawn_timer = 0;
constexpr int frames_to_first_yak = 50;

// Counts the fight in, a second a step.
class hero_uniq9_timer321 : public Instance {
public:
    static constexpr Kind id = "hero_uniq9_timer321"_kind;

    explicit hero_uniq9_timer321(YakSlayer& slayer) : slayer_(slayer) {}

private:
    void on_create() override {
        depth = depths::text;
        call_out();
    }

    void on_update() override {
        if (!count_down(seconds_)) return;
        // Calls 3, 2, 1 and then the gong at 0, a second each, so the yaks are let loose four
        // seconds after the start.
        if (number_-- > 0) return call_out();
        // The handle is tested because she may be gone before the count is done.
        if (slayer_) slayer_->let_the_yaks_come();
        destroy();
    }

    void call_out() {
        const bool go = number_ == 0;
        seconds_ = 1;
        caption_.set(go ? styled(TextStyle::fiery, "!!!")
                        : styled(TextStyle::white_wave, std::to_string(number_)));
        scrSoundPlay(go ? "sound_uniq9_gong"_sound : "sound_uniq9_count"_sound);
    }

    void on_draw(Canvas& canvas) override { caption_.draw(canvas, position); }

    Handle<YakSlayer> slayer_;
    Caption caption_{grids::huge.centred().wrapped_at(20)};
    int number_ = 3;
    double seconds_ = 0;
};

// From far off to her left or right, up to 60 degrees above or below.
Vec2 pick_yak_offset() {
    const double side = rng().pick({0, 180});
    const double bearing = side + rng().real(-60, 60);
    const double x = polar(rng().real(600, 1000), bearing).x;
    return {x, polar(rng().real(600, 1000), bearing).y};
}

void herder_sent(Destination door) {
    // win() reads this back to learn which door is right for her.
    store(saves::uniq_sent_to(story::herder), door);
    queue_sequel("hero_uniq9"_kind);
}

Epilogue epilogue() {
    // Must match the key that win() books. Any other, such as the one from lose(), gives the
    // trampled row.
    const bool won = onstage().onstage_unique_lastscreen == "uniq9";
    return {{{"s_hero_uniq9_after"_sprite, rng().integer(3)}},
            tr_text_herospeech(won ? victory_row : trampled_row)};
}

constexpr ClientRow rows[] = {
    {"hero_uniq8", story_client, behaving_as<StoryClient, herder_sent>},
    {"hero_uniq9", story_killer.woman(), behaving_as<YakSlayer>},
};

} // namespace

// Offered in the waiting phase alone, so the invitation ends as soon as the fight begins.
std::optional<PressZone> YakSlayer::trick() const {
    return phase_ == Phase::waiting ? std::optional(PressZone{body_box, Pad::a}) : std::nullopt;
}

void YakSlayer::on_update() {
    // Comes first, so that a stage that has ended can no longer lead to a blow or a victory in the
    // same frame.
    if (in_fight() && stage_state().stage_end) break_off();
    if (trick_played()) begin_fight();
    // A blow has to run its 0.2 seconds before the next, so holding to a faster rhythm gains
    // nothing. Presses during the countdown do not strike either.
    if (phase_ == Phase::fighting && !striking()) {
        if (take(Pad::a) || pointer_pressed() || pressed(Binding::action)) strike();
    }
    recover();
    if (in_fight() && yak_counter_ >= herd_size) win();
    come_and_go();
}

void YakSlayer::begin_fight() {
    StageState& stage = stage_state();
    // Keeps the mode that was in force, for break_off() to put back.
    old_mod_catast_ = std::exchange(stage.mode_catastrofa, CatastropheMode::running);
    stage.stagetimerK = 0;
    frame_clock().gamepause = Pause::modal;
    onstage().onstage_nohit = false;
    scrMusicPlay(MusicMode::rush);
    create<effect_screenwhite>();

    phase_ = Phase::countdown;
    start.x = position.x = arena_x;
    destroy_all(opt_dialog_parent);
    create<hero_uniq9_timer321>({arena_x, camera().top + 150}, *this);
    show_help(position + Vec2{0, 100}, {.status = HelpInput::key_or_click});
}

// Called by the countdown when it is spent, and the first yak follows 50 frames later.
void YakSlayer::let_the_yaks_come() {
    phase_ = Phase::fighting;
    start_timer(spawn_timer, frames_to_first_yak);
}

void YakSlayer::on_timer(int /*timer*/) {
    send_yak_at(*this, position + pick_yak_offset());
    // Each yak arranges for the next, 30 to 59 frames on, until break_off() stops the timer.
    start_timer(spawn_timer, rng().integer(30, 59));
}

void YakSlayer::strike() {
    hit_timer_ = strike_seconds;
    frame = rng().integer(1, strike_poses);
    // The sign and the size are drawn in two statements, which fixes the order of the draws;
    // within one product the language leaves it open. The tilt comes to 2 to 7 degrees either way.
    angle = rng().sign();
    angle *= rng().integer(2, 7);
    scrSoundPlay(
        rng().pick({"sound_uniq9_swing1"_sound, "sound_uniq9_swing2"_sound, "sound_uniq9_swing3"_sound}));
}

void YakSlayer::recover() {
    // Pose 0 is rest, so the swing's pose goes when its time is up. The tilt eases back by 0.5 a
    // frame, 14 frames from the full 7.
    if (count_down(hit_timer_)) frame = 0;
    if (in_fight()) ramp(angle, 0, 0.5);
}

void YakSlayer::win() {
    onstage().onstage_war() += 25;
    onstage().onstage_death() += 25;
    onstage().onstage_b2skulls += 10;
    store(saves::uniq_done(story::yak_slayer), Ending::good);
    post(Achievement::questuniq9);
    owe_epilogue("uniq9");

    p_fail_text.clear();
    // Must precede the verdict, which is pressed with this value. With nothing saved from the
    // herder, she keeps the destination she came with.
    p_where = load(saves::uniq_sent_to(story::herder)).value_or(p_where);
    resume_stage_with(p_where);
}

void YakSlayer::lose() {
    owe_epilogue("uniq9.fail");
    resume_stage_with(Destination::hell);
}

// Leaves the pause and the music alone, which are the banner's if the stage has ended.
void YakSlayer::break_off() {
    // The phase changes first, and the timer and the countdown go with the yaks, so nothing is
    // left that could send another or start the fight anew.
    phase_ = Phase::over;
    stop_timer(spawn_timer);
    destroy_all(yak_kind);
    destroy_all<hero_uniq9_timer321>();
    stage_state().stagetimerK = 1;
    stage_state().mode_catastrofa = old_mod_catast_;
}

void YakSlayer::resume_stage_with(Destination verdict) {
    // The arena is cleared before the pause is lifted, and the verdict is pressed last, on a stage
    // that runs again.
    break_off();
    frame_clock().gamepause = Pause::running;
    scrMusicPlay(MusicMode::back_to_stage);
    create<effect_screenwhite>();
    press_verdict_for_player(verdict);
}

void YakSlayer::on_draw(Canvas& canvas) {
    // Drawn before she is, so the white veil covers the stage behind her and not her.
    if (in_fight()) draw_arena(canvas);
    StoryClient::on_draw(canvas);
    if (phase_ == Phase::countdown) draw_pad_prompt(canvas, Pad::a, position + Vec2{0, 160});
}

void YakSlayer::draw_arena(Canvas& canvas) const {
    fill_screen(canvas, colors::white, 0.6);
    // Padded to two digits, so 7 shows as 07.
    draw_shadowed(canvas, fmt::format("{:02}", yak_counter_), position + Vec2{0, 300},
                  {.font = figure_font(64), .colors = colors::white, .align = Align::centre});
}

void register_yak_fight(Registry& registry) {
    add_clients(registry, rows);
    registry.add<hero_uniq9_timer321>();
    register_yaks(registry);
    add_after_scene(registry, "hero_uniq9_after"_kind, epilogue);
}

} // namespace ossuvel
