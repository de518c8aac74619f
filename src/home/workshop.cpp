// The fourth room: the sandglass lengthens the fate day, the portal in the fridge makes room for more food.

#include "engine/audio.h"
#include "engine/registry.h"
#include "home/decor.h"
#include "home/home_room.h"
#include "home/notes.h"
#include "home/price_tags.h"
#include "shell/achievements.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "state/settings.h"

namespace ossuvel {
namespace {

// Shared by the sandglass and its fading copy, so that both look alike.
constexpr Sprite sandglass_picture = "s_reaper_room4_sandglass"_sprite;
// The values are frame numbers of the picture above.
enum SandglassLayer { woodwork, glass, glow };

// Takes the price of the next level, raises the level in memory and saves the raised value: from
// level 2 it stores 3. If the purse is too small, neither level changes.
bool buy_level(Upgrade& upgrade, const saves::Count& saved_level) {
    if (!pay(upgrade.next_price())) return false;
    store(saved_level, ++upgrade.level);
    return true;
}

// Holds the upgrade by reference, so once a level is bought the amount is the next price and the
// figure rolls there by itself.
class UpgradeTag : public PriceTag {
public:
    explicit UpgradeTag(const Upgrade& upgrade) : upgrade_(upgrade) {}

private:
    int amount() const override { return upgrade_.next_price(); }

    const Upgrade& upgrade_;
};

class reaper_room4_sand : public Instance {
public:
    static constexpr Kind id = "reaper_room4_sand"_kind;

private:
    void on_create() override {
        sprite = "s_reaper_room4_sand"_sprite;
        set_scale(1);
        depth = 1;
        alpha = rng().real(0.9, 1);
        velocity.y = rng().real(2, 4);
    }
    void on_update() override {
        // The sandglass stands at 1216 and drops its grains from 195 above, at 1021, so a grain
        // falls 189 before it goes, just short of the foot.
        if (position.y >= 1210) destroy();
    }
};

// The copy of the sandglass that swells and fades after a purchase.
class reaper_room4_sandglass_dead : public Instance {
public:
    static constexpr Kind id = "reaper_room4_sandglass_dead"_kind;

private:
    void on_update() override {
        set_scale(scale.x + 0.5 * dt());
        // From full alpha the fade takes half a second, in which the copy grows by 0.25.
        if (ramp(alpha, 0, 2 * dt())) destroy();
    }
    void on_draw(Canvas& canvas) override {
        for (const auto layer : {glass, woodwork})
            canvas.sprite(sandglass_picture, position, {.frame = layer, .scale = scale, .alpha = alpha});
    }
};

class reaper_room4_sandglass : public Instance {
public:
    static constexpr Kind id = "reaper_room4_sandglass"_kind;

private:
    void on_create() override { sprite = sandglass_picture; }
    // Waits for the copy of the last purchase to fade, which spaces purchases by about half a
    // second, and refuses input while a note holds the game.
    static bool ready() { return !frame_clock().paused() && !ossuvel::exists<reaper_room4_sandglass_dead>(); }

    void on_press() override {
        if (ready()) use();
    }

    void on_update() override {
        if (ready() && take(Pad::x)) use();
        // The phase starts over when the pointer leaves, so each glow begins near alpha 0.2 and
        // peaks at 0.5 after 16 updates.
        dt_sandalpha_ = under_pointer() ? dt_sandalpha_ + pi / 32 : 0;
        since_grain_ += dt();
        // Two grains a second, ten under the pointer. The limit is chosen anew at each update, so
        // if 0.3 seconds have passed when the pointer arrives, a grain falls at once.
        if (!reached(since_grain_, under_pointer() ? 0.1 : 0.5)) return;
        since_grain_ = 0;
        create<reaper_room4_sand>(position + Vec2(4 * rng().integer(2), -195));
    }

    void use() {
        // The first press in a slot opens the explanation and buys nothing.
        if (introduce_once(saves::room4sandglass, "reaper_room4_sticker1"_kind)) return;
        // Too few skulls end the press without sound or note.
        if (!buy_level(fate_state().upgrade_timer, saves::timer_upgrade)) return;
        chime();
        scrAchievementDLC(107);
        create<reaper_room4_sandglass_dead>(position);
    }

