/*
 * Builds the room where a caged client drops onto a rock, is broken out and speaks, after which
 * the game returns to the room it came from. The cage drives the scene: it creates the client,
 * carries it down, and on breaking sets it free and brings up the caption. The client then ends
 * the scene with a timer. The room holds the game in an exclusive pause from its creation until
 * that timer lifts it, so a path that never frees the client would never lift the pause here. The
 * eye, lava, rocks and skulls are scenery that takes no part in this.
 */
#include "cycle/special_clients.h"

#include "clients/speaker.h"
#include "cycle/wasteland.h"
#include "engine/registry.h"
#include "shell/backdrop.h"
#include "shell/caption.h"
#include "shell/help_icons.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "stage/desk/cage.h"
#include "stage/scenery/lava.h"
#include "state/room_return.h"
#include "state/speciclient.h"

namespace ossuvel {
namespace {

// The cage, rock and eye share one x, so the cage comes down in the middle of the rock, whose
// place is 1118 - 882 = 236 below the cage's.
constexpr Vec2 cage_spot{1000, 882};
constexpr Vec2 plate_spot{1000, 1118};
// High enough that its pupil stands clear above the freed client, where it would pass for a hat.
constexpr Vec2 eye_spot{1000, 730};

class opt_speciclientsroom : public Instance {
public:
    static constexpr Kind id = "opt_speciclientsroom"_kind;

private:
    void on_create() override {
        scrScreenConfig();
        frame_clock().gamepause = Pause::exclusive;
        create<effect_screenblack>();
    }
};

class speciclient_text1 : public Instance {
public:
    static constexpr Kind id = "speciclient_text1"_kind;

private:
    static constexpr int caption_row = 20;

    void on_create() override {
        depth = depths::text;
        alpha = 0;
    }

    // At twice the frame time per update, the caption is fully visible after half a second.
    void on_update() override { ramp(alpha, 1, 2 * dt()); }

    void on_draw(Canvas& canvas) override { caption_.draw_on_shade(canvas, position, alpha); }

    Caption caption_{grids::huge.centred().wrapped_at(20),
                     styled(TextStyle::gold, dlc_tr_text_stageend(caption_row))};
};

class speciclient_client : public Speaker {
public:
    static constexpr Kind id = "speciclient_client"_kind;

    // Called by the cage when it breaks. This is the one place that starts the timer, and so the
    // only way out of the room from here.
    void set_free() {
        scrSoundPlay("sound_client_freed"_sound);
        scrHeroDialogCreate();
        start_timer(0, frames_free);
    }

private:
    struct Captive {
        Sprite body;
        int line;
    };

    static constexpr int frames_free = 210;
    static constexpr std::array<Captive, SpecialClients::speciclientmax> captives{
        {{"s_hero_n300"_sprite, 1}, {"s_hero_n301"_sprite, 5}, {"s_hero_n302"_sprite, 9}}};

    void on_create() override {
        // Clients are numbered from 1 and the table from 0: client 3 takes index 2, while 0 is
        // treated like 1. A number past the table's end makes at() throw.
        const Captive& captive = captives.at(std::max(speciclient().speciclient, 1) - 1);
        sprite = captive.body;
        phrase = dlc_tr_text_herospeech(captive.line);
        depth = depths::client;
    }

    // Lifts the pause that the room's creation set, then leaves. The room to return to must have
    // been stored before this one was entered.
    void on_timer(int /*timer*/) override {
        frame_clock().gamepause = Pause::running;
        go_to_room(room_return().speciclientbefroom);
    }
};

class speciclient_cage : public DroppingCage {
public:
    static constexpr Kind id = "speciclient_cage"_kind;

private:
    static constexpr Vec2 caption_offset{0, 100};
    static constexpr Vec2 prompt_offset{190, 60};

    void on_create() override {
        DroppingCage::on_create();
        client_ = create<speciclient_client>(position);
        // A lower depth is drawn nearer the viewer, so the cage covers the client. The client has
        // to exist first, as its depth is read here.
        depth = client_->depth - 1;
        // Where the pad's button shows in its place, beside the cage and clear of the client in it.
        show_help(start + prompt_offset, {HelpInput::click, HelpReach::anywhere});
    }

    void on_update() override {
        // Read before the base update, which may end the fall. In the update that lands the cage
        // the client still takes the cage's height; from the next one on it stays at start.y,
        // whatever the cage does.
        const bool falling = dist > 0;
        DroppingCage::on_update();
        client_->position.y = falling ? position.y : start.y;
    }

