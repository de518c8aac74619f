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
// The office's seal in its wreath, under the thanks on the last page, which would hang in a frame no higher
// than a line otherwise.
constexpr Manner seal{"credits_farewell"_kind, 600, 8, 0.1, {}, "s_credits_farewell"_sprite};

// A line or a picture that drops to the place at which it was created, and fades when its page is over.
class PageObject : public Instance {
public:
    PageObject(const Manner& manner, std::string_view text) : manner_(manner), message_(manner.grid, text) {}

    bool going_destroy = false;

    bool is_emblem() const { return &manner_ == &emblem; }

    // What it covers where it comes to rest.
    std::optional<Rect> rest_box() const {
        if (!manner_.picture) return message_.box(start);
        const SpriteInfo* art = sprite_info(manner_.picture);
        if (!art) return std::nullopt;
        const Rect& mask = art->mask;
        const Vec2 from = art->origin;
        return Rect{start.x + (mask.left - from.x) * art_scale, start.y + (mask.top - from.y) * art_scale,
                    start.x + (mask.right - from.x) * art_scale,
                    start.y + (mask.bottom - from.y) * art_scale};
    }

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

// The frame that the pages after the title hang in keeps this far from the edges of the view, and its gilt
// ring is so many art pixels wide.
constexpr double frame_edge_gap = 32;
constexpr double frame_ring = 8;

void show_role(int row) {
    drop_in(small_line, -200, tr_text_credits(row, 0));
    drop_in(small_line, -130, tr_text_credits(row, 1));
    drop_in(big_line, 0, tr_text_credits(row, 2));
}

// The page of thanks that is set like the pages of roles names no person on its last line, and takes the
// smaller letters wherever the larger ones would run past its frame.
void show_thanks_as_a_role(int row) {
    constexpr double least_margin = 16; // between the letters and the frame
    const std::string last{tr_text_credits(row, 2)};
    const double room = camera().width() - 2 * (frame_edge_gap + frame_ring * art_scale + least_margin);
    if (Caption(credits_name_grid, last).width() <= room) return show_role(row);
    drop_in(small_line, -200, tr_text_credits(row, 0));
    drop_in(small_line, -130, tr_text_credits(row, 1));
    drop_in(small_line, -60, last);
}

// The thanks for playing, and the seal under them, that far below the middle of the wreath from the line.
void show_farewell(std::string_view thanks) {
    constexpr double line = -100, seal_below_line = 178;
    drop_in(big_line, line, thanks);
    drop_in(seal, line + seal_below_line);
}

void show_thanks(const ThanksPage& page) {
    if (page.small_lines == 0) show_thanks_as_a_role(page.row);
    constexpr double first_line = -320, line_step = 70, picture_below_last = 140;
    for (int line = 0; line < page.small_lines; ++line)
        drop_in(small_line, first_line + line_step * line, tr_text_credits(page.row, line));
    // Under the last line however many there are, so that a short page leaves no gap in its frame.
    if (page.picture) drop_in(picture, first_line + line_step * (page.small_lines - 1) + picture_below_last);
}

// The gilt frame on the wall that the pages after the title hang in. It holds the lines of the page that is
// coming, with room to spare, and grows or shrinks to each page as the pages change; it is never narrower
// than the widest page of roles, so that they all hang in one frame.
class credits_board : public Instance {
public:
    static constexpr Kind id = "credits_board"_kind;

private:
    static constexpr double margin_x = 96, margin_y = 56, least_width = 1120;
    static constexpr double part = 16; // of the frame's sprite's corners, in art pixels
    static constexpr double corner = part * art_scale;

    void on_create() override {
        depth = depths::far_scenery;
        alpha = 0;
    }

