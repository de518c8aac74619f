#include "home/home_room.h"

#include "engine/host.h"
#include "engine/registry.h"
#include "home/decor.h"
#include "home/notes.h"
#include "home/price_tags.h"
#include "shell/music.h"
#include "shell/options_access.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/vignette.h"

namespace ossuvel {
namespace {

struct RoomPlan {
    int number;
    Room room;
    Kind icon;
    Sprite backdrop;
    Kind help_note;
    bool sells = false;
};

// From left to right on the bar. A room's place in it is its icon's frame.
constexpr std::array<RoomPlan, 6> plans{{
    {1, "reaper_room1"_room, "reaper_room1_icon"_kind, "s_reaper_room1_background"_sprite,
     "reaper_room1_stickerhelp"_kind, true},
    {2, "reaper_room2"_room, "reaper_room2_icon"_kind, "s_reaper_room2_background"_sprite,
     "reaper_room2_stickerhelp"_kind, true},
    {3, "reaper_room3"_room, "reaper_room3_icon"_kind, "s_reaper_room3_background"_sprite,
     "reaper_room3_stickerhelp"_kind, true},
    {4, "reaper_room4"_room, "reaper_room4_icon"_kind, "s_reaper_room4_background"_sprite,
     "reaper_room4_stickerhelp"_kind, true},
    {6, "reaper_room6"_room, "reaper_room6_icon"_kind, "s_reaper_room6_background"_sprite},
    {5, "reaper_room5"_room, "reaper_room5_icon"_kind, "s_reaper_room5_background"_sprite,
     "reaper_room5_stickerhelp"_kind},
}};

int current_place() {
    return static_cast<int>(std::ranges::find(plans, current_room(), &RoomPlan::room) - plans.begin());
}

// Apple's systems and Android have no leaderboard.
bool is_open(const RoomPlan& plan) {
    const System system = host().system;
    return plan.room != "reaper_room6"_room ||
           (system != System::macos && system != System::ios && system != System::android);
}

void walk(int step) {
    for (int place = current_place() + step; place >= 0 && place < std::ssize(plans); place += step) {
        if (!is_open(plans[place])) continue;
        play_menu_click();
        return go_to_room(plans[place].room);
    }
}

// Unlike the pad's other presses in the home, the shoulders walk whether or not the pad leads.
void scrReaperRoomsGamepad() {
    if (frame_clock().paused()) return;
    if (take_in_any_mode(Pad::right_shoulder)) walk(1);
    if (take_in_any_mode(Pad::left_shoulder)) walk(-1);
}

// Lit and wobbling for the current room and under the pointer.
class RoomIcon : public Instance {
public:
    explicit RoomIcon(int place) : plan_(plans.at(place)) { frame = place; }

private:
    void on_create() override {
        sprite = "s_reaper_room_icons"_sprite;
        depth = depths::text;
        visible = is_open(plan_);
    }

    void on_press() override {
        if (!visible || plan_.room == current_room() || frame_clock().paused()) return;
        input().clear_keys_and_pointer();
        play_menu_click();
        go_to_room(plan_.room);
    }

    void on_draw(Canvas& canvas) override {
        const bool lit = plan_.room == current_room() || under_pointer();
        dt_angle_ = lit ? wrapped(dt_angle_ + pi / 32, 2 * pi) : std::max(dt_angle_ - pi / 8, 0.0);
        tint = lit ? colors::white : Color{64, 64, 64};
        canvas.sprite(sprite, position + Vec2{5 * std::sin(dt_angle_), 0}, look());

        if (&plan_ == &plans.front()) draw_pad_prompt(canvas, Pad::left_shoulder, position - Vec2{140, 0});
        if (&plan_ == &plans.back()) draw_pad_prompt(canvas, Pad::right_shoulder, position + Vec2{140, 0});
    }

    const RoomPlan& plan_;
    double dt_angle_ = 0; // the phase of the wobble
};

// The way to the options for a player without a keyboard.
class reaper_room_menubutton : public Instance {
public:
    static constexpr Kind id = "reaper_room_menubutton"_kind;

private:
    void on_create() override {
        sprite = "s_reaper_room_menubutton"_sprite;
        depth = depths::text;
    }
    void on_update() override {
        // In the picture's corner, which on the widest screens lies inside the vignette's.
        position = unshaded_camera().top_left() + Vec2{72, 72};
        frame = under_pointer();
    }
    void on_press() override { open_options(); }
};

} // namespace

void HomeRoom::on_create() {
    scrScreenConfig();
    depth = depths::backdrop;
    furnish();

    for (int place = 0; place < std::ssize(plans); ++place) {
        const Vec2 at{625.0 + 150 * place, 1280};
        create_as<RoomIcon>(plans[place].icon, at, place);
        // The crypt's niche of a plaque that this system has not keeps something of the house instead.
        if (!is_open(plans[place])) put_decor("s_reaper_room_niche_keepsake"_sprite, at);
    }
    create<reaper_room_menubutton>();

    const RoomPlan& plan = plans.at(current_place());
    if (plan.sells) create<reaper_room_money>({unshaded_camera().right - 350, position.y + 100});
    if (plan.help_note) introduce_once(saves::home_room_seen(plan.number), plan.help_note);
}

void HomeRoom::on_room_start() {
    scrMusicPlay(MusicMode::home);
}

void HomeRoom::on_update() {
    scrReaperRoomsGamepad();
}

void HomeRoom::on_draw(Canvas& canvas) {
    canvas.sprite(plans.at(current_place()).backdrop, room_area.centre());
}

void register_home_navigation(Registry& registry) {
    registry.add<reaper_room_money, reaper_room_menubutton>();
    for (const RoomPlan& plan : plans) registry.add_kind(plan.icon);
}

} // namespace ossuvel
