/*
 * Plays the Reaper's poses and picks the next one by his mood. Each update sets the pace, may
 * start an idle pose and holds the misery poses in their loops; a pose that runs to its end goes
 * through on_animation_end(), which chooses what follows. The mood comes from set_reaper_mood() or
 * from the rats, which overrule it. Drawing puts him and his legs between two layers of the desk.
 */
#include "stage/desk/reaper.h"

#include "clients/bubbles.h"
#include "shell/help_icons.h"
#include "shell/options_access.h"
#include "shell/prelude.h"
#include "stage/desk/desk_look.h"
#include "stage/desk/table.h"
#include "state/fate_cards.h"
#include "state/onstage.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

namespace pose = reaper_pose;

constexpr double slow_pace = 0.1;
constexpr double usual_pace = 0.2;
constexpr double quick_pace = 0.3;

constexpr std::array idle_poses{pose::wink, pose::blink, pose::sing, pose::lookaround};
constexpr std::array slow_poses{pose::sing, pose::lookaround, pose::panic1};

// A pose that, after a lost stage, jumps from `last` back to `first` and so never ends.
struct MiseryLoop {
    Sprite pose;
    int first;
    int last;
};
// Frames 0 to 5 lead in once; from then on reaching frame 10 jumps back to 6.
constexpr MiseryLoop shivering{pose::panic2, 6, 10};
constexpr MiseryLoop sobbing{pose::cry1, 5, 11};
constexpr std::array misery_loops{shivering, sobbing, MiseryLoop{pose::panic1, 4, 8}};

// On these days the desk has no opening for his legs.
constexpr std::array closed_desk_stages{7, 14, 21, 35};

constexpr double glasses_drop_height = 100;
constexpr double glasses_drop_speed = 5;
constexpr double glasses_fade_rate = 4;

template <class Range, class T>
bool is_among(const Range& range, const T& value) {
    return std::ranges::find(range, value) != range.end();
}

// Sobbing starts at the usual pace and slows down at frame 5, where its loop begins. The 6 frames
// from 5 to 11 at 0.1 a sixtieth then take one second.
double pace_of(Sprite shown, double frame) {
    if (shown == pose::nice_cont) return quick_pace;
    const bool sobs = shown == sobbing.pose && reached(frame, sobbing.first);
    return sobs || is_among(slow_poses, shown) ? slow_pace : usual_pace;
}

Rect pause_corner() {
    return Rect::sized({camera().right - 94, camera().top + 15}, {64, 64});
}

bool options_allowed() {
    return current_room() == "playroom"_room && !stage_state().stage_end && !frame_clock().paused();
}

} // namespace

void hero_reaper::on_create() {
    take_pose(pose::base);
    mask = pose::base;
    depth = depths::reaper;
    // The theme is read once, so a later change of theme does not reach this desk sprite.
    table_sprite_ = desk_look(current_desk_theme()).desk;
    anima_timer_ = roll_fidget_pause();
}

void hero_reaper::on_press_anywhere() {
    if (pause_corner().contains(input().pointer) && options_allowed()) open_options();
}

bool hero_reaper::asked_for_options() const {
    return back_key_pressed() || (input().mouse.held(MouseButton::right) && under_pointer());
}

void hero_reaper::on_update() {
    // If the options do not open, the rest of the update still runs.
    if (asked_for_options() && options_allowed() && open_options()) return;
    keep_words_off_the_thought();
    keep_pace();
    fidget();
    // Only the base pose is cut short by fright; any other plays out first and on_animation_end()
    // then turns to panic.
    if (sprite == pose::base && frightened_by_rats()) take_pose(pose::panic2);
    repeat_misery();
    watch_for_rats();
    if (status == ReaperMood::roundbad) {
        legs_.keep_still();
    } else {
        legs_.update();
    }
}

bool hero_reaper::frightened_by_rats() const {
    return status == ReaperMood::rats && !fate_cards().spider.on_reaper;
}

void hero_reaper::take_pose(Sprite pose) {
    sprite = pose;
    frame = 0;
}

// The base pose has no pace of its own: it keeps that of the pose before it.
void hero_reaper::keep_pace() {
    // A held pose is let go when another sprite is taken or when the same one starts again from
    // frame 0.
    if (sprite != held_pose_ || whole(frame) == 0) held_pose_ = {};
    if (sprite != pose::base) pace_ = pace_of(sprite, frame);
    frame_speed = held_pose_ ? 0 : pace_ * sixtieths();
}

