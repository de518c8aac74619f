#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "frontend/options/help_pages.h"
#include "frontend/options/help_scroller.h"
#include "frontend/options/menu.h"
#include "frontend/options/register.h"
#include "shell/fonts.h"
#include "shell/music.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/platform_flags.h"
#include "state/save_slot.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr Kind album_page = "optionshelp_podlozhka"_kind; // "backing board"
constexpr Kind page_name = "optionshelp_pagename"_kind;
constexpr Kind page_text = "optionshelp_descr1"_kind;
constexpr Kind back_item = "optionshelp_back"_kind;

// The strip opens with its first three stickers whole on the page and closes with its last three: it
// is a little longer than the way it moves, so that neither end leaves the page half bare. Under each
// sticker that is open stands the name of its page.
constexpr Vec2 first_sticker{700, 930}; // the first three about the middle of the page
constexpr double sticker_spacing = 293.5;
constexpr double strip_travel = 13160; // over the scroller's whole way
constexpr double pad_line = 1000;      // the stickers that it crosses answer pad A
constexpr Vec2 scroller_place{800, 1222};
// The album's contents, a tab for each sticker in a row across the foot of the page, with a frame round those
// that the page shows. On a touch screen, which has no scroller, it stands in the scroller's place.
constexpr double contents_y = 1174;
constexpr double tab_spacing = 5 * art_scale;
// How many pages are open, at the foot of the page across from the back button and in its lettering.
// The way back and the count of open pages stand lower than on the other sheets, at the album's foot, so that
// the page's margin under them is no wider than the one over its title.
constexpr double foot_drop = 8 * art_scale;
constexpr Vec2 tally_place{1170, 1258 + foot_drop};
constexpr Vec2 tally_text{40, -18};
constexpr double sticker_name_gap = 6;          // between a sticker's foot and its name
constexpr Vec2 place_number{0, 21 * art_scale}; // on an empty place, under its padlock
constexpr Vec2 picture_place{740, 980};
constexpr Vec2 text_place{600, 250}; // from the book's corner

// The album's open page, between the edges that lie over the stickers, and how far a sticker reaches from
// its middle, shadow and tape included.
constexpr double page_left = menu_corner.x + 29 * art_scale;
constexpr double page_right = menu_corner.x + 292 * art_scale;
constexpr double sticker_reach = 37 * art_scale;
constexpr double edge_fade = 40; // the last stretch before an edge, over which a sticker fades away

// One page's picture on a note, or a locked note.
class optionshelp_sticker_parent : public Instance {
public:
    static constexpr Kind id = "optionshelp_sticker_parent"_kind;

    optionshelp_sticker_parent(int page, int last_stage)
        : page(page), text(help_page_text(page, last_stage)) {}

    void draw_on_page(Canvas& canvas) const { draw_open(canvas, picture_place, {.frame = 1}); }
    bool crosses_middle() const {
        const Rect box = *bounds();
        return box.left <= pad_line && pad_line <= box.right;
    }
    // Not while it is slipping under the album's edges.
    bool within_reach() const { return position.x >= 560 && position.x <= 1400; }
    // A sticker is seen only whole on the page: it fades out as it nears an edge, and is gone before the
    // edge would cut it.
    double opacity_on_page() const {
        const double room =
            std::min(position.x - sticker_reach - page_left, page_right - position.x - sticker_reach);
        return std::clamp(room / edge_fade, 0.0, 1.0);
    }

    const int page;
    const std::optional<std::string> text; // none: it is locked

private:
    // The spies' picture is a dossier, which needs no note behind it.
    bool is_dossier() const { return page == 26; }

