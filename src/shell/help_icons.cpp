#include "shell/help_icons.h"

#include <algorithm>
#include <string>

#include "engine/catalog.h"
#include "shell/fonts.h"
#include "shell/prelude.h"
#include "state/platform_flags.h"
#include "state/save_files.h"

namespace ossuvel {
namespace {

constexpr int life_frames = 360;
constexpr double reach = 150;
constexpr double side_by_side = 50; // from the icon's middle to each of two pictures
constexpr double picture_speed = 0.05;
constexpr double fade_in_per_second = 2;
constexpr double fade_out_per_second = 5;
constexpr double swell_per_second = 2;

constexpr Sprite key_cap = "s_help_button_empty"_sprite;
constexpr Sprite escape_cap = "s_help_button_esc"_sprite;
constexpr Sprite left_button = "s_help_button_mouseleft"_sprite;
constexpr Sprite right_button = "s_help_button_mouseright"_sprite;

// A finger's animation runs to its last frame and rests there before it starts over.
struct Tap {
    Sprite sprite;
    double last_frame;

    static constexpr double tap_frames_per_second = 6;
    static constexpr double rest_frames = 3;

    double frame_at(double seconds) const {
        return std::min(wrapped(seconds * tap_frames_per_second, beat()), last_frame);
    }
    double beat() const { return last_frame + rest_frames; } // in frames
    double beat_seconds() const { return beat() / tap_frames_per_second; }
};
constexpr Tap single_tap{"s_help_button_tap"_sprite, 6};
constexpr Tap double_tap{"s_help_button_tapx2"_sprite, 7};

const Tap& tap_of(const Hint& hint) {
    return hint.status == HelpInput::escape_or_right_click ? double_tap : single_tap;
}

} // namespace

// The key cap, Esc and mouse of one size, and where the letter lies on the cap.
struct HelpPictures {
    Sprite key, escape, left, right;
    Vec2 letter; // from the cap's point, when a mouse stands beside it
    double letter_size;
};

namespace {

constexpr HelpPictures full_size{key_cap, escape_cap, left_button, right_button, {2, 2}, 1};
constexpr HelpPictures small_size{"s_help_small_key"_sprite,
                                  "s_help_small_esc"_sprite,
                                  "s_help_small_mouseleft"_sprite,
                                  "s_help_small_mouseright"_sprite,
                                  {0, -7},
                                  0.7};

// The Reaper's thought stands this far above the icon's point, its trail of puffs ending on his hood. A
// phone's point is 80 pixels higher, at his face, and its short view leaves no room above the hood: the
// thought stands up to his right, past the scythe's blade, its trail ending at the blade's tip.
constexpr Vec2 thought_lift{0, -252};
constexpr Vec2 device_thought_lift{200, -172};
constexpr Sprite thought_cloud = "s_help_thought"_sprite;

// A small finger is the finger at three quarters of its size, as tall as the desktop's small mouse. In the
// thought it taps the cloud's face; beside a cabin's arrow it stands where the desktop's mouse does, clear of
// the arrow.
constexpr double small_finger_scale = 0.75;
constexpr Vec2 finger_in_thought{2, -9};

// The small pictures are pressed once a beat, briefly, and rest between: a row of them takes its turns as a
// slow wave, one press at a time.
constexpr double calm_beat_seconds = 2.5;
constexpr double press_seconds = 0.3;
// A small finger's tap runs through its frames within one turn of such a wave, and rests lifted between.
constexpr double calm_tap_seconds = 0.5;

// Where the thought stands for an icon at `point`: on a short view it comes down, to be seen whole.
Vec2 thought_at(Vec2 point) {
    constexpr double margin = 24;
    const Vec2 at = point + (platform_flags().isdevice ? device_thought_lift : thought_lift);
    const SpriteInfo* info = sprite_info(thought_cloud);
    if (!info) return at;
    return {at.x, std::max(at.y, camera().top + margin + (info->origin.y - info->mask.top) * art_scale)};
}

} // namespace

bool help_button_empty::calm() const {
    return hint_.look != HelpLook::loose;
}

void help_button_empty::on_create() {
    alpha = 0;
    depth = depths::pad_prompt;
    frame_speed = calm() ? 0 : picture_speed;
    start_timer(0, life_frames);
}

void help_button_empty::on_early_update() {
    visible = !shows_pad_prompts();
    age_ += dt();
    if (calm() && !vanishing_ && !platform_flags().isdevice)
        frame = wrapped(age_, calm_beat_seconds) < press_seconds ? 1 : 0;
    if (vanishing_) {
        frame_speed = 0;
        // A finger swells by room pixels; a key or a mouse by its own size.
        set_scale(scale.x + swell_per_second * dt() * (platform_flags().isdevice ? 1 : art_scale));
        if (ramp(alpha, 0, fade_out_per_second * dt())) destroy();
    } else if (ramp(alpha, 1, fade_in_per_second * dt())) {
        depth = depths::help_icon;
        if (answered()) dismiss();
    }
}

void help_button_empty::take_turn(int turn, int turns) {
    const double share = static_cast<double>(turn) / turns;
    // Later turns come later: the beat has gone on less far for them.
    if (calm()) return void(age_ -= share * calm_beat_seconds);
    age_ += share * tap_of(hint_).beat_seconds();
    frame += share * frame_count(hint_.status == HelpInput::key ? key_cap : left_button);
}

std::optional<Rect> help_button_empty::thought() const {
    if (hint_.look != HelpLook::thought || !visible || alpha <= 0) return std::nullopt;
    const SpriteInfo* info = sprite_info(thought_cloud);
    if (!info) return std::nullopt;
    const Vec2 at = thought_at(position);
    return Rect{at.x - (info->origin.x - info->mask.left) * art_scale,
                at.y - (info->origin.y - info->mask.top) * art_scale,
                at.x + (info->mask.right - info->origin.x) * art_scale,
                at.y + (info->mask.bottom - info->origin.y) * art_scale};
}

bool help_button_empty::answered() const {
    const bool escape = input().keys.pressed(Key::escape);
    const HelpReach where = hint_.destroy_type;
    switch (hint_.status) {
        case HelpInput::key: return pressed(hint_.status_button);
        case HelpInput::click: return where != HelpReach::nearby && clicked();
        case HelpInput::key_or_click: return pressed(hint_.status_button) || clicked();
        case HelpInput::escape_or_click: return escape || (where == HelpReach::column && clicked());
        case HelpInput::escape_or_right_click:
            return escape || (where != HelpReach::nearby && clicked()) ||
                   (where == HelpReach::anywhere && input().mouse.pressed(MouseButton::right));
    }
    return false;
}

bool help_button_empty::clicked() const {
    if (!pointer_pressed()) return false;
    const Vec2 off = input().pointer - position;
    switch (hint_.destroy_type) {
        case HelpReach::column: return std::abs(off.x) <= reach;
        case HelpReach::nearby: return std::abs(off.x) <= reach && std::abs(off.y) <= reach;
        case HelpReach::anywhere: break;
    }
    return true;
}

void help_button_empty::on_draw(Canvas& canvas) {
    if (platform_flags().isdevice) {
        if (hint_.look == HelpLook::thought) canvas.sprite(thought_cloud, thought_at(position), look());
        return draw_tap(canvas);
    }
    switch (hint_.look) {
        case HelpLook::loose: return draw_pictures(canvas, full_size, position);
        case HelpLook::small: return draw_pictures(canvas, small_size, position);
        case HelpLook::thought:
            canvas.sprite(thought_cloud, thought_at(position), look());
            return draw_pictures(canvas, small_size, thought_at(position));
    }
}

void help_button_empty::draw_pictures(Canvas& canvas, const HelpPictures& pictures, Vec2 at) const {
    const Vec2 left = at - Vec2{side_by_side, 0};
    const Vec2 right = at + Vec2{side_by_side, 0};
    switch (hint_.status) {
        case HelpInput::key: return draw_key(canvas, pictures, at);
        case HelpInput::click: return draw_picture(canvas, pictures.left, at);
        case HelpInput::key_or_click:
            draw_key(canvas, pictures, left);
            return draw_picture(canvas, pictures.left, right);
        case HelpInput::escape_or_click:
            draw_picture(canvas, pictures.escape, left);
            return draw_picture(canvas, pictures.left, right);
        case HelpInput::escape_or_right_click:
            draw_picture(canvas, pictures.escape, left);
            return draw_picture(canvas, pictures.right, right);
    }
}

// Each picture has a dark rim of an art pixel round it, so that it stands out from the busy scenery that it
// may lie on, a cabin's roof or a cage's bars.
void help_button_empty::draw_picture(Canvas& canvas, Sprite picture, Vec2 at) const {
    constexpr double rim_opacity = 0.6;
    Look rim = look();
    rim.tint = colors::black;
    rim.alpha = alpha * rim_opacity;
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}})
        canvas.sprite(picture, at + side * scale.x, rim);
    canvas.sprite(picture, at, look());
}

