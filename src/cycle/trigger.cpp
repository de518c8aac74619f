#include "cycle/trigger.h"

#include "clients/desk.h"
#include "shell/fonts.h"
#include "shell/help_icons.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "shell/typewriter.h"
#include "stage/desk/reaper.h"
#include "stage/layout.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr int banner_row = 37;
constexpr int fate_banner_row = 2;

struct Banner {
    const TextTable* table;
    int row;
    int field;
    Sprite pose{}; // none: one of the usual two
};

constexpr Banner usual_banner(int field) {
    return {&tr_text_common, banner_row, field};
}

constexpr Banner fate_banner(int field, Sprite pose = {}) {
    return {&dlc_tr_text_common, fate_banner_row, field, pose};
}

Banner banner_of(StageEnd type) {
    switch (type) {
        case StageEnd::vremya: return usual_banner(0);
        case StageEnd::zdorovyelift: return usual_banner(1);
        case StageEnd::zdorovyaguards: return usual_banner(2);
        case StageEnd::otpravka: return usual_banner(3);
        case StageEnd::porajenie: return usual_banner(4);
        case StageEnd::surrend: return usual_banner(5);
        case StageEnd::trouble: return fate_banner(rng().integer(1));
        case StageEnd::arrested: return fate_banner(1, reaper_pose::arrested);
        case StageEnd::nofood: return fate_banner(2, reaper_pose::injured1);
        case StageEnd::trouble513: return fate_banner(3, reaper_pose::panic2);
        case StageEnd::trouble215: return fate_banner(4, reaper_pose::injured1);
        case StageEnd::trouble701: return fate_banner(5, reaper_pose::panic2);
        case StageEnd::trouble714: return fate_banner(6, reaper_pose::panic2);
    }
    return usual_banner(4);
}

void cheer() {
    rng().one_in(11) ? scrSoundPlay("sound_cheer_rare"_sound) : play_cheer();
    set_reaper_mood(ReaperMood::roundgood);
    pose_reaper(rng().pick({reaper_pose::nice_start, reaper_pose::rest}));
}

void despair(Sprite pose) {
    play_dismay();
    set_reaper_mood(ReaperMood::roundbad);
    pose_reaper(pose ? pose : rng().pick({reaper_pose::panic1, reaper_pose::cry1}));
}

void record_theme_day_win() {
    const int week = week_of(current_stage());
    if (first_time(saves::theme_day_won(week))) onstage().onstage_heroes_unlocked = theme_day_unlock + week;
}

Room results_room() {
    return in_fate_stage() ? "fatestageendroom"_room : "stageendroom"_room;
}

void leave_stage() {
    if (current_stage() == final_stage) {
        const bool all_served = onstage().onstage_clients >= stage_state().rightcountmax;
        store(saves::final_stage_ending, all_served ? Ending::good : Ending::bad);
        return go_to_room("gamefinalroom"_room);
    }
    go_to_room(onstage().onstage_unique_lastscreen.empty() ? results_room() : "afterplayroom"_room);
}

// A plaque as long as the words on it, its two ends standing out past them. The middle column of its
// sprite repeats along the band.
void draw_plaque(Canvas& canvas, double words_width, Vec2 centre, bool lost) {
    constexpr Vec2 size{64, 30};
    constexpr double end = 24, middle = 31, band_middle = 13.5;
    constexpr double margin = 12; // between the words and the skulls
    const double band = words_width + 2 * margin;
    const Vec2 top_left = centre - Vec2{band / 2 + end * art_scale, band_middle * art_scale};
    const Look look{.frame = lost ? 1 : 0};
    canvas.sprite_part("s_stageend_plaque"_sprite, {0, 0, end, size.y}, top_left, look);
    canvas.sprite_part("s_stageend_plaque"_sprite, {middle, 0, middle + 1, size.y},
                       top_left + Vec2{end * art_scale, 0},
                       {.frame = look.frame, .scale = {band, art_scale}});
    canvas.sprite_part("s_stageend_plaque"_sprite, {size.x - end, 0, size.x, size.y},
                       top_left + Vec2{end * art_scale + band, 0}, look);
}

// A Latin letter stands in the left part of its cell: words on a grid are moved right by half the rest of
// the cell to stand in the middle of what holds them. Chinese and Korean characters fill their cells.
double ink_offset(const TextGrid& grid) {
    if (wide_script()) return 0;
    return std::max(0.0, cell_width(grid.advance) - figure_font(grid.size).cell(U'a').x) / 2;
}

