#include <algorithm>
#include <vector>

#include "engine/host.h"
#include "frontend/office_room.h"
#include "frontend/screens.h"
#include "frontend/select_buttons.h"
#include "frontend/select_elevators.h"
#include "frontend/slots.h"
#include "shell/help_icons.h"
#include "shell/music.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/store_services.h"
#include "state/platform_flags.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// The two cabins stand further apart than in the office, so that the row of buttons that a slot opens,
// whose ends reach past the coffins, stays clear of their roofs.
constexpr Vec2 settings_cabin = office::hell_elevator - Vec2{46, 0};
constexpr Vec2 language_cabin = office::heaven_elevator + Vec2{54, 0};

bool on_android() {
    return host().system == System::android;
}

// On phones: the way to the system's achievement service.
class google_button2 : public Instance {
public:
    static constexpr Kind id = "google_button2"_kind;

private:
    enum Frame { android_signed_out, ios_list, android_signed_in, android_list };

    static constexpr Rect list_icon{0, 160, 150, 310};

    static bool shows_list_icon() { return on_android() && store_services().is_signed_in(); }

    static void show_achievements() {
        if (!store_services().is_available()) return;
        play_menu_click();
        store_services().show_achievements();
    }

    void on_create() override {
        sprite = "s_google_button"_sprite;
        set_scale(3);
        depth = depths::text;
        start_timer(0, 15);
    }

    // Android signs in unasked only once, and later only to refresh a sign-in.
    void on_timer(int) override {
        const bool signed_in = store_services().is_signed_in();
        const bool wanted = on_android() ? first_time(saves::android_sign_in_tried) || signed_in : !signed_in;
        if (wanted && store_services().is_online()) store_services().sign_in();
    }

    void on_press() override {
        if (!on_android()) {
            if (!frame_clock().paused()) show_achievements();
        } else if (store_services().is_signed_in()) {
            scrSoundPlay("sound_menu_hover"_sound);
            store_services().sign_out();
        } else {
            play_menu_click();
            store_services().sign_in();
        }
    }

    void on_update() override {
        position = camera().top_left() + Vec2{10, 10};
        frame = !on_android() ? ios_list : shows_list_icon() ? android_signed_in : android_signed_out;
        if (shows_list_icon() && pointer_pressed_in(list_icon.moved(position))) show_achievements();
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        if (shows_list_icon())
            canvas.sprite(sprite, position + list_icon.top_left(), {.frame = android_list, .scale = scale});
    }
};

// On phones, every sixth visit asks for a rating until the player has agreed.
class RatingRequest {
public:
    void count_visit() {
        constexpr int visits_between_requests = 6;
        if (load(saves::agreed_to_rate)) return;
        if (add(saves::visits_unrated) < visits_between_requests || !platform_flags().isdevice) return;
        store(saves::visits_unrated, 0);
        if (holds_screen()) frame_clock().gamepause = Pause::modal;
        store_services().ask("Hello, Reaper!",
                             "Thanks for playing, Reaper! Maybe you want to RATE this game? "
                             "Press 'Yes' and this window disappears FOREVER.");
        asked_ = true;
    }

    void await_answer() {
        const std::optional<bool> agreed = asked_ ? store_services().take_answer() : std::nullopt;
        if (!agreed) return;
        asked_ = false;
        if (holds_screen()) frame_clock().gamepause = Pause::running;
        if (!*agreed) return;
        store(saves::agreed_to_rate, true);
        store_services().open_store_page();
    }

private:
    static bool holds_screen() { return host().system == System::ios; }

    bool asked_ = false;
};

class opt_gameselect : public Instance {
public:
    static constexpr Kind id = "opt_gameselect"_kind;

private:
    void on_create() override {
        depth = depths::fog;
        scrScreenConfig();
        create<effect_screenwhite>();
        if (platform_flags().isdevice) create<google_button2>(camera().top_left());
        frame_clock().gamepause = Pause::running;
        stage_state().current_stage = 0;
        gase_reapernum() = {};
        rating_.count_visit();
        start_timer(0, 30);
    }