// The letter goes down with its cap: a lone key squashes it, one beside a mouse lets it sink.
void help_button_empty::draw_key(Canvas& canvas, const HelpPictures& pictures, Vec2 at) const {
    draw_picture(canvas, pictures.key, at);
    const int down = whole(frame) % frame_count(pictures.key);
    const bool alone = hint_.status == HelpInput::key;
    const double size = scale.x / art_scale * pictures.letter_size;
    const char letter = settings().button_key[hint_.status_button];
    canvas.text(std::string(1, letter), at + (alone ? Vec2{} : pictures.letter + Vec2{0, art_scale * down}),
                {.font = font_in_cell(letter, 32, 40),
                 .colors = colors::black,
                 .alpha = alpha,
                 .align = Align::centre,
                 .vertical_align = VerticalAlign::middle,
                 .scale = {size, size - (alone ? 0.1 * down : 0)}});
}

// A loose finger taps its point at full size. A small one taps in its turn of a slow wave, one tap a turn: in
// the Reaper's thought, or beside what it points at, as the desktop's mouse stands.
void help_button_empty::draw_tap(Canvas& canvas) const {
    const Tap& tap = tap_of(hint_);
    if (hint_.look == HelpLook::loose)
        return canvas.sprite(tap.sprite, position,
                             {.frame = tap.frame_at(age_), .scale = scale, .alpha = alpha});
    const double tap_speed = (tap.last_frame + 1) / calm_tap_seconds;
    const double frame_now = std::min(wrapped(age_, calm_beat_seconds) * tap_speed, tap.last_frame);
    const Vec2 at = hint_.look == HelpLook::thought
                        ? thought_at(position) + finger_in_thought * art_scale
                        : position + Vec2{hint_.status == HelpInput::click ? 0.0 : side_by_side, 0};
    canvas.sprite(tap.sprite, at, {.frame = frame_now, .scale = scale * small_finger_scale, .alpha = alpha});
}

help_button_empty& show_help(Vec2 at, Hint hint) {
    return create<help_button_empty>(at, hint);
}

void show_counted_help(const SaveKey<int>& occasions, int limit, Vec2 at, Hint hint) {
    if (load(occasions) < limit) show_help(at, hint);
    add(occasions);
}

void dismiss_help_icons() {
    for (help_button_empty& icon : each<help_button_empty>()) icon.dismiss();
}

} // namespace ossuvel
