#include "cycle/shop.h"

#include "cycle/board.h"
#include "cycle/offer.h"
#include "engine/registry.h"
#include "shell/fonts.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr Kind stagebonus_preparetext = "stagebonus_preparetext"_kind;
constexpr Kind stagebonus_playnext = "stagebonus_playnext"_kind;
constexpr Kind stagebonus_playback = "stagebonus_playback"_kind;

// How a line of the offer differs between a bonus and a penalty.
struct Department {
    Kind name, description, button;
    TextTable texts;
    TextStyle name_style;
    Sprite pictures;
    int button_row; // the row after it is for a line that is settled
    Sound sound;
};

constexpr Department bonuses{"stagebonus_bonus"_kind,
                             "stagebonus_bonusdescr"_kind,
                             "stagebonus_buybutton"_kind,
                             tr_text_bonus,
                             TextStyle::blue_wave,
                             "s_stagebonus_bonuses"_sprite,
                             1,
                             "sound_shop_buy"_sound};
constexpr Department penalties{"stagebonus_penalty"_kind,
                               "stagebonus_penaltydescr"_kind,
                               "stagebonus_buy2button"_kind,
                               tr_text_penalty,
                               TextStyle::fiery,
                               "s_stagebonus_penalties"_sprite,
                               3,
                               "sound_shop_pay_off"_sound};

struct Shelf {
    Vec2 offset; // of the name
    Pad shortcut;
};

constexpr Shelf upper_shelf{{210, 240}, Pad::x};
constexpr Shelf lower_shelf{{210, 480}, Pad::y};
constexpr Vec2 description_offset{0, 44};
constexpr Vec2 button_offset{0, description_offset.y + 35 * shop_description_lines + 4};

// The plates of the board's own buttons sit an art pixel lower than on other boards, round the same labels,
// to keep a gap below the second line's buy button.
constexpr ButtonSeat lowered(ButtonSeat seat) {
    seat.box.top += art_scale;
    return seat;
}

struct Goods {
    const Department& department;
    int number;
    int price;
    saves::Flag bought;
};

// The button of a line, with its picture and its price.
class ShopButton : public Instance {
public:
    // Its plate's picture, shadow and all: it stands clear of the description's third line above it, and of
    // the panel's edge and the back button below the second line.
    static constexpr Rect press_box{-20, 0, 504, 64};

    ShopButton(Goods goods, Pad shortcut) : goods_(goods), shortcut_(shortcut) {}

    std::optional<Rect> bounds() const override { return press_box.moved(position); }

private:
    static constexpr Vec2 picture_offset{-84, -100};
    static constexpr Vec2 price_offset{shop_price_left, 3};
    // The pad's glyph stands left of the plate, clear of its end, and hangs over the board's edge as the
    // pictures above it do; it stays above the panel's foot on the second line.
    static constexpr Vec2 prompt_offset{-68, 18};
    static constexpr double skull_tilt = 6;

    // From the plate's top to the label's, which holds the letters in the middle of the face. The label
    // also stands in from the button's place, to keep as much face before its first letter as above it.
    static double label_drop() { return wide_script() ? 11 : 8; }

    enum Plate { idle, highlighted, settled, too_dear };

    bool bought() const { return load(goods_.bought); }
    bool affordable() const { return save_slot().money >= goods_.price; }

    void on_update() override {
        if (!pointer_pressed_in(*bounds()) && !take(shortcut_)) return;
        if (bought() || !affordable()) return;
        const SaveBatch batch;
        scrSoundPlay(goods_.department.sound);
        add_money(-goods_.price);
        store(goods_.bought, true);
    }

    void on_draw(Canvas& canvas) override {
        const Department& department = goods_.department;
        // It lights up exactly where a press buys, and nowhere beside it.
        const bool lit = bought() || under_pointer();
        const Plate plate = bought() ? settled : !affordable() ? too_dear : lit ? highlighted : idle;
        canvas.sprite(department.pictures, position + picture_offset, {.frame = goods_.number});
        canvas.sprite("s_stagebonus_button"_sprite, position, {.frame = plate});
        label_.set(tr_text_stagebonus(department.button_row + (bought() ? 1 : 0), lit ? 1 : 0));
        label_.draw(canvas, position + Vec2{shop_label_inset, label_drop()});
        if (bought()) return;
        draw_skull_figure(canvas, price_, TextStyle::plain, goods_.price, position + price_offset,
                          skull_tilt * clock_sine(200));
        draw_pad_prompt(canvas, shortcut_, position + prompt_offset);
    }

