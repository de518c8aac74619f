#pragma once

// The short-lived pieces that show a sign leaving a client.

#include "clients/desk_occupant.h"
#include "clients/signs.h"

namespace ossuvel {

class Registry;

namespace piece {
inline constexpr Kind hat = "equip_hats"_kind;
inline constexpr Kind glasses = "equip_glasses"_kind;
inline constexpr Kind on_head = "equip_inhead"_kind;
inline constexpr Kind mask = "sign_mask"_kind;
inline constexpr Kind bodyblood = "sign_bodyblood"_kind;
inline constexpr Kind floorblood = "sign_floorblood"_kind;
inline constexpr Kind in_hands = "sign_inhands"_kind;
inline constexpr Kind in_claw = "sign_crabhands"_kind;
} // namespace piece

// What a pull at a sign comes to: it moves away, or it stays and a ghost of it fades.
enum class Pull { removed, refused };

// A piece of one of the kinds above, in front of its owner. It goes as soon as the owner is sent.
void show_pull(Kind kind, DeskOccupant& owner, Pull pull, Sprite sprite, int frame, Vec2 offset = {});

// Takes whatever is loose in the hand and on the head off a client who falls into hell, and lets it tumble.
void throw_off_signs(Signs& signs, const Instance& owner, int spin_direction, double spin_speed);

void register_sign_pieces(Registry& registry);

} // namespace ossuvel
