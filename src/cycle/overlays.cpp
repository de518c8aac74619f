#include "cycle/overlays.h"

#include "clients/pools.h"
#include "cycle/ranks.h"
#include "engine/catalog.h"
#include "engine/registry.h"
#include "shell/caption.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/onstage.h"
#include "state/platform_flags.h"

namespace ossuvel {
namespace {

Rect sprite_box(Sprite sprite, Vec2 at) {
    const SpriteInfo* info = sprite_info(sprite);
    if (!info) return Rect::sized(at, {});
    return Rect::sized(at - info->origin * art_scale, info->size * art_scale);
}

// Darkens the page and shows pictures under a golden title, each of which comes up from grey into colour.
class Ceremony : public Instance {
protected:
    static constexpr double full_darkness = 0.85;
    static constexpr double grey = 90; // the angles of a reveal
    static constexpr double coloured = 180;

    Ceremony(int title_row, double delay)
        : title_(grids::huge.centred().wrapped_at(20), styled(TextStyle::gold, tr_text_stageend(title_row))),
          delay_(delay) {
        depth = depths::overlay;
    }

    // One frame of a reveal. True once the picture is in colour.
    bool reveal() { return ramp(pos_angle, coloured, 3); }
    void close() { closing_ = true; }

    void start_in_the_dark() {
        started_ = true;
        darkness_ = full_darkness;
        shown_ = 1;
    }

    double pos_angle = grey;

private:
    static constexpr double fade_per_second = 2;
    static constexpr Vec2 title_offset{0, -300};

    virtual Sound opening_sound() const = 0;
    virtual void perform() = 0;
    virtual void draw_picture(Canvas& canvas, double shown) const = 0;
    // Where the picture reaches, from the centre of the view.
    virtual Rect picture_box() const = 0;

    void on_update() override {
        if (!started_ && count_down(delay_)) {
            started_ = true;
            scrSoundPlay(opening_sound());
        }
        if (!started_) return;
        // The card and its title come up once the page has gone dark, and go first, so that they never
        // stand on the page's own words while those can still be read.
        if (!closing_) {
            if (ramp(darkness_, full_darkness, fade_per_second * dt()))
                ramp(shown_, 1, fade_per_second * dt());
            return perform();
        }
        const bool faded = ramp(shown_, 0, 2 * fade_per_second * dt());
        if (!ramp(darkness_, 0, fade_per_second * dt()) || !faded) return;
        frame_clock().gamepause = Pause::running;
        destroy();
    }

    void on_draw(Canvas& canvas) override {
        if (!started_) return;
        fill_screen(canvas, colors::black, darkness_);
        // The title and the picture stand on a card of their own, which hides the page's words beneath them.
        const Vec2 centre = camera().centre();
        draw_card(canvas, centre.x, {picture_box().moved(centre), title_.box(centre + title_offset)}, shown_);
        title_.draw(canvas, camera().centre() + title_offset, shown_);
        if (platform_flags().shaderYES) canvas.set_shader(Shader::saturation, 1 - sin_degrees(pos_angle));
        draw_picture(canvas, shown_);
        canvas.set_shader(Shader::none);
    }

    Caption title_;
    double delay_; // seconds
    double darkness_ = 0;
    double shown_ = 0; // the opacity of the card, its title and its picture
    bool started_ = false;
    bool closing_ = false;
};

class stageend_heroes_unlock : public Ceremony {
public:
    static constexpr Kind id = "stageend_heroes_unlock"_kind;

    stageend_heroes_unlock() : Ceremony(16, 0.5) {}

    using Ceremony::start_in_the_dark;

private:
    static constexpr double hold_seconds = 0.5;
    static constexpr Vec2 figure_offset{0, -100};

    void on_create() override {
        un_her_sprites_ = bodies_unlocked_by(onstage().onstage_heroes_unlocked);
        rng().shuffle(un_her_sprites_);
    }

    Sound opening_sound() const override { return "sound_client_unlocked"_sound; }

    void perform() override {
        if (!reveal() || !count_down(hold_)) return;
        if (!un_her_sprites_.empty()) un_her_sprites_.pop_back();
        if (un_her_sprites_.empty()) return close();
        pos_angle = grey;
        hold_ = hold_seconds;
        scrSoundPlay(opening_sound());
    }

    Rect picture_box() const override { return sprite_box("s_stageend_spotlight"_sprite, figure_offset); }

    void draw_picture(Canvas& canvas, double shown) const override {
        const Vec2 at = camera().centre() + figure_offset;
        canvas.sprite("s_stageend_spotlight"_sprite, at, {.alpha = shown});
        if (!un_her_sprites_.empty()) canvas.sprite(un_her_sprites_.back(), at, {.alpha = shown});
    }

    std::vector<Sprite> un_her_sprites_; // those still to show, the last one first
    double hold_ = hold_seconds;
};

class stageend_lvl_increase : public Ceremony {
public:
    static constexpr Kind id = "stageend_lvl_increase"_kind;

    stageend_lvl_increase() : Ceremony(17, 2) {}

private:
    enum class Phase { old_rank, fading, new_rank };

    static constexpr double fading_step = 12;
    static constexpr Vec2 portrait_offset{0, 50};

    Sound opening_sound() const override { return "sound_promotion_roll"_sound; }

    void perform() override {
        switch (phase_) {
            case Phase::old_rank:
                if (!reveal() || !count_down(old_rank_hold_)) return;
                scrSoundPlay("sound_promotion"_sound);
                phase_ = Phase::fading;
                return;
            case Phase::fading:
                if (!ramp(pos_angle, grey, fading_step)) return;
                create<effect_screenwhite>();
                phase_ = Phase::new_rank;
                return;
            case Phase::new_rank:
                if (count_down(flash_hold_) && reveal() && count_down(new_rank_hold_)) finish();
                return;
        }
    }

    void finish() {
        if (onstage().onstage_heroes_unlocked == 0) return close();
        create<effect_screenwhite>();
        create<stageend_heroes_unlock>().start_in_the_dark();
        // The parade draws from this frame on, so the page does not show through between the two.
        destroy();
    }

    Rect picture_box() const override {
        return sprite_box("s_stageselect_portraits"_sprite, portrait_offset);
    }

    void draw_picture(Canvas& canvas, double shown) const override {
        const int level = save_slot().reaper_lvl - (phase_ == Phase::new_rank ? 0 : 1);
        draw_rank(canvas, "s_stageselect_portraits"_sprite, level, camera().centre() + portrait_offset,
                  shown);
    }

    Phase phase_ = Phase::old_rank;
    double old_rank_hold_ = 1; // seconds
    double flash_hold_ = 1.0 / 3;
    double new_rank_hold_ = 2;
};

} // namespace

void show_promotion() {
    create<stageend_lvl_increase>();
}

void show_unlocked_clients() {
    if (onstage().onstage_heroes_unlocked > 0) {
        create<stageend_heroes_unlock>();
    } else {
        frame_clock().gamepause = Pause::running;
    }
}

void register_overlays(Registry& registry) {
    registry.add<stageend_lvl_increase, stageend_heroes_unlock>();
}

} // namespace ossuvel