    void on_create() override {
        sprite = is_dossier() ? "s_optionshelp_sticker2x2"_sprite : "s_optionshelp_sticker"_sprite;
        depth = depths::far_scenery;
        if (text && !is_dossier()) frame = rng().integer(1, 2);
        position.y += art_scale * rng().integer(-1, 1);
        const std::string name = tr_text_helpstickers(page, 0);
        name_.set_grid(help_sticker_name_grid(name));
        name_.set(name);
    }
    void on_draw(Canvas& canvas) override {
        alpha = opacity_on_page();
        if (alpha == 0 || position.x <= 0 || position.x >= 2000) return;
        if (gamepad_mode() && crosses_middle()) scale.y = art_scale + 0.2 * clock_sine(200);
        if (text) {
            draw_open(canvas, position, look());
        } else {
            // The empty place bears its picture printed faintly, and its number, as an album's places do
            // before their stickers come.
            draw_self(canvas);
            Look print = look();
            print.frame = page - 1;
            print.tint = Color{150, 150, 190};
            print.alpha = 0.3 * alpha;
            canvas.sprite("s_optionshelp_stuff"_sprite, position, print);
            canvas.sprite("s_optionshelp_padlock"_sprite, position, look());
            canvas.text(std::to_string(page), position + place_number,
                        {.font = figure_font(36),
                         .colors = Color{196, 138, 34},
                         .alpha = 0.75 * alpha,
                         .align = Align::centre,
                         .vertical_align = VerticalAlign::middle});
        }
        // An empty place's name is printed under it as faintly as its picture is.
        name_.draw(canvas, {position.x, bounds()->bottom + sticker_name_gap}, text ? alpha : 0.45 * alpha);
    }
    void draw_open(Canvas& canvas, Vec2 at, Look shown) const {
        if (!is_dossier()) canvas.sprite(sprite, at, shown);
        shown.frame = page - 1;
        canvas.sprite("s_optionshelp_stuff"_sprite, at, shown);
    }

    Caption name_;
};

using Sticker = optionshelp_sticker_parent;

// An album of all the rules that the player has met. It shows either the strip of stickers or one page.
// Notification 0 stores the strip's position.
class opt_optionshelp : public MenuScreen {
public:
    static constexpr Kind id = "opt_optionshelp"_kind;

private:
    static constexpr int entry_timer = 0; // taps do not count while it runs
    static constexpr int entry_frames = 20;

    void on_create() override {
        MenuScreen::on_create();
        sprite = "s_opt_optionshelp"_sprite;
        Instance& backing = create_as<Instance>(album_page, position);
        backing.sprite = "s_optionshelp_podlozhka"_sprite;
        backing.depth = depths::backdrop;

        MenuItem& back = add_back(
            back_item, [this] { go_back(); }, [] { return take(Pad::b) || take_back_key(); }, 150);
        back.position.y += foot_drop;
        name_ = create_as<MenuText>(page_name, centred_at(menu_title_y), menu_grid.wrapped_at(21), "");
        text_ = create_as<MenuText>(page_text, position + text_place, help_page_grid(""), "");
        scroller_ = create<optionshelp_scroller>(scroller_place);
        add_stickers();
        show(nullptr);
        start_timer(entry_timer, entry_frames);
    }
    void on_room_start() override { scrMusicPlay(MusicMode::duck); }
    void on_notify(int /*number*/) override { scroller_->save(); }