    void on_update() override {
        std::optional<Rect> lines;
        bool title = false; // the title's page has its own emblem, and no frame
        for (const PageObject& line : each<PageObject>(page_object)) {
            if (line.going_destroy) continue;
            title = title || line.is_emblem();
            const std::optional<Rect> box = line.rest_box();
            if (!box) continue;
            lines = !lines ? *box
                           : Rect{std::min(lines->left, box->left), std::min(lines->top, box->top),
                                  std::max(lines->right, box->right), std::max(lines->bottom, box->bottom)};
        }
        if (!lines || title) {
            ramp(alpha, 0, 0.1);
            return;
        }
        const double centre_x = camera().centre().x;
        // Within the view, on the narrowest screens too.
        const double half_width = std::min(
            camera().width() / 2 - frame_edge_gap,
            std::max(least_width / 2, std::max(centre_x - lines->left, lines->right - centre_x) + margin_x));
        const Rect target{centre_x - half_width, lines->top - margin_y, centre_x + half_width,
                          lines->bottom + margin_y};
        if (alpha == 0) frame_ = target;
        for (auto [now, goal] : {std::pair{&frame_.left, target.left},
                                 {&frame_.top, target.top},
                                 {&frame_.right, target.right},
                                 {&frame_.bottom, target.bottom}})
            ramp(*now, goal, std::max(2.0, std::abs(goal - *now) * 0.15));
        ramp(alpha, 1, 0.1);
    }

    void on_draw(Canvas& canvas) override {
        if (alpha <= 0) return;
        const Rect outer = on_art_pixels(frame_);
        constexpr Color shadow{0, 0, 0};
        constexpr Color velvet_top{46, 20, 38}, velvet_foot{24, 10, 24};
        canvas.rectangle(outer.moved({2 * art_scale, 2 * art_scale}), shadow, 0.45 * alpha);
        canvas.rectangle(outer.grown(-frame_ring * art_scale), Gradient{velvet_top, velvet_foot},
                         0.94 * alpha);
        // The cords that it hangs by, up past the top of the view.
        constexpr Color cord{92, 64, 30};
        for (double x : {outer.left + 2 * corner / 3, outer.right - 2 * corner / 3 - art_scale})
            canvas.rectangle({x, camera().top, x + art_scale, outer.top + art_scale}, cord, alpha);
        const Sprite art = "s_credits_frame"_sprite;
        const double inner_w = outer.width() - 2 * corner, inner_h = outer.height() - 2 * corner;
        const Look look{.alpha = alpha};
        const double xs[] = {outer.left, outer.left + corner, outer.right - corner};
        const double ys[] = {outer.top, outer.top + corner, outer.bottom - corner};
        const double from[] = {0, part, part + 1}, to[] = {part, part + 1, 2 * part + 1};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1) continue;
                Look piece = look;
                if (column == 1) piece.scale.x = inner_w;
                if (row == 1) piece.scale.y = inner_h;
                canvas.sprite_part(art, {from[column], from[row], to[column], to[row]}, {xs[column], ys[row]},
                                   piece);
            }
    }

    // Whole art pixels, and never smaller than its four corners.
    static Rect on_art_pixels(const Rect& box) {
        const auto snap = [](double at) { return std::round(at / art_scale) * art_scale; };
        Rect snapped{snap(box.left), snap(box.top), snap(box.right), snap(box.bottom)};
        snapped.right = std::max(snapped.right, snapped.left + 2 * corner + art_scale);
        snapped.bottom = std::max(snapped.bottom, snapped.top + 2 * corner + art_scale);
        return snapped;
    }

    Rect frame_{};
};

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
        create<credits_board>(position);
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
            case farewell: return show_farewell(tr_text_credits(farewell_row));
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
    registry.add<opt_credits, credits_board, credits_heroes, credits_magicfog, credits_divan, credits_svet>();
    registry.add_kind(page_object);
    for (const Manner* manner : {&small_line, &big_line, &picture, &emblem, &seal})
        registry.add_kind(manner->kind, page_object);
    registry.add_room("creditsroom"_room, {
                                              {opt_credits::id, {120, 520}},
                                              {credits_divan::id, {1000, 1440}},
                                              {credits_heroes::id, {660, 1440}},
                                              {credits_svet::id, {1330, 1440}},
                                          });
}

} // namespace ossuvel
