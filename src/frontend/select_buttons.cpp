#include "frontend/select_buttons.h"

#include "engine/registry.h"
#include "frontend/select_elevators.h"
#include "shell/help_icons.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/platform_flags.h"
#include "state/room_return.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr double picker_fade_per_second = 4;
// The picker darkens all of game select. The first visit's input hints go as it opens: under the veil they
// would still stand, dimmed, beside its flags.
constexpr double picker_depth = depths::help_icon - 10;

Language stored_language() {
    return load(saves::language).value_or(Language::en);
}

// A button that is sent off in an elevator when it is used.
class RidingButton : public Instance {
public:
    void ride(ButtonElevator& elevator, Sound departure) {
        scrSoundPlay(departure);
        frame_clock().gamepause = Pause::modal;
        sent_off_ = true;
        elevator.carry_off(*this);
    }

protected:
    bool usable() const { return !sent_off_ && !frame_clock().paused(); }
    virtual bool shown() const { return true; }

private:
    void on_draw(Canvas& canvas) override {
        if (!shown()) return;
        const bool lit = !frame_clock().paused() && (sent_off_ || under_pointer());
        tint = lit || platform_flags().isdevice ? colors::white : unlit_tint;
        draw_self(canvas);
    }

    bool sent_off_ = false;
};

class gameselect_settings : public RidingButton {
public:
    static constexpr Kind id = "gameselect_settings"_kind;

private:
    void on_create() override { sprite = "s_gameselect_settings"_sprite; }

    void on_update() override {
        if (!usable()) return;
        const bool by_key = input().keys.pressed(Key::escape) || back_key_pressed();
        if (!take(Pad::left_shoulder) && !by_key && !(pointer_pressed() && under_pointer())) return;
        ride(*first<gameselect_hell_elev>(), "sound_elevator_hell"_sound);
        start_timer(0, 30);
    }

    void on_timer(int) override {
        room_return().optmain_prevroom = current_room();
        go_to_room("optionsmainroom"_room);
    }
};

class gameselect_language : public RidingButton {
public:
    static constexpr Kind id = "gameselect_language"_kind;

    // The screen is held for that many seconds, while the elevator fetches the new flag.
    void change_to(Language language, double seconds) {
        play_menu_click();
        ride(elevator(), "sound_elevator_heaven"_sound);
        elevator().release_screen_after(seconds);
        change_language(language);
    }

private:
    static gameselect_heaven_elev& elevator() { return *first<gameselect_heaven_elev>(); }

    void on_create() override {
        sprite = "s_gameselect_language"_sprite;
        frame = number_of(stored_language());
    }

    // The picker's own flags stand for it while they are out: its flag, under the veil, would only peek out
    // behind the nearest of them.
    bool shown() const override { return !ossuvel::exists("opt_gameselect_flags"_kind); }

    void on_update() override {
        if (!usable() || !elevator().idle()) return;
        if (take(Pad::right_shoulder)) {
            change_to(Language{(number_of(stored_language()) + 1) % enum_count<Language>}, 1.5);
        } else if (pointer_pressed() && under_pointer()) {
            play_menu_click();
            create("opt_gameselect_flags"_kind);
        }
    }
};

class gameselect_flags : public Instance {
public:
    static constexpr Kind id = "gameselect_flags"_kind;

    explicit gameselect_flags(Language language) : language_(language) {}

private:
    void on_create() override {
        sprite = "s_gameselect_flags"_sprite;
        frame = number_of(language_);
        depth = picker_depth - 1;
        alpha = 0;
    }

    void on_update() override { ramp(alpha, 1, picker_fade_per_second * dt()); }

    void on_pointer_enter() override {
        if (alpha == 1) scrSoundPlay("sound_menu_hover"_sound);
    }

    // A flag takes a click as soon as it shows, however faintly: a player who knows where their flag is
    // does not wait for the fade, which a slow machine draws out.
    void on_press() override {
        if (alpha == 0) return;
        first<gameselect_language>()->change_to(language_, 2);
        destroy_all("opt_gameselect_flags"_kind);
        destroy_all(id);
    }

    void on_draw(Canvas& canvas) override {
        tint = under_pointer() ? colors::white : colors::grey;
        canvas.sprite(sprite, position + Vec2{0, under_pointer() ? 5 * clock_sine(500) : 0}, look());
    }

    Language language_;
};

// The picker: ten flags on a veil. Only a flag closes it.
class opt_gameselect_flags : public ScreenWash {
public:
    static constexpr Kind id = "opt_gameselect_flags"_kind;

    opt_gameselect_flags() : ScreenWash(colors::black, 0) {}

private:
    // Two rows of four, and a row of two in the middle.
    static Vec2 place_of(Language language) {
        const int row = number_of(language) / 4;
        const int column = number_of(language) % 4 + (row == 2 ? 1 : 0);
        return {670.0 + 220 * column, camera().centre().y + 200 * (row - 1)};
    }

    void on_create() override {
        depth = picker_depth;
        frame_clock().gamepause = Pause::modal;
        dismiss_help_icons();
        for (Language language : every<Language>) create<gameselect_flags>(place_of(language), language);
    }

    void on_update() override { ramp(alpha, 0.8, picker_fade_per_second * dt()); }
};

} // namespace

void register_select_buttons(Registry& registry) {
    registry.add<gameselect_settings, gameselect_language, gameselect_flags, opt_gameselect_flags>();
}

} // namespace ossuvel