// Takes the stage out of play, says why over a flash, and fades to whatever comes next.
class stageend_trigger : public StageEndTrigger {
public:
    static constexpr Kind id = "stageend_trigger"_kind;

private:
    static constexpr double quarter_turn = 90;
    static constexpr double flash_step = 6;
    static constexpr double fade_step = 3;
    static constexpr double banner_drop = 200;
    static constexpr double words_middle = 22; // below their top
    static constexpr Color failure_red{159, 7, 7};

    void on_create() override {
        depth = depths::overlay;
        scrMusicPlay(MusicMode::stage_ended);
        frame_clock().gamepause = Pause::exclusive;
        onstage().onstage_time = stage_state().stagetimer;
        for (Kind bubble : {"hero_dialog1"_kind, "hero_dialog_noheaven"_kind, "hero_dialog_nopurgatory"_kind})
            destroy_all(bubble);
        dismiss_help_icons();
    }

    void on_notify(int /*number*/) override {
        const Banner banner = banner_of(type);
        banner_.set((*banner.table)(banner.row, banner.field));
        onstage().onstage_result = type;
        if (first("hero_reaper"_kind)) won() ? cheer() : despair(banner.pose);
        if (won() && is_theme_day(current_stage())) record_theme_day_win();
        flash_ = 0;
    }

    void on_update() override {
        if (!ramp(flash_, quarter_turn, flash_step) || !count_down(seconds_shown_)) return;
        if (ramp(fade_, quarter_turn, fade_step)) leave_stage();
    }

    void on_draw(Canvas& canvas) override {
        // Wide cameras sit lower, which puts the banner across the elevators' bright arrows.
        const Vec2 middle{camera().centre().x, camera().top + banner_drop + words_middle};
        draw_plaque(canvas, banner_.caption().width(), middle, !won());
        banner_.draw(canvas, middle + Vec2{ink_offset(banner_.grid()), -words_middle});
        if (flash_ > 0 && flash_ < quarter_turn)
            fill_screen(canvas, won() ? colors::white : failure_red, cos_degrees(flash_));
        if (fade_ > 0) fill_screen(canvas, colors::black, sin_degrees(fade_));
    }

    bool won() const { return type == StageEnd::otpravka; }

    Typewriter banner_{grids::medium.centred()};
    double flash_ = quarter_turn; // degrees
    double seconds_shown_ = 3;    // still to go
    double fade_ = 0;             // degrees
};

// The light that the last look is taken in, from above on the client at the desk's place.
class afterplay_light : public Instance {
public:
    static constexpr Kind id = "afterplay_light"_kind;

private:
    static constexpr Vec2 to_feet{0, 236};
    static constexpr double fade_in_seconds = 1.5;

    void on_create() override {
        sprite = "s_afterplay_light"_sprite;
        depth = depths::client + 1;
        position += to_feet;
        alpha = 0;
    }

    void on_update() override { ramp(alpha, 1, dt() / fade_in_seconds); }
};

// The cavern darkens round the light, behind the client and in front of all else, as the light comes up.
class afterplay_dusk : public ScreenWash {
public:
    static constexpr Kind id = "afterplay_dusk"_kind;

    afterplay_dusk() : ScreenWash(colors::black, 0) { depth = depths::lava - 1; }

private:
    static constexpr double darkest = 0.4;

    void on_update() override { ramp(alpha, darkest, darkest * dt() / 1.5); }
};

// A last look at a story client, between the stage and its results.
class opt_afterplayroom : public Instance {
public:
    static constexpr Kind id = "opt_afterplayroom"_kind;

private:
    static constexpr int frames_shown = 300;

    void on_create() override {
        scrScreenConfig();
        stage_state().target.reset();
        frame_clock().gamepause = Pause::exclusive;
        create<effect_screenblack>();
        create<afterplay_dusk>();
        create<afterplay_light>(desk_spot);
        create(onstage().after_scene(), desk_spot);
        start_timer(0, frames_shown);
    }

    void on_timer(int /*timer*/) override { go_to_room(results_room()); }
};

} // namespace

void register_stage_ending(Registry& registry) {
    registry.add<stageend_trigger, opt_afterplayroom, afterplay_light, afterplay_dusk>();
    std::vector<Placement> placements = office_scenery();
    placements.insert(placements.begin(), {opt_afterplayroom::id, {}});
    registry.add_room("afterplayroom"_room, std::move(placements));
}

} // namespace ossuvel
