#pragma once

#include <string>

#include "engine/canvas.h"
#include "state/card.h"

namespace ossuvel {

// Frame 1 is lit, for the card under the pointer.
inline constexpr Sprite card_back = "s_fatecard_back"_sprite;
inline constexpr Vec2 card_half_size{96, 150};

Sprite card_face(Card card);
// Its title and what it does.
std::string card_description(Card card);

// The frame on two chains in which a card hangs.
void draw_card_holder(Canvas& canvas, Vec2 at);
// A chain that reaches up from there, out of the picture.
void draw_hanging_chain(Canvas& canvas, Vec2 at);

} // namespace ossuvel