    static void chime() {
        constexpr Sound chime = "sound_clock_chronos1"_sound;
        // The fade of the last chime left the level at 0, so it is raised again before the sound
        // starts.
        audio().set_level(chime, 1);
        scrSoundPlay(chime);
        audio().fade(chime, 0, 1);
    }

    void on_draw(Canvas& canvas) override {
        // The glow goes between the glass and the woodwork, so the frame is not lit over.
        canvas.sprite(sprite, position, {.frame = glass});
        if (under_pointer())
            canvas.sprite(sprite, position, {.frame = glow, .alpha = 0.2 + 0.3 * std::sin(dt_sandalpha_)});
        canvas.sprite(sprite, position, {.frame = woodwork});
    }

    double dt_sandalpha_ = 0; // the phase of the glow
    double since_grain_ = 0;  // seconds
};

// A dish that tumbles near the portal.
class FlyingFood : public Instance {
protected:
    void on_create() override {
        sprite = "s_reaper_room4_food"_sprite;
        frame = rng().integer(6);
        alpha = 0;
        depth = -2;
    }
    // The caller decides at each update whether the dish fades. Until then it appears at 3 per
    // second, in a third of a second; afterwards it fades at the given rate and is destroyed at 0.
    void tumble(double degrees, bool fading, double fade_per_second) {
        angle -= degrees;
        if (!fading) ramp(alpha, 1, 3 * dt());
        if (fading && ramp(alpha, 0, fade_per_second * dt())) destroy();
    }
};

// Thrown out by a purchase.
class reaper_room4_food : public FlyingFood {
public:
    static constexpr Kind id = "reaper_room4_food"_kind;

    reaper_room4_food() {
        velocity.x = -rng().real(3, 5);
        // Pulls the dish upwards.
        gravity = -0.1;
    }

private:
    // Fades once it rises at a speed of 5, which takes 50 steps of 0.1. The pull goes on, so the
    // fade is not broken off.
    void on_update() override { tumble(2, reached(-velocity.y, 5), 3); }
};

// Swings out and is drawn back in while the pointer rests on the fridge.
class reaper_room4_food2 : public FlyingFood {
public:
    static constexpr Kind id = "reaper_room4_food2"_kind;

    reaper_room4_food2() { velocity.x = -rng().real(2, 3); }

private:
    void on_update() override {
        // A start of -2 to -3 is used up after 0.4 to 0.6 seconds, and then the dish turns back to
        // the right.
        velocity.x += 5 * dt();
        // It fades on the way back alone, from 20 short of where it started, so it seems to vanish
        // into the portal.
        tumble(5, velocity.x > 0 && position.x >= start.x - 20, 5);
    }
};

class reaper_room4_portal : public Instance {
public:
    static constexpr Kind id = "reaper_room4_portal"_kind;

    // The fridge sells nothing until the puff is over.
    bool at_rest() const { return dt_scale_ == 0; }

    void throw_food() {
        // The puff shrinks at 2 per second, so it lasts 0.2 seconds.
        dt_scale_ = 0.4;
        const double x = rng().real(-16, 16);
        create<reaper_room4_food>(position + Vec2{x, rng().real(-16, 16)});
    }

    void suck_food() const {
        // Called at every update under the pointer, so the test keeps it to one dish at a time;
        // the next comes when the last is gone.
        if (!ossuvel::exists<reaper_room4_food2>())
            create<reaper_room4_food2>(position + Vec2{0, rng().real(-30, 30)});
    }

private:
    void on_update() override { ramp(dt_scale_, 0, 2 * dt()); }

