/*
 * Finds a card's picture and text by its number and draws the holder and chains around it.
 */
#include "fate/card_look.h"

#include "shell/texts.h"

namespace ossuvel {

Sprite card_face(Card card) {
    // Card number 3 gives "s_fatecard_3".
    return Sprite::named("s_fatecard_" + std::to_string(number_of(card)));
}

std::string card_description(Card card) {
    return dlc_tr_text_fatecards(number_of(card), 0) + " " + dlc_tr_text_fatecards(number_of(card), 1);
}

void draw_card_holder(Canvas& canvas, Vec2 at) {
    constexpr Vec2 ring{64, -172};
    // The chains hang 64 to either side, 172 above the holder's position, and are drawn first so
    // that the holder covers them where they meet.
    for (double side : {-1, 1}) draw_hanging_chain(canvas, at + Vec2{side * ring.x, ring.y});
    canvas.sprite("s_fatecard_holder"_sprite, at);
}

void draw_hanging_chain(Canvas& canvas, Vec2 at) {
    constexpr Color old_brass{190, 140, 100};
    canvas.sprite("s_penalty_cage_chain"_sprite, at, {.tint = old_brass});
}

} // namespace ossuvel