    void on_draw(Canvas& canvas) override {
        DroppingCage::on_draw(canvas);
        // Moves with the cage, while the help icon was placed once from start; the two meet when
        // the cage is at start.
        draw_pad_prompt(canvas, Pad::a, position + prompt_offset);
    }

    // The caption hangs on the rock's fixed place, at (1000, 1218), and not on the cage.
    void on_broken() override {
        client_->set_free();
        create<speciclient_text1>(plate_spot + caption_offset);
    }

    Handle<speciclient_client> client_;
};

// The rock that the cage lands on, and smaller ones afloat around it.
class speciclient_plate : public Instance {
public:
    static constexpr Kind id = "speciclient_plate"_kind;

private:
    static constexpr Vec2 small_plates[] = {{-200, 150}, {-450, 100}, {250, 50}, {400, 120}};
    static constexpr double skulls_sunk = 20;

    void on_create() override {
        sprite = "s_speciclient_plate"_sprite;
        // Only draw_self uses this frame; the small rocks below are drawn from the same sprite
        // with no frame given.
        frame = 1;
        depth = depths::plate;
    }

    // One instance draws all these layers, so the order of calls decides what covers what: lava,
    // the large rock, the small ones, then the skulls along the camera's bottom edge.
    void on_draw(Canvas& canvas) override {
        for (LavaStrip& strip : lava_) strip.flow_and_draw(canvas, "s_main_lava"_sprite);
        draw_self(canvas);
        for (Vec2 offset : small_plates) canvas.sprite(sprite, position + offset);
        skulls_.drift_and_draw(canvas, camera().bottom + skulls_sunk);
    }

    std::array<LavaStrip, 2> lava_ = far_lava_strips;
    DriftingBand skulls_{"s_apoc_cherepa1_back"_sprite, 0.5, 2};
};

// The eclipse has become an eye, to watch.
class speciclient_eye : public Instance {
public:
    static constexpr Kind id = "speciclient_eye"_kind;

private:
    void on_create() override {
        sprite = "s_speciclient_eye"_sprite;
        depth = depths::far_scenery;
    }

    // The waves go under the eye and the shimmer over it.
    void on_draw(Canvas& canvas) override {
        waves_.glow_and_draw(canvas, position);
        draw_self(canvas);
        shimmer_.glow_and_draw(canvas, sprite, 1, position);
    }

    GlowingWaves waves_;
    Shimmer shimmer_{0};
};

// Skulls ("cherepa") that hang from the top of the picture.
struct SkullRow {
    Kind kind;
    DriftingBand band;
    double raised; // above the camera's top
};

// From the back.
constexpr SkullRow skull_rows[] = {
    {"speciclient_cherepa3u"_kind, {"s_apoc_cherepa3_back"_sprite, -0.2, 1}, 50},
    {"speciclient_cherepa2u"_kind, {"s_apoc_cherepa2_back"_sprite, 0.3, 1.5}, 20},
    {"speciclient_cherepa1u"_kind, {"s_apoc_cherepa1_back"_sprite, -0.5, 2}, 50},
};

// One class serves all the rows, each registered under its own kind. They share a depth, so depth
// does not set them apart; the table lists them from the back.
class HangingSkulls : public Instance {
public:
    explicit HangingSkulls(const SkullRow& row) : row_(row) { depth = depths::near_scenery; }

private:
    void on_draw(Canvas& canvas) override {
        // Measured from the camera's top at each draw, so the row keeps to the edge of the
        // picture; a raise of 50 puts it 50 above that edge.
        row_.band.drift_and_draw(canvas, camera().top - row_.raised, true);
    }

    SkullRow row_;
};

} // namespace

void register_special_clients(Registry& registry) {
    // The client and the caption are registered but not placed below, because the cage creates
    // them during play.
    registry.add<opt_speciclientsroom, speciclient_text1, speciclient_client, speciclient_cage,
                 speciclient_plate, speciclient_eye>();
    std::vector<Placement> placements{{opt_speciclientsroom::id, {}},
                                      {opt_backgrounds::id, {}},
                                      {speciclient_eye::id, eye_spot},
                                      {speciclient_plate::id, plate_spot},
                                      {speciclient_cage::id, cage_spot}};
    registry.add_rows<HangingSkulls>(skull_rows);
    // Placements come from the same table as the kinds, so a new row needs no change here.
    for (const SkullRow& row : skull_rows) placements.push_back({row.kind, {}});
    registry.add_room("speciclientsroom"_room, std::move(placements));
}

} // namespace ossuvel