    void on_draw(Canvas& canvas) override {
        // One angle for each layer of the picture; the first does not turn.
        const std::array angles{0.0, 6 * clock_sine(600), 3 * clock_sine(300, pi / 2)};
        for (int layer = 0; layer < std::ssize(angles); ++layer) {
            // The two sines are a quarter turn apart, so a layer moves on a circle of radius 2.
            // The layer number shifts the phase and keeps the layers out of step.
            const Vec2 drift{2 * clock_sine(300, layer), 2 * clock_sine(300, layer + pi / 2)};
            // The outer term makes later layers pulse more: 0.1, 0.15 and 0.2 around the common
            // size.
            const double size = art_scale + dt_scale_ + (0.1 + 0.05 * layer) * clock_sine(100, layer);
            canvas.sprite("s_reaper_room4_portal"_sprite, position + drift,
                          {.frame = layer, .scale = {size, size}, .angle = angles[layer]});
        }
    }

    double dt_scale_ = 0; // its puff after a purchase
};

class reaper_room4_holodilnik : public Instance {
public:
    static constexpr Kind id = "reaper_room4_holodilnik"_kind;

private:
    void on_create() override {
        sprite = "s_reaper_room4_holodilnik"_sprite;
        depth = 1;
        // Made here and kept by handle, because ready() asks it at each press and update.
        portal_ = create<reaper_room4_portal>(position);
        // The fridge takes depth 1 and this second picture -1, which leaves room between them for
        // the portal.
        put_decor(sprite, position, 1).depth = -1;
    }

    bool ready() const { return !frame_clock().paused() && portal_->at_rest(); }

    void on_press() override {
        if (ready()) use();
    }

    void on_update() override {
        if (ready() && take(Pad::y)) use();
        if (under_pointer()) portal_->suck_food();
    }

    void use() {
        // As with the sandglass, the first press explains and a later one buys.
        if (introduce_once(saves::room4holod, "reaper_room4_sticker2"_kind)) return;
        if (!buy_level(fate_state().upgrade_food, saves::food_upgrade)) return;
        scrSoundPlay("sound_thud"_sound);
        scrSoundPlay("sound_coins"_sound);
        scrAchievementDLC(106);
        // Starts the puff, which in turn holds back the next purchase.
        portal_->throw_food();
    }

    Handle<reaper_room4_portal> portal_;
};

// Stands between his two inventions and shows their pad buttons.
class reaper_room4_reaper : public Instance {
public:
    static constexpr Kind id = "reaper_room4_reaper"_kind;

private:
    void on_create() override { animate("s_reaper_room4_reaper"_sprite, 0.2); }
    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        draw_pad_prompt(canvas, Pad::x, position + Vec2{-100, -160});
        draw_pad_prompt(canvas, Pad::y, position + Vec2{100, -160});
    }
};

class opt_reaper_room4 : public HomeRoom {
public:
    static constexpr Kind id = "opt_reaper_room4"_kind;

private:
    void furnish() override {
        create<reaper_room4_sandglass>({640, 1216});
        create<reaper_room4_holodilnik>({1380, 1040});
        create<reaper_room4_reaper>({960, 1064});
        // Both tags share one class but need kinds of their own, so each is created under a given
        // kind. They refer to the same upgrades that the sandglass and the fridge raise.
        create_as<UpgradeTag>("reaper_room4_price1"_kind, {460, 740}, fate_state().upgrade_timer);
        create_as<UpgradeTag>("reaper_room4_price2"_kind, {1200, 740}, fate_state().upgrade_food);
        create<reaper_room_lamp>({960, 560}, reaper_room_lamp::Status::lit);
        put_decor("s_reaper_room4_blueprint"_sprite, {1160, 880});
    }
};

} // namespace

void register_workshop(Registry& registry) {
    registry.add<opt_reaper_room4, reaper_room4_sandglass, reaper_room4_sandglass_dead, reaper_room4_sand,
                 reaper_room4_holodilnik, reaper_room4_portal, reaper_room4_food, reaper_room4_food2,
                 reaper_room4_reaper>();
    // The kinds of the tags are registered by name, since UpgradeTag has no id of its own.
    registry.add_kind("reaper_room4_price1"_kind);
    registry.add_kind("reaper_room4_price2"_kind);
    registry.add_room("reaper_room4"_room, {{opt_reaper_room4::id, HomeRoom::place}});
}

} // namespace ossuvel