    Goods goods_;
    Pad shortcut_;
    Caption label_{shop_label_grid()};
    Caption price_{grids::large};
};

// An offer stands until a stage starts.
void renew_offer() {
    if (is_stored(saves::bonus1) || is_stored(saves::bonus2)) return;
    const ShopStock stock{ss_calendar(), load(saves::bonus_payouts(Bonus::extra_skulls)),
                          load(saves::bonus_payouts(Bonus::extra_reputation)), load(saves::penalty1)};
    const ShopOffer offer = draw_offer(stock, rng());
    const SaveBatch batch;
    store(saves::bonus1, offer.bonus1);
    store(saves::bonus1bought, false);
    if (offer.bonus2) {
        store(saves::bonus2, *offer.bonus2);
        store(saves::bonus2bought, false);
    } else if (!stock.pending) {
        store(saves::penalty1, *offer.penalty1);
        store(saves::penalty1bought, false);
    }
}

class opt_stagebonus : public MenuBoard {
public:
    static constexpr Kind id = "opt_stagebonus"_kind;

    opt_stagebonus() : MenuBoard("s_opt_stagebonus"_sprite) {}

private:
    static constexpr int next_row = 5;
    static constexpr int back_row = 6;
    static constexpr int heading_row = 7;

    void on_create() override {
        MenuBoard::on_create();
        add_text(stagebonus_preparetext, {210, 190}, grids::small, tr_text_stagebonus(heading_row));
        add_money_counter();
        add_button(
            stagebonus_playnext, lowered(seats::wide_right), tr_text_stagebonus, [] { return next_row; },
            [] { go_to_room("stageselectroom"_room); });
        add_button(
            stagebonus_playback, lowered(seats::back), tr_text_stagebonus, [] { return back_row; },
            [] { go_to_room("apocalypseroom"_room); });
        renew_offer();
        show_offer();
    }

    void on_room_start() override { set_room_persistent(current_room(), false); }

    void show_offer() {
        if (const auto bonus = load(saves::bonus1))
            add_line(upper_shelf, bonuses, *bonus, saves::bonus1bought);
        if (const auto penalty = load(saves::penalty1)) {
            add_line(lower_shelf, penalties, *penalty, saves::penalty1bought);
        } else if (const auto bonus = load(saves::bonus2)) {
            add_line(lower_shelf, bonuses, *bonus, saves::bonus2bought);
        }
    }

    void add_line(Shelf shelf, const Department& department, auto item, saves::Flag bought) {
        const Goods goods{department, number_of(item), price_of(item, horsemen_rep().rep), bought};
        add_text(department.name, shelf.offset, shop_name_grid,
                 styled(department.name_style, department.texts(goods.number, 0)));
        add_text(department.description, shelf.offset + description_offset, shop_description_grid(),
                 styled(TextStyle::plain, department.texts(goods.number, 1)));
        create_as<ShopButton>(department.button, position + shelf.offset + button_offset, goods,
                              shelf.shortcut);
    }
};

} // namespace

TextGrid shop_description_grid() {
    // As long as the Latin line of 30 cells of 30 pixels, in wide cells of 38.
    return grids::small.wrapped_at(wide_script() ? 23 : 30);
}

TextGrid shop_label_grid() {
    // Chinese and Korean characters of the middle size stand as high as the large Latin capitals with their
    // tails, as high as the plate's face.
    return (wide_script() ? grids::medium : grids::large).wrapped_at(15);
}

void register_shop(Registry& registry) {
    registry.add<opt_stagebonus>(MenuBoard::id);
    add_board_pieces(registry, {stagebonus_preparetext, stagebonus_playnext, stagebonus_playback});
    for (const Department& department : {bonuses, penalties})
        add_board_pieces(registry, {department.name, department.description, department.button});
    registry.add_room("stagebonusroom"_room, {{opt_stagebonus::id, board_corner}});
}

} // namespace ossuvel
