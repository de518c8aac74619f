#include "clients/bubbles.h"

#include <algorithm>
#include <utility>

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

// A phrase of Chinese or Korean longer than a line, broken where it reaches the line's end, as those lines
// may break between any two characters; the wrap breaks only at spaces, and would give each character of such
// a phrase a line of its own until the rest fitted.
std::string broken_within(std::string_view text, int cells) {
    std::string broken;
    int run = 0;
    for (const char byte : text) {
        const bool begins_character = (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
        if (byte == ' ') {
            run = -1;
        } else if (begins_character && run == cells) {
            broken += ' ';
            run = 0;
        }
        if (begins_character) ++run;
        broken += byte;
    }
    return broken;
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
    // What to keep off and shade over is told afresh every frame.
    const std::vector<Rect> kept_off = std::exchange(kept_off_, {});
    const std::vector<Rect> shaded_over = std::exchange(shaded_over_, {});
    if (!speaker_is_seen()) return;
    // The speech ends at the anchor and grows upwards, clear of hats and help icons, as far as the view
    // allows.
    const double height = caption_.lines() * caption_.grid().line_height;
    Vec2 at{position.x, std::max(position.y - height, camera().top + top_margin)};
    beside_ = beside_ || (clear_of_ && at.y + height > clear_of_->top);
    if (beside_ && clear_of_) {
        // There it lies over the hell's door, which its shade keeps from showing through.
        at = place_beside(*clear_of_);
        caption_.draw_shade(canvas, at, alpha);
    } else {
        // Held down from the view's top edge, or moved along the line, the words lie over the office's
        // roof, its pipes and the puffs of clients arriving: a deep shade keeps those from showing through.
        const bool moved = at.y > position.y - height;
        for (const Rect& scenery : kept_off) at += clearing(scenery, at);
        const std::optional<Rect> box = caption_.text_box(at);
        const auto crosses = [&](const Rect& scenery) {
            return box && box->left < scenery.right && scenery.left < box->right &&
                   box->top < scenery.bottom && scenery.top < box->bottom;
        };
        if (moved || at.x != position.x || std::ranges::any_of(shaded_over, crosses))
            caption_.draw_shade(canvas, at, alpha, Shade::deep);
    }
    caption_.draw(canvas, at, alpha);
}

// How far the words drawn at `at` move to clear the scenery: above it where the view has room for them there,
// else along the line, away from its middle.
Vec2 Bubble::clearing(const Rect& scenery, Vec2 at) const {
    constexpr double gap = 8;
    const std::optional<Rect> box = caption_.text_box(at);
    if (!box || box->right <= scenery.left || scenery.right <= box->left || box->bottom <= scenery.top ||
        scenery.bottom <= box->top)
        return {};
    const double up = scenery.top - gap - box->bottom;
    if (box->top + up >= camera().top + top_margin) return {0, up};
    return {scenery.centre().x < box->centre().x ? scenery.right + gap - box->left
                                                 : scenery.left - gap - box->right,
            0};
}

Vec2 Bubble::place_beside(const Rect& row) {
    constexpr double gap = 16;
    constexpr int fewest_cells = 6;
    const double left = camera().left + top_margin;
    const int cells =
        std::max(fewest_cells, whole((row.left - gap - left) / cell_width(caption_.grid().advance)));
    if (caption_.grid().line_length != cells) {
        caption_.set_grid(caption_.grid().wrapped_at(cells));
        if (wide_script()) caption_.set(broken_within(caption_.text(), cells));
    }
    return {row.left - gap - caption_.width() / 2, std::max(camera().top + top_margin, row.top)};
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
