/*
 * Runs the room in which the day's fate cards are dealt, turned and read before play begins.
 * opt_cardselectroom deals the cards one by one on a timer, and each card then slides to its slot
 * and handles its own presses. Turning a card draws its number and fills the one description box.
 * Once every card reports done(), the calendar button appears, and pressing it leads to the
 * playroom. The cards find each other through each<cardselect_card>(), so turning, selecting and
 * closing act across the whole table.
 */
#include "fate/card_select.h"

#include <array>

#include "engine/registry.h"
#include "fate/card_look.h"
#include "fate/corner_button.h"
#include "fate/draw.h"
#include "shell/achievements.h"
#include "shell/caption.h"
#include "shell/music.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "stage/layout.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr double daily_upkeep = 10; // food
constexpr double flip_step = 0.5;

class cardselect_pagename : public Instance {
public:
    static constexpr Kind id = "cardselect_pagename"_kind;

    Caption heading{grids::large.centred().wrapped_at(20), dlc_tr_text_fatecards(0, 0)};

private:
    void on_create() override { depth = depths::text; }
    void on_draw(Canvas& canvas) override { heading.draw_on_shade(canvas, position); }
};

// One box serves all the cards; describe() creates it when first needed and then replaces its
// text.
class cardselect_descr1 : public Instance {
public:
    static constexpr Kind id = "cardselect_descr1"_kind;

    Caption description;

private:
    void on_create() override { depth = depths::text; }
    void on_draw(Canvas& canvas) override {
        // Taken anew in each draw, so the text follows the camera's present width.
        description.set_grid(camera_wide_grid());
        description.draw_on_shade(canvas, position);
    }
};

// Starts the day.
class cardselect_calendar : public CornerButton {
public:
    static constexpr Kind id = "cardselect_calendar"_kind;

private:
    void on_create() override {
        CornerButton::on_create();
        sprite = "s_cardselect_calendar"_sprite;
        // The heading must exist by now. It does, because opt_cardselectroom creates it in
        // on_create() and the calendar only later, in on_update().
        first<cardselect_pagename>()->heading.set(dlc_tr_text_fatecards(0, 1));
    }

    void proceed() override {
        // Emptied before the playroom is entered, as the change itself waits for the end of the
        // frame.
        fate_state().fate_cards_selected_list.clear();
        go_to_room(playroom);
    }

    void on_draw(Canvas& canvas) override {
        canvas.sprite(sprite, slid_position());
        // Frame 1 lies over the plain button and fades from full strength; once highlight_ reaches
        // 0 it is no longer drawn.
        if (!ramp(highlight_, 0, 5 * dt()))
            canvas.sprite(sprite, slid_position(), {.frame = 1, .alpha = highlight_});
    }

    double highlight_ = 1;
};

class opt_cardselectroom : public Instance {
public:
    static constexpr Kind id = "opt_cardselectroom"_kind;

    bool all_dealt() const { return card_ == cardmax_; }

private:
    static constexpr int frames_between_cards = 15;
    static constexpr double slot_pitch = 244;
    static constexpr double card_y = 940;

    void on_create() override {
        depth = depths::near_scenery;
        scrScreenConfig();
        create<effect_screenblack>();
        set_food(load(saves::food) - daily_upkeep);
        lay_fate_table();
        create<cardselect_pagename>(position + Vec2{640, 185});
        // Must be from 1 to 4: deal() lays a card before it compares, and it has four buttons to
        // give out.
        cardmax_ = cards_dealt_at(load(saves::fate_lvl_old));
        // Two cards give offset 0, the named achievement itself; four cards give offset 2.
        post(offset(Achievement::fatecardstart2, cardmax_ - 2));
        if (cardmax_ == 4) count_up(Statistic::stat_fatefour_plays);
        deal();
    }

    void on_room_start() override { scrMusicPlay(MusicMode::hub_quietly); }
    void on_timer(int) override { deal(); }

    // Lays one card and starts the timer for the next, whose on_timer() comes back here until
    // cardmax_ cards are out.
    void deal() {
        constexpr std::array buttons{Pad::a, Pad::b, Pad::x, Pad::y};
        // Centres the row on the camera. Four cards stand at -366, -122, 122 and 366 from the
        // middle, three at -244, 0 and 244.
        const double slot_x = camera().centre().x + slot_pitch * (card_ - (cardmax_ - 1) / 2.0);
        // Each card starts beyond the right edge and is told the slot to slide to.
        create<cardselect_card>({camera().right + 200, card_y}, slot_x, buttons[card_]);
        if (++card_ < cardmax_) start_timer(1, frames_between_cards);
    }

