// Eight pages of credits over the Reaper's living room, in which he dresses up for each of the roles.

#include "engine/registry.h"
#include "frontend/screens.h"
#include "shell/caption.h"
#include "shell/fog.h"
#include "shell/lamp_light.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/platform_flags.h"

namespace ossuvel {
namespace {

constexpr Kind page_object = "credits_text_parent"_kind;

// The page that names the libraries and fonts differs by language, and so does its portrait.
struct ThanksPage {
    int row;
    int small_lines; // none: it is set like the pages of roles
    bool picture;
    int portrait;
};

constexpr EnumTable<Language, ThanksPage> thanks_pages{
    ThanksPage{6, 5, true, 6},   // ru
    ThanksPage{6, 5, true, 6},   // en
    ThanksPage{7, 7, false, 8},  // pt
    ThanksPage{7, 7, false, 10}, // fr
    ThanksPage{7, 0, false, 12}, // de
    ThanksPage{7, 0, false, 14}, // uk
    ThanksPage{6, 3, true, 6},   // zh
    ThanksPage{6, 4, false, 16}, // ko
    ThanksPage{7, 3, false, 18}, // es
    ThanksPage{7, 6, false, 20}, // ro
};

const ThanksPage& thanks_page() {
    return thanks_pages[settings().lang];
}

struct Manner {
    Kind kind;
    double starts_above_camera;
    double slowest;
    double share; // of the remaining way, in each frame
    TextGrid grid{};
    Sprite picture{};
};

constexpr Manner small_line{"credits_text1"_kind, 500, 10, 0.2, credits_line_grid};
constexpr Manner big_line{"credits_text2"_kind, 600, 8, 0.1, credits_name_grid};
constexpr Manner picture{"credits_pic1"_kind, 600, 8, 0.1, {}, "s_credits_pic1"_sprite};
// The title's emblem, over the game's name on the first page.
constexpr Manner emblem{"credits_emblem"_kind, 600, 8, 0.1, {}, "s_logo_emblem"_sprite};

// A line or a picture that drops to the place at which it was created, and fades when its page is over.
class PageObject : public Instance {
public:
    PageObject(const Manner& manner, std::string_view text) : manner_(manner), message_(manner.grid, text) {}

    bool going_destroy = false;

private:
    void on_create() override {
        sprite = manner_.picture;
        depth = depths::text;
        position.y = camera().top - manner_.starts_above_camera;
    }

    void on_update() override {
        ramp(position.y, start.y, std::max(manner_.slowest, (start.y - position.y) * manner_.share));
        if (going_destroy && ramp(alpha, 0, 0.1)) destroy();
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        message_.draw(canvas, position, alpha);
    }

    const Manner& manner_;
    Caption message_;
};

void drop_in(const Manner& manner, double below_centre, std::string_view text = {}) {
    create_as<PageObject>(manner.kind, camera().centre() + Vec2{0, below_centre}, manner, text);
}

// The emblem stands on its lowest pixel, in the middle of the camera, just above the name's line, and
// clears the camera's top edge by a margin. It drops in as the name does, keeping the same height above it
// all the way down.
void show_title() {
    constexpr double name_line = -100, above_name = 112;
    drop_in(big_line, name_line, tr_text_credits(0));
    const SpriteInfo* art = sprite_info(emblem.picture);
    if (!art) return; // a content fault, already reported
    const Vec2 foot{art->mask.centre().x - art->origin.x, art->mask.bottom - art->origin.y};
    const Vec2 rest = camera().centre() - Vec2{0, above_name} - foot * art_scale;
    PageObject& shown = create_as<PageObject>(emblem.kind, rest, emblem, std::string_view{});
    shown.position.y -= camera().centre().y + name_line - rest.y;
}

void show_role(int row) {
    drop_in(small_line, -200, tr_text_credits(row, 0));
    drop_in(small_line, -130, tr_text_credits(row, 1));
    drop_in(big_line, 0, tr_text_credits(row, 2));
}

void show_thanks(const ThanksPage& page) {
    if (page.small_lines == 0) show_role(page.row);
    for (int line = 0; line < page.small_lines; ++line)
        drop_in(small_line, -320 + 70 * line, tr_text_credits(page.row, line));
    if (page.picture) drop_in(picture, 100);
}

class credits_heroes : public Instance {
public:
    static constexpr Kind id = "credits_heroes"_kind;

