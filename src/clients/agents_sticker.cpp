#include "clients/agents_sticker.h"

#include "clients/hero_parent.h"
#include "clients/sign_drawing.h"
#include "clients/spy_agents.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "state/platform_flags.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr Sprite sheet = "s_agents_sticker"_sprite; // its origin is its bottom-right corner
constexpr double full_lift = 350;
// The sheet is taller than the lift, so that it may hold the tallest figure clear of the door's name: it
// slides this far while the lift runs its course, and shows no more of itself when down than a sheet as high
// as the lift would.
constexpr double sheet_travel = 446;
constexpr double desktop_depth = -300;
constexpr double phone_depth = -990;
constexpr double lifted_depth = depths::popup - 10;
constexpr double in_front_from = 100; // of lift: four frames, in which the pop-ups have faded

// From the camera's corner.
constexpr Rect tab{-400, -100, 0, 0};
constexpr Rect open_note{-400, -400, 0, 0};
constexpr Vec2 second_sheet{-30, 380 + sheet_travel - full_lift};
constexpr Vec2 third_sheet{-60, 400 + sheet_travel - full_lift};
constexpr Vec2 prompt_place{-80, -160};

using agents_sheet::door_place;
using agents_sheet::silhouette_place;

constexpr int door_row = 39;
constexpr PerDestination<int> door_field{1, 0, 2};

bool any_mouse_button_held() {
    const auto& mouse = input().mouse;
    return mouse.held(MouseButton::left) || mouse.held(MouseButton::right) || mouse.held(MouseButton::middle);
}

} // namespace

void agents_sticker::on_create() {
    position = {camera().right, camera().bottom};
    depth = platform_flags().isdevice ? phone_depth : desktop_depth;
    name_next_door();
}

void agents_sticker::tear_off() {
    // It spins off behind the banners that the verdict has just put up.
    create<agents_sticker_dead>(sheet_corner()).depth = desktop_depth - 1;
    name_next_door();
}

void agents_sticker::name_next_door() {
    if (const hero_parent* agent = next_agent())
        door_.set(tr_text_common(door_row, door_field[agent->p_where]));
}

void agents_sticker::on_update() {
    // The corner moves when the player changes between window and full screen.
    position = {camera().right, camera().bottom};
    const bool paused = frame_clock().paused();
    if (paused) open_ = false;
    slide();
    // Lifted, the sheet stands in front of the pop-ups, which make way for it while it starts to rise.
    depth = platform_flags().isdevice ? phone_depth : in_front_of_popups() ? lifted_depth : desktop_depth;
    if (paused) return;
    if (fully_down() && asked_to_open() && !ossuvel::exists("hero_burocrat"_kind)) open_ = true;
    if (asked_to_close()) open_ = false;
}

void agents_sticker::slide() {
    constexpr double least_rise = 10;
    constexpr double fall = 25;
    if (open_) {
        ramp(lift_, full_lift, std::max(least_rise, (full_lift - lift_) / 10));
    } else {
        ramp(lift_, 0, fall);
    }
}

bool agents_sticker::asked_to_open() const {
    const bool on_tab = tab.contains(input().pointer - position);
    if (platform_flags().isdevice) return on_tab && input().mouse.held(MouseButton::left);
    return gamepad_mode() ? held(Pad::right_shoulder) : on_tab;
}

bool agents_sticker::asked_to_close() const {
    const bool off_note = !open_note.contains(input().pointer - position);
    if (platform_flags().isdevice) return off_note || !input().mouse.held(MouseButton::left);
    if (gamepad_mode()) return !held(Pad::right_shoulder);
    return off_note || input().keys.any_pressed() || any_mouse_button_held();
}

std::optional<Rect> agents_sticker::lifted_area() const {
    if ((fully_down() && !open_) || !next_agent()) return std::nullopt;
    const Vec2 size = sprite_size(sheet) * art_scale; // lifted all the way, its corner is the camera's
    return Rect{position.x - size.x, position.y - size.y, position.x, position.y};
}

bool agents_sticker::in_front_of_popups() const {
    return platform_flags().isdevice || lift_ >= in_front_from;
}

Vec2 agents_sticker::sheet_corner() const {
    return position + Vec2{0, (full_lift - lift_) * sheet_travel / full_lift};
}

void agents_sticker::on_draw(Canvas& canvas) {
    const hero_parent* agent = next_agent();
    if (!agent || ossuvel::exists("startlevel_death"_kind)) return;
    draw_pile(canvas);
    draw_top_sheet(canvas, *agent);
    if (!open_ && fully_down()) draw_pad_prompt(canvas, Pad::right_shoulder, position + prompt_place);
}

void agents_sticker::draw_pile(Canvas& canvas) const {
    const auto waiting = std::ranges::count_if(stage_state().target_spyagent, &Handle<hero_parent>::get);
    if (waiting >= 3) canvas.sprite(sheet, position + third_sheet);
    if (waiting >= 2) canvas.sprite(sheet, position + second_sheet);
}

void agents_sticker::draw_top_sheet(Canvas& canvas, const hero_parent& agent) {
    constexpr Look in_black{.tint = colors::black};
    const Vec2 corner = sheet_corner();
    canvas.sprite(sheet, corner);
    canvas.sprite(agent.sprite, corner + silhouette_place, in_black);
    draw_signs(canvas, agent.signs, agent.sex, corner + silhouette_place, in_black);
    door_.draw(canvas, corner + door_place);
}

void agents_sticker_dead::on_create() {
    sprite = sheet;
    velocity.x = 8;
}

void agents_sticker_dead::on_update() {
    constexpr double room_width = 2000;
    angle -= 5;
    if (position.x >= room_width) destroy();
}

} // namespace ossuvel
