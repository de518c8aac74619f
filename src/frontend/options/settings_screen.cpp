#include <algorithm>

#include "engine/host.h"
#include "frontend/options/menu.h"
#include "frontend/options/register.h"
#include "shell/fonts.h"
#include "shell/frame_object.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "state/input_state.h"
#include "state/platform_flags.h"
#include "state/room_return.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr Kind controls_item = "optionsSFX_controls"_kind;
constexpr Kind sound_label = "optionsSFX_sound"_kind;
constexpr Kind music_label = "optionsSFX_music"_kind;
constexpr Kind fullscreen_item = "optionsSFX_fullscreen"_kind;
constexpr Kind back_item = "optionsSFX_back"_kind;

// Ten marks between a minus and a plus. Left and right on the pad move it while the cursor is on its label.
class VolumeBar : public Instance {
protected:
    VolumeBar(MenuItem& label, double& level, double loudest, double plus_bottom)
        : label_(label), level_(level), loudest_(loudest), plus_bottom_(plus_bottom) {}

    // Runs on every press, also on one that finds the level at its limit.
    virtual void on_stepped(double old_level) = 0;

private:
    static constexpr int marks = 10;

    void on_update() override {
        if (take_step(minus_box(), Pad::left)) step(-1);
        if (take_step(plus_box(), Pad::right)) step(1);
    }
    void on_draw(Canvas& canvas) override {
        const std::string lit = filled() > 0 ? styled(TextStyle::blue_wave, std::string(filled(), '|')) : "";
        caption_.set(styled(TextStyle::plain, "- ") + lit +
                     styled(TextStyle::plain, std::string(marks - filled(), '|') + " +"));
        caption_.draw(canvas, position);
    }

    Rect minus_box() const { return wide_script() ? Rect{-20, 10, 40, 60} : Rect{-50, -10, 50, 60}; }
    Rect plus_box() const {
        return wide_script() ? Rect{480, 10, 540, 60} : Rect{350, -10, 450, plus_bottom_};
    }
    bool take_step(const Rect& box, Pad button) const {
        if (pointer_pressed_in(box.moved(position))) return take_pointer_press();
        return label_->selected() && take(button);
    }

    int filled() const { return static_cast<int>(std::lround(level_ / loudest_ * marks)); }
    // Counts in whole marks, so that the level never drifts off them.
    void step(int by) {
        on_stepped(std::exchange(level_, std::clamp(filled() + by, 0, marks) * loudest_ / marks));
    }

    Handle<MenuItem> label_;
    double& level_;
    double loudest_;
    double plus_bottom_;
    Caption caption_{{.size = 36, .advance = 30}};
};

class optionsSFX_soundvol : public VolumeBar {
public:
    static constexpr Kind id = "optionsSFX_soundvol"_kind;
    explicit optionsSFX_soundvol(MenuItem& label) : VolumeBar(label, settings().sound_vol, 1, 50) {}

private:
    void on_stepped(double /*old_level*/) override {
        store(saves::sound_vol, settings().sound_vol);
        play_menu_click();
    }
};

// A box before the full-screen row, ticked while the game asks for full screen.
class optionsSFX_switch : public Instance {
public:
    static constexpr Kind id = "optionsSFX_switch"_kind;

private:
    void on_create() override { sprite = "s_optionsSFX_switch"_sprite; }
    void on_draw(Canvas& canvas) override {
        frame = window().fullscreen ? 1 : 0;
        draw_self(canvas);
    }
};

// The music that belongs to a room; the lockpick has none of its own.
std::optional<Track> track_of(Room room) {
    if (room == "gameselectroom"_room) return Track::menu;
    if (room == "hellstageroom"_room) return Track::hell_stage;
    if (is_hub_room(room)) return Track::hub;
    if (is_home_room(room)) return Track::stage;
    if (room != "playroom"_room) return std::nullopt;
    const bool rush = in_catastrophe() || stage_state().mode_catastrofa == CatastropheMode::won;
    return rush ? Track::catastrophe : Track::stage;
}

class optionsSFX_musicvol : public VolumeBar {
public:
    static constexpr Kind id = "optionsSFX_musicvol"_kind;
    explicit optionsSFX_musicvol(MenuItem& label) : VolumeBar(label, settings().music_vol, 0.5, 60) {}

private:
    void on_stepped(double old_level) override {
        play_menu_click();
        store(saves::music_vol, settings().music_vol);
        if (old_level > 0 || settings().music_vol == 0) {
            scrMusicPlay(MusicMode::unduck);
        } else if (curtrack_) {
            scrMusicPlay(MusicMode::unduck, curtrack_);
        }
    }

    // What to bring back out of silence, where all tracks sound alike.
    std::optional<Track> curtrack_ = track_of(room_return().optmain_prevroom);
};

class opt_optionsSFX : public MenuScreen {
public:
    static constexpr Kind id = "opt_optionsSFX"_kind;

private:
    void on_create() override {
        MenuScreen::on_create();
        room_return().optmain_prevroom2 = true;
        add_text(menu_title, menu_title_y, MenuRow::title);
        add_back(back_item, going_to(options_hub_room),
                 [] { return consume(input_state().gpB) || take_back_key(); });
        // The rows that a system has stand one under another from the top, leaving no gap for one it lacks.
        if (!platform_flags().isdevice) add_row(controls_item, MenuRow::controls, going_to(controls_room));
        add_bar<optionsSFX_soundvol>(sound_label, MenuRow::sound);
        add_bar<optionsSFX_musicvol>(music_label, MenuRow::music);
        if (host().system == System::windows || host().system == System::gnu_linux) {
            // Its box stands before the words, clear of the sheet's ruled margin, and the words make way for
            // it by half a letter more than a word space, so that the box reads as the row's and not as a
            // letter.
            constexpr double box_room = 60;
            const MenuItem& row = add_row(
                fullscreen_item, MenuRow::fullscreen, [] { first<opt_delta_time>()->toggle_fullscreen(); },
                750, box_room);
            create<optionsSFX_switch>(row.position + Vec2{-box_room - 8, 22});
        }
    }
    // At full level, so that the player hears what is being set.
    void on_room_start() override { scrMusicPlay(MusicMode::unduck); }

    // A phone's two bars leave the sheet bare down to the way back: it is signed under them, as the short
    // pause menu is.
    void on_draw(Canvas& canvas) override { draw_signing_a_short_sheet(canvas, next_row_y_ - row_step); }

    // The row's words start `indent` further right; its press box starts and ends as the other rows' do.
    MenuItem& add_row(Kind kind, MenuRow row, MenuAction action, double reach = 750, double indent = 0) {
        const double y = std::exchange(next_row_y_, next_row_y_ + row_step);
        return add_item(kind, position + Vec2{180 + indent, y}, row, {-50 - indent, -10, reach - indent, 60},
                        grids::large, std::move(action));
    }
    template <class Bar>
    void add_bar(Kind label, MenuRow row) {
        MenuItem& item = add_row(label, row, {}, 900);
        create<Bar>(Vec2(position.x + (wide_script() ? 470 : 570), item.position.y), item);
    }

    static constexpr double row_step = 80;
    double next_row_y_ = 300;
};

} // namespace

void register_settings_screen(Registry& registry) {
    registry.add<opt_optionsSFX, optionsSFX_soundvol, optionsSFX_musicvol, optionsSFX_switch>();
    for (Kind kind : {controls_item, sound_label, music_label, fullscreen_item, back_item})
        registry.add_kind(kind);
    registry.add_room(settings_room, {{opt_optionsSFX::id, menu_corner}});
}

} // namespace ossuvel
