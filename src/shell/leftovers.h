#pragma once

#include <optional>

#include "engine/instance.h"

// What is left of an object that goes: a piece that falls, or an animation that plays once.

namespace ossuvel {

class Registry;

// Heights measured downwards from the camera's bottom edge.
struct FallLimits {
    double behind_lava = -100;
    std::optional<double> removed; // none: at the bottom of the room
};

// Call it in every frame of a fall: puts the instance behind the lava once it is low enough, and destroys it
// when it is out of sight. True if it is gone.
bool sink_out_of_view(Instance& falling, FallLimits limits = {});

// Falls, turning, and sinks out of view. Derive from it, or give it a kind with add_falling_piece().
class FallingPiece : public Instance {
public:
    static constexpr Kind id = "falling_piece"_kind;
    static constexpr double usual_gravity = 0.5;

    FallingPiece() { gravity = usual_gravity; }

    double spin = 0; // degrees a frame
    FallLimits limits;

protected:
    void on_update() override;
};

// Plays its animation once and goes. Derive from it, or give it a kind with add_one_shot().
class OneShot : public Instance {
public:
    static constexpr Kind id = "one_shot"_kind;

    explicit OneShot(Sprite animation = {}, double speed = 0) { animate(animation, speed); }

protected:
    void on_animation_end() override { destroy(); }
};

// For leftovers that nobody asks for by kind.
FallingPiece& drop_piece(Sprite sprite, double frame, Vec2 at, double depth);
OneShot& play_once(Sprite animation, double speed, Vec2 at, double depth);

// Register kinds that need no class of their own.
void add_falling_piece(Registry& registry, Kind kind, Sprite sprite = {});
void add_one_shot(Registry& registry, Kind kind, Sprite animation, double speed);

} // namespace ossuvel