    void change() { frame = frame == last_role ? thanks_page().portrait : frame + 1; }
    bool bows_out() const { return frame == thanks_page().portrait + 1; }

private:
    static constexpr int last_role = 5;

    void on_create() override {
        sprite = "s_credits_heroes"_sprite;
        alpha = 0;
    }

    void on_update() override { ramp(alpha, 1, 0.1); }
};

class credits_magicfog : public magicfog {
public:
    static constexpr Kind id = "credits_magicfog"_kind;

    explicit credits_magicfog(credits_heroes& portrait) : portrait_(portrait) {}

private:
    void on_update() override {
        magicfog::on_update();
        if (!portrait_ || !is_thick()) return;
        if (!std::exchange(ii_change_, true)) {
            portrait_->change();
        } else if (portrait_->bows_out()) {
            portrait_->destroy();
        }
    }

    Handle<credits_heroes> portrait_;
    bool ii_change_ = false; // it has changed its portrait
};

// "divan": the sofa. The cat asleep on it twitches every two seconds.
class credits_divan : public Instance {
public:
    static constexpr Kind id = "credits_divan"_kind;

private:
    static constexpr int sofa = 0, cat = 2, first_twitch = 4, after_twitch = 6; // frames

    void on_create() override {
        sprite = "s_credits_divan"_sprite;
        depth = depths::reaper;
    }

    void on_update() override {
        if (!count_down(until_twitch_) || !ramp(twitch_, after_twitch, 0.2)) return;
        twitch_ = first_twitch;
        until_twitch_ = 2;
    }

    void on_draw(Canvas& canvas) override {
        for (int layer : {sofa, cat}) canvas.sprite(sprite, position, {.frame = layer});
        if (twitch_ > first_twitch) canvas.sprite(sprite, position, {.frame = twitch_});
    }

    double until_twitch_ = 2;
    double twitch_ = first_twitch;
};

struct credits_svet : prolog_svet {
    static constexpr Kind id = "credits_svet"_kind;
    credits_svet() : prolog_svet("s_credits_svet"_sprite) {}
};

class opt_credits : public Instance {
public:
    static constexpr Kind id = "opt_credits"_kind;

private:
    enum Page { title = 1, thanks = 7, farewell };

    static constexpr int farewell_row = 12;

    void on_create() override {
        depth = depths::backdrop;
        scrScreenConfig();
        if (!platform_flags().isdevice) window().cursor = {};
        start_timer(0, 30);
    }

    void on_timer(int) override {
        if (++page_num_ > farewell) return go_to_room("mainmenuroom"_room);
        for (PageObject& old : each<PageObject>(page_object)) old.going_destroy = true;
        show_page();
        if (page_num_ > title)
            for (credits_heroes& portrait : each<credits_heroes>())
                create<credits_magicfog>(portrait.position + Vec2{0, 4}, portrait).start_now();
        start_timer(0, 180);
    }

    void show_page() const {
        switch (page_num_) {
            case title: return show_title();
            case thanks: return show_thanks(thanks_page());
            case farewell: return drop_in(big_line, -100, tr_text_credits(farewell_row));
            default: return show_role(page_num_ - 1);
        }
    }

    void on_draw(Canvas& canvas) override {
        canvas.sprite("s_credits_background"_sprite, position);
        fill_screen(canvas, colors::black, 0.7);
    }

    int page_num_ = 0;
};

} // namespace

void register_credits(Registry& registry) {
    registry.add<opt_credits, credits_heroes, credits_magicfog, credits_divan, credits_svet>();
    registry.add_kind(page_object);
    for (const Manner* manner : {&small_line, &big_line, &picture, &emblem})
        registry.add_kind(manner->kind, page_object);
    registry.add_room("creditsroom"_room, {
                                              {opt_credits::id, {120, 520}},
                                              {credits_divan::id, {1000, 1440}},
                                              {credits_heroes::id, {660, 1440}},
                                              {credits_svet::id, {1330, 1440}},
                                          });
}

} // namespace ossuvel
