#include "minigames/hell_stage.h"

#include "engine/registry.h"
#include "minigames/hell_beings.h"
#include "minigames/hell_monsters.h"
#include "minigames/visit.h"
#include "shell/achievements.h"
#include "shell/fonts.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "stage/popups.h"
#include "state/fate_cards.h"
#include "state/onstage.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr double shift_seconds = 31;
constexpr double seconds_between_beings = 0.8;
constexpr Kind phrase_kind = "hellstage_text1"_kind;
constexpr double monster_y = 1056;              // low enough for the horns' tips to stay in view
constexpr double boards_top = monster_y - 248;  // the monsters' countdown boards, with a gap above them
constexpr double eyes_bottom = monster_y - 376; // just under the whites of the monsters' eyes
constexpr double right_x = 1080;                // the right monster's, the left one's depends on the cards
constexpr double lift_x = 1476;
constexpr double rails_left = lift_x - 25 * art_scale; // the heaven lift's left rail, on every screen

class hellstage_text2;

// The instruction's shade, behind the monsters.
class hellstage_text2_shade : public Instance {
public:
    static constexpr Kind id = "hellstage_text2_shade"_kind;

    explicit hellstage_text2_shade(Instance& instruction) : instruction_(instruction) {
        depth = depths::reaper + 1;
    }

private:
    void on_draw(Canvas& canvas) override;

    Handle<Instance> instruction_;
};

// The instruction, until the plant runs or ten seconds have passed. It stands between the monsters' bright
// eyes and their teeth: its deep shade lies behind the monsters, and only a light one in front with the
// letters, so that their faces still show through.
class hellstage_text2 : public Popup {
public:
    static constexpr Kind id = "hellstage_text2"_kind;

    hellstage_text2() : Popup(grids::large.centred().wrapped_at(20).spaced(44), 0, 600) {
        text.set(tr_text_common(54));
        shade = Shade::deep;
    }

    void draw_shade(Canvas& canvas) const { text.caption().draw_shade(canvas, position, alpha, shade); }

    // A short wide camera would put it over the countdown boards: it rises to end above them.
    void keep_above_the_boards() {
        const TextGrid& grid = text.grid();
        const double height = (text.lines() - 1) * grid.line_height + grid.size * 4.0 / 3 + 4;
        position.y = std::min(position.y, boards_top - height);
    }

    // A long line, as the Russian one, would lay its shade on the lift's rail: it moves left, still over the
    // faces.
    void keep_left_of_the_lift() {
        constexpr double gap = 4 * art_scale;
        if (const std::optional<Rect> band = text.caption().box(position))
            position.x -= std::max(0.0, band->right - (rails_left - gap));
    }

private:
    void on_create() override { create<hellstage_text2_shade>(position, *this); }
    void on_draw(Canvas& canvas) override {
        if (alpha > 0) text.draw_on_shade(canvas, position, alpha, Shade::light);
    }
    bool time_is_up() const override { return Popup::time_is_up() || plant_runs(); }
};

} // namespace

void hellstage_text2_shade::on_draw(Canvas& canvas) {
    if (!instruction_) return destroy();
    static_cast<const hellstage_text2&>(*instruction_).draw_shade(canvas);
}

bool plant_runs() {
    return !exists<hellstage_client_sin_starter>();
}

void show_hell_phrase(std::string_view text, Vec2 at) {
    constexpr TextGrid grid = TextGrid{26, 32}.centred();
    const int cells = std::ranges::max(lay_out(text, grid.line_length).lineWidth);
    const double half_width = cells * cell_width(grid.advance) / 2.0;
    at.x = std::max(std::min(at.x, camera().right - half_width), camera().left + half_width);
    create_as<Popup>(phrase_kind, at, grid, Typewriter::usual_delay, 45).text.set(std::string(text));
}

void opt_hellstage::on_create() {
    scrScreenConfig();
    create<effect_screenwhite>();
    scrSoundPlay("sound_send"_sound);
    const bool lone_monster = active(Card::long_hell_stage);
    const double left_x = lone_monster ? 860 : 700;
    // Over the monsters' faces rather than the camera's middle, which on wider screens would carry it on to
    // the lift's chain.
    const double faces_middle = lone_monster ? left_x : (left_x + right_x) / 2;
    hellstage_text2& instruction = create<hellstage_text2>({faces_middle, eyes_bottom});
    instruction.keep_above_the_boards();
    instruction.keep_left_of_the_lift();

    stage_state().hellstage_timer = shift_seconds + (lone_monster ? fate_cards().long_hell_stage.seconds : 0);
    store(saves::firstburo, Encounter::mastered);
    stage_mode_ = std::exchange(stage_state().mode_catastrofa, CatastropheMode::running);

    if (!lone_monster) create<hellstage_monster1>({right_x, monster_y}, hellstage_monster1::Side::right);
    create<hellstage_monster1>({left_x, monster_y}, hellstage_monster1::Side::left);
    create<hellstage_client_sin_starter>({left_x, conveyor_y});
}

void opt_hellstage::on_room_start() {
    scrScreenConfig();
    scrMusicPlay(MusicMode::rush);
}

void opt_hellstage::on_update() {
    relieve_stuffed_monsters();
    if (!plant_runs() || frame_clock().paused()) return;
    if (count_down(stage_state().hellstage_timer)) return win();
    if (ramp(until_next_, 0, seconds_per_frame)) send_next();
}

void opt_hellstage::send_next() {
    until_next_ = seconds_between_beings;
    const int roll = rng().integer(100);
    create(roll <= 50   ? hellstage_client_sin::id
           : roll <= 80 ? hellstage_client_fine::id
                        : hellstage_client_withsin::id,
           {0, conveyor_y});
}

void opt_hellstage::win() {
    play_cheer();
    onstage().onstage_burocrat = HellStageOutcome::survived;
    add(saves::hellevent1count);
    post(Achievement::hellwelcome);
    count_up(Statistic::stat_hellwelcome_count);
    collapse(false);
}

void opt_hellstage::lose() {
    play_dismay();
    onstage().onstage_burocrat = HellStageOutcome::lost;
    collapse(true);
}

// All but the elevator's end of the plant drops out of view.
void opt_hellstage::collapse(bool spare_phrases) {
    frame_clock().gamepause = Pause::exclusive;
    for (Instance& piece : every_instance()) {
        const bool spared =
            piece.persistent || piece.position.x > 1300 || (spare_phrases && piece.is_a(phrase_kind));
        if (!spared) piece.velocity.y = 20;
    }
    create<effect_screenwhite>();
    start_timer(0, 60);
}

// Only after everybody has had their update, so that nothing acts on the lifted pause.
void opt_hellstage::on_late_update() {
    if (!time_to_go_) return;
    stage_state().mode_catastrofa = stage_mode_;
    scrMusicPlay(MusicMode::back_to_stage);
    return_to_stage();
}

void register_hell_stage(Registry& registry) {
    registry.add<opt_hellstage, hellstage_text2, hellstage_text2_shade>();
    registry.add_kind(phrase_kind);
    registry.add_room("hellstageroom"_room, {
                                                {opt_hellstage::id, {360, 520}},
                                                {"opt_backgrounds"_kind},
                                                {"hellstage_elevator"_kind, {lift_x, conveyor_y}},
                                                {"hellstage_travalator"_kind, {1000, 1200}},
                                                {"hellstage_shest"_kind, {1300, 1240}},
                                                {"hellstage_ventilator"_kind},
                                                {"hellstage_backlava"_kind},
                                                {"back_hellstage_fire1"_kind},
                                            });
}

} // namespace ossuvel