    void on_update() override {
        MenuScreen::on_update();
        if (open_) return;
        for (Sticker& sticker : each<Sticker>()) {
            if (!sticker.text || !take_choice_of(sticker)) continue;
            play_menu_click();
            return show(&sticker);
        }
    }
    void on_late_update() override {
        for (Sticker& sticker : each<Sticker>())
            sticker.position.x = sticker.start.x - scroller_->share() * strip_travel;
    }
    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        if (open_) {
            // The page's text is written on ruled lines that go on to the foot of the page.
            const Vec2 corner = position + text_place;
            canvas.sprite("s_optionshelp_margin"_sprite, corner);
            const double spacing = text_->caption.grid().line_height;
            for (double y = help_rule_below; y <= help_page_foot; y += spacing)
                canvas.sprite("s_optionshelp_rule"_sprite,
                              corner + Vec2{0, std::round(y / art_scale) * art_scale});
            draw_stamp_below_a_short_text(canvas, corner);
            return open_->draw_on_page(canvas);
        }
        draw_contents(canvas);
        draw_pad_prompt(canvas, Pad::left_shoulder, {440, 1000});
        draw_pad_prompt(canvas, Pad::right_shoulder, {1560, 1000});
        canvas.sprite("s_optionshelp_tally"_sprite, tally_place);
        tally_.draw(canvas, tally_place + tally_text);
    }

    // The tabs stand on whole art pixels, and the frame round those on the page moves with the strip.
    void draw_contents(Canvas& canvas) const {
        const double y = platform_flags().isdevice ? (contents_y + scroller_place.y) / 2 : contents_y;
        const double first_x = menu_corner.x + 640 - tab_spacing * (help_page_count - 1) / 2;
        const auto tab_x = [&](double page) { return first_x + tab_spacing * (page - 1); };
        for (const Sticker& sticker : each<Sticker>())
            canvas.sprite("s_optionshelp_tab"_sprite, {tab_x(sticker.page), y},
                          {.frame = sticker.text ? 1 : 0});
        // The pages whose stickers lie whole on the page.
        const double strip = scroller_->share() * strip_travel;
        const auto page_at = [&](double x) { return (x - first_sticker.x + strip) / sticker_spacing + 1; };
        const double from = std::max(1.0, page_at(page_left + sticker_reach));
        const double to = std::min<double>(help_page_count, page_at(page_right - sticker_reach));
        const auto snap = [](double at) { return std::round(at / art_scale) * art_scale; };
        const Rect frame{snap(tab_x(from) - tab_spacing / 2 - art_scale), y - 4 * art_scale,
                         snap(tab_x(to) + tab_spacing / 2), y + 3 * art_scale};
        constexpr Color gold{242, 195, 60};
        for (const Rect& side : {Rect{frame.left, frame.top, frame.right, frame.top + art_scale},
                                 Rect{frame.left, frame.bottom - art_scale, frame.right, frame.bottom},
                                 Rect{frame.left, frame.top, frame.left + art_scale, frame.bottom},
                                 Rect{frame.right - art_scale, frame.top, frame.right, frame.bottom}})
            canvas.rectangle(side, gold, 0.8);
    }

    // A page whose text ends high is stamped by the office under it, over the blank lines, as the pause
    // menu's short sheet is signed.
    void draw_stamp_below_a_short_text(Canvas& canvas, Vec2 corner) const {
        constexpr double stamp_half_height = 24 * art_scale;
        constexpr double gap = 4 * art_scale;
        constexpr double below_foot = 60; // still on the page
        constexpr double stamp_x = 330;
        const Caption& text = text_->caption;
        const double text_foot = help_rule_below + (text.lines() - 1) * text.grid().line_height;
        const double blank_top = text_foot + gap;
        const double blank_foot = help_page_foot + below_foot;
        if (blank_foot - blank_top < 2 * stamp_half_height) return;
        const double y = (blank_top + blank_foot) / 2;
        canvas.sprite("s_optionshelp_stamp"_sprite,
                      corner + Vec2{stamp_x, std::round(y / art_scale) * art_scale});
    }

    void add_stickers() {
        save_slot().last_stage = load(saves::last_stage);
        int open = 0;
        for (int page = 1; page <= help_page_count; ++page) {
            const Sticker& sticker = create<Sticker>(first_sticker + Vec2{sticker_spacing * (page - 1), 0},
                                                     page, save_slot().last_stage);
            open += sticker.text.has_value();
        }
        tally_.set(styled(TextStyle::gold, std::to_string(open)) +
                   styled(TextStyle::plain, fmt::format("/{}", help_page_count)));
    }

    bool take_choice_of(const Sticker& sticker) const {
        if (sticker.crosses_middle() && take(Pad::a)) return true;
        if (!sticker.within_reach() || !sticker.under_pointer()) return false;
        if (!platform_flags().isdevice) return take_pointer_press();
        return input().mouse.released(MouseButton::left) && !scroller_->swiped() &&
               !timer_running(entry_timer);
    }

    // A sticker's page, or the strip if there is none.
    void show(Sticker* sticker) {
        create<effect_screenblack>();
        open_ = sticker ? Handle<Sticker>(*sticker) : Handle<Sticker>();
        name_->caption.set(tr_text_helpstickers(sticker ? sticker->page : 0, 0));
        const std::string text = sticker ? *sticker->text : "";
        text_->caption.set_grid(help_page_grid(text));
        text_->caption.set(text);
        text_->caption.set_grid(help_page_grid(text).spaced(help_page_spacing(text_->caption.lines())));
        scroller_->idle = sticker != nullptr;
        for (Sticker& any : each<Sticker>()) any.visible = !sticker;
    }

    void go_back() {
        if (open_) return show(nullptr);
        scroller_->save();
        go_to_room(options_hub_room);
    }

    Handle<MenuText> name_;
    Handle<MenuText> text_;
    Handle<optionshelp_scroller> scroller_;
    Handle<Sticker> open_;
    Caption tally_{grids::large};
};

} // namespace

void register_help_book(Registry& registry) {
    registry.add<opt_optionshelp, optionshelp_scroller, Sticker>();
    for (Kind kind : {album_page, page_name, page_text, back_item}) registry.add_kind(kind);
    registry.add_room(help_book_room, {{opt_optionshelp::id, menu_corner}});
}

} // namespace ossuvel