    void on_update() override {
        // The second test keeps the calendar from being created again in every later frame.
        if (!all_dealt() || ossuvel::exists<cardselect_calendar>()) return;
        for (const cardselect_card& card : each<cardselect_card>())
            if (!card.done()) return;
        create<cardselect_calendar>({camera().right - 40, camera().bottom - 40});
    }

    // Lanterns on three chains at either edge, by how far in and down they hang.
    void on_draw(Canvas& canvas) override {
        constexpr Vec2 lanterns[] = {{36, 470}, {96, 290}, {176, 110}};
        // Starts from 0 in every draw, so each of the six lanterns keeps its own phase, from 2 to
        // 12, and they do not swing in step.
        double phase = 0;
        for (const Vec2 lantern : lanterns) {
            for (const double x : {camera().left + lantern.x, camera().right - lantern.x}) {
                const Vec2 at{x + 6 * clock_sine(700, phase += 2), camera().top + lantern.y};
                draw_hanging_chain(canvas, at);
                canvas.sprite("s_cardselect_lantern"_sprite, at,
                              {.frame = run_clock().seconds * 6 + phase, .loop = true});
            }
        }
    }

    int cardmax_ = 0;
    int card_ = 0; // dealt so far
};

// Something in the dark that watches the draw.
class cardselect_eyes : public Instance {
public:
    static constexpr Kind id = "cardselect_eyes"_kind;

private:
    void on_create() override {
        sprite = "s_cardselect_eyes"_sprite;
        // Gives 0 or 1, as integer() includes both ends.
        frame = rng().integer(1);
        depth = depths::far_scenery;
        phase_ = rng().real(2 * pi);
    }
    void on_update() override { alpha = clock_sine(500, phase_); }

    double phase_ = 0;
};

class back_cardselect : public Instance {
public:
    static constexpr Kind id = "back_cardselect"_kind;

private:
    static constexpr int eyes_in_a_row = 5;

    void on_create() override {
        sprite = "s_back_cardselect"_sprite;
        depth = depths::backdrop;
        const double width = camera().width();
        for (const double row : {100, 250, 400, 550, 700}) {
            for (int column = 0; column < eyes_in_a_row; ++column) {
                // Smaller than the spacing, so neighbours keep their order: at a width of 1200 the
                // columns are 240 apart and the scatter stays below 200. Rows are 150 apart with
                // less than 100 of scatter.
                const Vec2 scatter{rng().real(width / 6), rng().real(100)};
                create<cardselect_eyes>(camera().top_left() + Vec2{50 + column * width / eyes_in_a_row, row} +
                                        scatter);
            }
        }
    }
};

// The curtains and the card table, in front of the eyes.
class back_cardselect2 : public Instance {
public:
    static constexpr Kind id = "back_cardselect2"_kind;

private:
    // One deeper than the lanterns of opt_cardselectroom, and so drawn before them.
    void on_create() override { depth = depths::near_scenery + 1; }
    void on_draw(Canvas& canvas) override {
        for (int layer : {0, 1}) canvas.sprite("s_back_cardselect2"_sprite, position, {.frame = layer});
    }
};

} // namespace

// Tells whether this card still holds up the calendar. The single card counts as soon as its
// number is known, and a card left face down counts when no cards remain to be drawn, so the
// player can always go on.
bool cardselect_card::done() const {
    return flipped_ || card_forceclose_ || card_number == Card::only_card ||
           (face_down() && fate_state().fate_cards_enable_list.empty());
}

// Looks at all the cards, so that one flip must end before the next begins, and none begins while
// cards are still being dealt.
bool cardselect_card::can_be_turned() const {
    for (const cardselect_card& card : each<cardselect_card>())
        if (card.flipping()) return false;
    return face_down() && !done() && !frame_clock().paused() && first<opt_cardselectroom>()->all_dealt();
}

bool cardselect_card::pointed_at() const {
    return Rect::around(position, card_half_size).contains(input().pointer);
}

// The pointer press is asked for only with the pointer on this card, so a press elsewhere is left
// for others.
bool cardselect_card::take_press() const {
    return take(button_) || (pointed_at() && take_pointer_press());
}