// A timer that runs out during another pose is not rolled again until the base pose is back, so no
// idle pose interrupts an action.
void hero_reaper::fidget() {
    if (!count_down(anima_timer_) || sprite != pose::base) return;
    anima_timer_ = roll_fidget_pause();
    take_pose(rng().pick(idle_poses));
}

// A lost stage loops all three misery poses, rats only the shivering. Jumping back before the last
// frame keeps on_animation_end() from running; once the mood changes the jumps stop, and the pose
// plays out and ends as usual.
void hero_reaper::repeat_misery() {
    const bool shivers = status == ReaperMood::rats && sprite == shivering.pose;
    if (status != ReaperMood::roundbad && !shivers) return;
    for (const MiseryLoop& loop : misery_loops) {
        if (sprite == loop.pose && reached(frame, loop.last)) frame = loop.first;
    }
}

// Rats replace whatever mood was set. When they are gone only the rats mood is cleared, so a mood
// set for the end of a round is not wiped in each frame.
void hero_reaper::watch_for_rats() {
    if (ossuvel::exists("hero_eventplag"_kind)) {
        status = ReaperMood::rats;
    } else if (status == ReaperMood::rats) {
        status = ReaperMood::normal;
    }
}

// What the client at the desk says moves off the thought in which the Reaper shows how to reach the options.
void hero_reaper::keep_words_off_the_thought() const {
    for (const help_button_empty& hint : each<help_button_empty>()) {
        if (const std::optional<Rect> thought = hint.thought())
            for (hero_dialog1& words : each<hero_dialog1>()) words.keep_off({*thought});
    }
}

// The order matters: fright goes before joy, and joy before the poses that stay on their last
// frame. After a won stage, each ending pose except the rest leads to nice_cont, which thus
// repeats itself.
void hero_reaper::on_animation_end() {
    if (frightened_by_rats()) return take_pose(pose::panic2);
    if (status == ReaperMood::roundgood)
        return sprite == pose::rest ? lean_back() : take_pose(pose::nice_cont);
    if (sprite == pose::injured1 || sprite == pose::arrested) return hold_last_frame();
    if (sprite == pose::spider701a && fate_cards().spider.on_reaper) {
        frame = frame_count(sprite) - 1; // ends again in a moment, to see whether the spider has gone
        return;
    }
    take_pose(pose::base);
}

// The frame alone would run out again at once; `held_pose_` makes keep_pace() set the speed to 0.
void hero_reaper::hold_last_frame() {
    held_pose_ = sprite;
    frame = frame_count(sprite) - 1;
}

// Glasses come half of the time and not while the bus is on stage. Holding the last frame also
// keeps the pose from ending again and rolling for a second pair.
void hero_reaper::lean_back() {
    if (rng().one_in(2) && !onstage().onstage_autobus)
        create<hero_reaper_rest_glasses>(position).depth = depth - 1;
    hold_last_frame();
}

// The order of the calls makes the layers: back of the desk, Reaper, legs, front of the desk. With
// the bus on stage only the desk is drawn, and without a desk only the Reaper.
void hero_reaper::on_draw(Canvas& canvas) {
    const Instance* desk = first(hero_table::id);
    if (desk) canvas.sprite(table_sprite_, desk->position, {.frame = desk_layer::behind_reaper});
    if (!onstage().onstage_autobus) {
        draw_self(canvas);
        if (desk && !is_among(closed_desk_stages, current_stage())) legs_.draw(canvas, desk->position, alpha);
    }
    if (desk) canvas.sprite(table_sprite_, desk->position, {.frame = desk_layer::before_reaper});
}

// `start` keeps the place of creation, so raising `position` by 100 pixels leaves on_update() a
// target to drop to, 20 steps of 5 pixels away.
void hero_reaper_rest_glasses::on_create() {
    sprite = "s_hero_reaper_rest_glasses"_sprite;
    alpha = 0;
    position.y -= glasses_drop_height;
}

void hero_reaper_rest_glasses::on_update() {
    ramp(alpha, 1, glasses_fade_rate * dt());
    ramp(position.y, start.y, glasses_drop_speed);
}

void set_reaper_mood(ReaperMood mood) {
    if (auto* reaper = first<hero_reaper>()) reaper->status = mood;
}

std::optional<double> reaper_pose_frame(Sprite pose) {
    const Instance* reaper = first(hero_reaper::id);
    if (!reaper || reaper->sprite != pose) return std::nullopt;
    return reaper->frame;
}

} // namespace ossuvel
