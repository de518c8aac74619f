#include "clients/bubbles.h"

#include "shell/fonts.h"
#include "shell/prelude.h"
#include "shell/texts.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr int life_frames = 480;
constexpr double rise_per_frame = 0.1;
constexpr double fade_per_second = 3;
constexpr double top_margin = 8;
constexpr int line_cells = 20;
constexpr int wide_line_cells = 12;

// Rows of tr_text_common, each with a choice of lines.
constexpr int no_heaven_row = 42;
constexpr int no_purgatory_row = 43;

Sound pick_mumble(Race race) {
    switch (race) {
        case Race::woman: return "sound_voice_woman"_sound;
        case Race::angel: return "sound_voice_angel"_sound;
        case Race::demon: return rng().pick({"sound_voice_demon"_sound, "sound_voice_demon2"_sound});
        case Race::undead: return rng().pick({"sound_voice_undead"_sound, "sound_voice_undead2"_sound});
        case Race::alien:
            return rng().pick(
                {"sound_voice_alien"_sound, "sound_voice_alien2"_sound, "sound_voice_alien3"_sound});
        case Race::human: break;
    }
    return rng().pick({"sound_voice_human1"_sound, "sound_voice_human2"_sound});
}

// The spy agents are made then, long before they may speak.
bool stage_is_being_set_up() {
    return stage_state().stagetimer == 0 && frame_clock().gamepause == Pause::modal;
}

} // namespace

Bubble::Bubble(Speaker& speaker, std::string_view line, int line_length)
    : parent_(speaker),
      caption_(grids::small.centred().wrapped_at(line_length), line),
      voice_{pick_mumble(speaker.s_race)} {}

void Bubble::on_create() {
    depth = depths::speech;
    alpha = 0;
    velocity.y = -rise_per_frame;
    start_timer(0, life_frames);
}

void Bubble::on_update() {
    if (!speaker_is_seen()) return;
    if (!parent_->speechtosay || parent_->hp == 0) return destroy();
    if (text_count_ > 0 && voice_.keep_talking()) --text_count_;
    ramp(alpha, 1, fade_per_second * dt());
}

void Bubble::on_draw(Canvas& canvas) {
    if (!speaker_is_seen()) return;
    // The speech ends at the anchor and grows upwards, clear of hats and help icons, as far as the view
    // allows.
    const double top = position.y - caption_.lines() * caption_.grid().line_height;
    caption_.draw(canvas, {position.x, std::max(top, camera().top + top_margin)}, alpha);
}

hero_dialog1::hero_dialog1(Speaker& speaker, std::string_view line)
    : Bubble(speaker, line, speech_grid().line_length) {}

void hero_dialog1::on_create() {
    for (hero_dialog1& other : each<hero_dialog1>())
        if (&other != this) other.destroy();
    Bubble::on_create();
    if (stage_is_being_set_up()) destroy();
}

RefusalBubble::RefusalBubble(Speaker& speaker, std::string_view line) : Bubble(speaker, line, line_cells) {}

TextGrid speech_grid() {
    return grids::small.centred().wrapped_at(wide_script() ? wide_line_cells : line_cells);
}

void RefusalBubble::raise(Speaker& speaker, Destination door) {
    const bool heaven = door == Destination::heaven;
    const Kind kind = heaven ? no_heaven : no_purgatory;
    if (ossuvel::exists(kind)) return;
    // The protest stands where the client's line did; together neither could be read.
    destroy_all(opt_dialog_parent);
    const std::string line = tr_text_common(heaven ? no_heaven_row : no_purgatory_row, rng().integer(2));
    create_as<RefusalBubble>(kind, speaker.position - Vec2{0, speech_height}, speaker, line);
}

} // namespace ossuvel