    void on_room_start() override { scrMusicPlay(MusicMode::menu); }
    void on_update() override { rating_.await_answer(); }

    // A slot taken before the hints come has its row of buttons where they would stand: they wait for
    // another visit.
    void on_timer(int) override {
        if (gase_reapernum() || !first_time(saves::game_select_help_shown)) return;
        constexpr Vec2 above{0, -150};
        // The row is drawn small, and its pictures are pressed in turn from left to right, one at a time, as
        // a slow wave along a row of choices.
        std::vector<const gameselect_reaper_parent*> slots;
        for (const gameselect_reaper_parent& slot : each<gameselect_reaper_parent>()) slots.push_back(&slot);
        std::ranges::sort(slots, {}, [](const auto* slot) { return slot->position.x; });
        const int turns = static_cast<int>(slots.size()) + 2;
        int turn = 0;
        show_help(settings_cabin + above, {.status = HelpInput::escape_or_click, .look = HelpLook::small})
            .take_turn(turn++, turns);
        // Each hint stands on its coffin's lid and leaves the coffin whole: a mouse, drawn about its point,
        // with its foot just above the lid's peak, and a finger, which hangs below the point that it taps,
        // with its tip on the lid.
        const Vec2 lift{0, platform_flags().isdevice ? 48.0 : 40.0};
        for (const gameselect_reaper_parent* slot : slots) {
            show_help(
                slot->prompt_place() - lift,
                {.status = HelpInput::click, .destroy_type = HelpReach::anywhere, .look = HelpLook::small})
                .take_turn(turn++, turns);
        }
        show_help({language_cabin.x, settings_cabin.y + above.y},
                  {.status = HelpInput::click, .look = HelpLook::small})
            .take_turn(turn++, turns);
    }

    void on_draw(Canvas& canvas) override {
        if (gase_reapernum()) return;
        for (const gameselect_reaper_parent& slot : each<gameselect_reaper_parent>())
            draw_pad_prompt(canvas, slot.shortcut, slot.prompt_place());
        // On the cabins' fronts, where they stand in the office's places at (630, 750) and (1360, 750).
        draw_pad_prompt(canvas, Pad::left_shoulder, settings_cabin + Vec2{-6, -132});
        draw_pad_prompt(canvas, Pad::right_shoulder, language_cabin + Vec2{-4, -132});
    }

    RatingRequest rating_;
};

// Keeps the lockers and the buttons easy to make out while they are unlit.
class gameselect_backlight : public Instance {
public:
    static constexpr Kind id = "gameselect_backlight"_kind;

private:
    void on_create() override {
        sprite = "s_gameselect_backlight"_sprite;
        depth = depths::desk;
    }
};

// Death looms behind the lockers, waiting for somebody to clock in.
class gameselect_fadeddeath : public Instance {
public:
    static constexpr Kind id = "gameselect_fadeddeath"_kind;

private:
    void on_create() override {
        sprite = "s_gameselect_fadeddeath"_sprite;
        tint = colors::grey;
        depth = office_depth::plate_back + 1;
    }
};

} // namespace

void register_game_select(Registry& registry) {
    register_slots(registry);
    register_select_buttons(registry);
    register_select_elevators(registry);
    registry.add<opt_gameselect, gameselect_backlight, gameselect_fadeddeath, google_button2>();
    registry.add_room("gameselectroom"_room, in_the_office({
                                                 {opt_gameselect::id, {}},
                                                 {"gameselect_reaper1"_kind, {930, 1120}},
                                                 {"gameselect_reaper2"_kind, {1090, 1120}},
                                                 {"gameselect_reaper3"_kind, {1250, 1120}},
                                                 {"gameselect_settings"_kind, settings_cabin},
                                                 {"gameselect_language"_kind, language_cabin},
                                                 {gameselect_hell_elev::id, settings_cabin},
                                                 {gameselect_heaven_elev::id, language_cabin},
                                                 {gameselect_backlight::id, {998, 1120}},
                                                 {gameselect_fadeddeath::id, {1000, 760}},
                                             }));
}

} // namespace ossuvel