void cardselect_card::on_update() {
    // The floating clock starts when the slide has ended, so a card does not sway on its way in.
    if (ramp(xx_go_lerp_, 1, dt())) seconds_afloat_ += dt();
    // The share grows up to 1, at which lerp gives the slot's exact place, whatever path came
    // before.
    position.x = std::lerp(position.x, xx_go_, xx_go_lerp_);
    if (card_forceclose_) {
        // A negative scale shows the back, so a card that lay open closes again. The return keeps
        // a closed card from taking presses.
        ramp(card_imagexscale_, -art_scale, flip_step);
        return;
    }
    // can_be_turned() comes first, so no press is taken for a card that cannot use it.
    if (can_be_turned() && take_press()) turn();
    // The card counts as turned only when the flip has run its full course, and is then selected
    // by itself.
    if (flipping() && ramp(card_imagexscale_, art_scale, flip_step)) {
        flipped_ = true;
        select();
    }
    // Pressing a card turned earlier brings its text back. A flip that ended just above has set
    // card_selected, so it does not ask for a press here.
    if (flipped_ && !card_selected && take_press()) {
        select();
        describe();
    }
}

void cardselect_card::turn() {
    scrSoundPlay("sound_card_turn"_sound);
    // The number is drawn at the start of the flip, since on_draw() needs the face for its second
    // half and describe() reads it at once.
    card_number = scrFateCardFlip();
    describe();
    if (card_number != Card::only_card) return;
    // The single card shuts all the others, including those already turned; the comparison leaves
    // this one open.
    for (cardselect_card& card : each<cardselect_card>()) card.card_forceclose_ = &card != this;
}

void cardselect_card::select() {
    // Writes to every card, so selecting one also takes the mark off the last.
    for (cardselect_card& card : each<cardselect_card>()) card.card_selected = &card == this;
}

// Needs card_number to be set: turn() sets it first, and a flipped card has been through turn().
void cardselect_card::describe() const {
    if (!ossuvel::exists<cardselect_descr1>()) create<cardselect_descr1>({camera().left + 48, 1120});
    first<cardselect_descr1>()->description.set(card_description(*card_number));
}

void cardselect_card::on_draw(Canvas& canvas) {
    // Moves only the picture, by up to 5 each way; pointed_at() goes by the resting position, so
    // the area to press stays still.
    const Vec2 at = position + Vec2{std::sin(2 * seconds_afloat_), std::cos(seconds_afloat_)} * 5;
    const bool in_play = arrived() && !card_forceclose_;
    // The sign of the scale chooses the side and its size the width: with an art_scale of 1, -0.5
    // draws the back at half width and 0.5 the face at half width.
    const Vec2 turned{std::abs(card_imagexscale_), art_scale};
    draw_card_holder(canvas, at);
    if (card_number && card_imagexscale_ >= 0) {
        canvas.sprite(card_face(*card_number), at, {.scale = turned});
    } else {
        const bool lit = in_play && can_be_turned() && pointed_at();
        canvas.sprite(card_back, at, {.frame = lit ? 1 : 0, .scale = turned});
    }
    // The selected card glows steadily on; other turned cards glow only under the pointer.
    if (in_play && flipped_ && (card_selected || pointed_at()))
        canvas.sprite("s_fatecard_glow"_sprite, at, {.alpha = 0.7 + 0.3 * clock_sine(300)});
    // Tests done() rather than can_be_turned(), so the prompts do not vanish while another card is
    // flipping.
    if (in_play && face_down() && !done())
        draw_pad_prompt(canvas, button_, at + Vec2{0, card_half_size.y - 40});
}

void register_card_select(Registry& registry) {
    constexpr Vec2 backdrop_corner{120, 520};
    registry.add<opt_cardselectroom, cardselect_card, cardselect_pagename, cardselect_descr1,
                 cardselect_calendar, cardselect_eyes, back_cardselect, back_cardselect2>();
    // The controller comes first in the list and is created first; what lies in front is settled
    // by depth, not by this order.
    registry.add_room("cardselectroom"_room, {{opt_cardselectroom::id, reference_camera.top_left()},
                                              {back_cardselect::id, backdrop_corner},
                                              {back_cardselect2::id, backdrop_corner}});
}

} // namespace ossuvel
