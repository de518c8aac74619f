#include "engine/catalog.h"
#include "engine/host.h"
#include "frontend/office_room.h"
#include "frontend/screens.h"
#include "shell/dust.h"
#include "shell/music.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "shell/typewriter.h"
#include "state/input_state.h"
#include "state/platform_flags.h"

namespace ossuvel {
namespace {

constexpr double death_depth = depths::speech;
constexpr double logo_depth = depths::popup;
constexpr double darkness_fade = 0.01;
constexpr Vec2 prompt_offset{0, 60}; // from the camera's top middle

// The title is placed for the desktop camera. A shorter one, as on a wide phone, would cut its top away and
// lay the prompt over the emblem: the logo and the queue below it keep their distance from the camera's top
// instead, and the bottom of the queue is what goes.
double title_lowering() {
    return std::max(0.0, camera().top - reference_camera.top);
}

class opt_mainmenu : public Instance {
public:
    static constexpr Kind id = "opt_mainmenu"_kind;

private:
    void on_create() override { scrScreenConfig(); }
    void on_room_start() override { scrMusicPlay(MusicMode::menu); }
};

// The word mark lands, then the emblem on top of it; the ornament fades in, and the darkness behind lifts.
class mainmenu_logo : public Instance {
public:
    static constexpr Kind id = "mainmenu_logo"_kind;

    double backalpha = 1;

private:
    struct Piece {
        // True in the frame in which it lands.
        bool fall() {
            if (landed()) return false;
            offset = -1500 * (1 - progress);
            ramp(progress, 1, 0.04);
            return landed();
        }
        bool landed() const { return offset == 0; }

        double progress;
        double offset = -1500;
    };

    static constexpr double side_margin = 8;
    static constexpr double lettering_width = 264; // of the word mark, outlines and all, in art pixels

    void on_create() override {
        depth = logo_depth;
        position.y += title_lowering();
        fit_camera_width();
    }

    // A camera narrower than the word mark, as on a tablet, gets the whole logo at the largest whole scale
    // that fits, shrunk towards the word mark's middle.
    void fit_camera_width() {
        const SpriteInfo* word = sprite_info("s_logo_word"_sprite);
        if (!word) return; // a content fault, already reported
        const double middle = position.x + (word->mask.centre().x - word->origin.x) * scale.x;
        double fitting = scale.x;
        while (fitting > 1 && lettering_width * fitting > camera().width() - 2 * side_margin) --fitting;
        position.x = middle - (middle - position.x) * fitting / scale.x;
        set_scale(fitting);
    }

    Vec2 scaled(Vec2 offset) const { return offset * (scale.x / art_scale); }

    void on_update() override {
        if (word_mark_.fall()) land(scaled({520, 696}), scaled({780, 696}), effect_go_hell::id);
        if (word_mark_.landed() && emblem_.fall())
            land(scaled({600, 464}), scaled({700, 464}), effect_go_heaven::id);
        if (emblem_.landed() && ramp(ornamentalpha_, 1, 0.03)) ramp(backalpha, 0, darkness_fade);
        frame += 0.1;
    }

    void land(Vec2 left_foot, Vec2 right_foot, Kind pulse) const {
        raise_red_dust(position + left_foot, position + right_foot, depth - 1);
        scrSoundPlay("sound_fog"_sound);
        scrSoundPlay("sound_send_purgatory"_sound);
        create(pulse);
    }

    void on_draw(Canvas& canvas) override {
        fill_screen(canvas, colors::black, backalpha);
        canvas.sprite("s_logo_word"_sprite, position + Vec2{0, word_mark_.offset}, {.scale = scale});
        canvas.sprite("s_logo_emblem"_sprite, position + Vec2{0, emblem_.offset}, {.scale = scale});
        canvas.sprite("s_logo_ornament"_sprite, position,
                      {.frame = frame, .scale = scale, .alpha = ornamentalpha_, .loop = true});
    }

    Piece word_mark_{.progress = 0.01};
    Piece emblem_{.progress = 0};
    double ornamentalpha_ = 0;
};

class logo_press2play : public Instance {
public:
    static constexpr Kind id = "logo_press2play"_kind;

private:
    void on_create() override {
        depth = depths::text;
        // A phone, a tablet or a console has no keys to press: it always asks for the press alone.
        constexpr int press_alone = 1;
        const int variant = rng().integer(2);
        const bool keyless = platform_flags().isdevice || host().system == System::xbox_one;
        message_.set(tr_text_mainmenu(0, keyless ? press_alone : variant));
        if (!platform_flags().isdevice && pad_connected())
            scrCreateGamepadButton2(position + Vec2{0, 80}, Pad::x);
    }

    void on_draw(Canvas& canvas) override { message_.draw_on_shade(canvas, position); }

    Typewriter message_{grids::large.centred().wrapped_at(15).spaced(50)};
};

// Death and the morning's queue. They come out of the dark after the logo, and the office after them.
class mainmenu_death : public Instance {
public:
    static constexpr Kind id = "mainmenu_death"_kind;

private:
    static constexpr double takes_input_from = 0.9;

    void on_create() override {
        animate("s_mainmenu_death"_sprite, 0.1);
        depth = death_depth;
        position.y += title_lowering();
    }

    void on_update() override {
        const auto* logo = first<mainmenu_logo>();
        if (!logo || logo->backalpha > 0) return;
        if (ramp(backalpha_, 0, darkness_fade) && !ossuvel::exists<logo_press2play>())
            create<logo_press2play>(Vec2{camera().centre().x, camera().top} + prompt_offset);
        if (reached(takes_input_from, backalpha_)) leave_on_any_press();
    }

    // Gamepad mode is not on yet, so the pad's flags are read directly.
    static void leave_on_any_press() {
        InputState& pad = input_state();
        const bool by_pad = pad.gpA || pad.gpB || pad.gpX || pad.gpY;
        // Alt alone is not a key a player means as a choice: it begins Alt+Enter, and Alt+Tab.
        Buttons<Key> keys = input().keys;
        keys.clear(Key::alt);
        if (!by_pad && !keys.any_pressed() && !input().mouse.any_pressed()) return;
        if (by_pad) pad.egamepadOK = true;
        forget_pad_presses();
        input().clear_keys_and_pointer();
        if (!platform_flags().isdevice && host().system != System::xbox_one)
            window().cursor = "s_cursor"_sprite;
        play_menu_click();
        go_to_room("gameselectroom"_room);
    }

    void on_draw(Canvas& canvas) override {
        fill_screen(canvas, colors::black, backalpha_);
        draw_self(canvas);
    }

    double backalpha_ = 1;
};

} // namespace

void register_title(Registry& registry) {
    registry.add<opt_mainmenu, mainmenu_logo, mainmenu_death, logo_press2play>();
    registry.add_room("mainmenuroom"_room, in_the_office({{opt_mainmenu::id, {}},
                                                          {mainmenu_logo::id, {350, 480}},
                                                          {mainmenu_death::id, {1000, 1480}}}));
}

} // namespace ossuvel
