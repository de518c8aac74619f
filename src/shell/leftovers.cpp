/*
 * Lets leftover pieces fall out of view, and makes them and one-shot animations either at once,
 * through drop_piece and play_once, or through a factory handed to the registry for a kind.
 */
#include "shell/leftovers.h"

#include "engine/prelude.h"
#include "engine/registry.h"
#include "shell/screen.h"

namespace ossuvel {

bool sink_out_of_view(Instance& falling, FallLimits limits) {
    const double y = falling.position.y;
    const Instance* lava = first("main_lava"_kind);
    // Heights grow downwards: with the default limit and the camera's bottom at 1000, a piece goes
    // behind the lava from 900 on. Without lava its depth stays as it is.
    if (lava && y >= camera().bottom + limits.behind_lava) falling.depth = lava->depth + 1;
    if (y >= (limits.removed ? camera().bottom + *limits.removed : room_area.bottom)) falling.destroy();
    return !falling.exists();
}

void FallingPiece::on_update() {
    angle += spin;
    sink_out_of_view(*this, limits);
}

FallingPiece& drop_piece(Sprite sprite, double frame, Vec2 at, double depth) {
    auto& piece = create<FallingPiece>(at);
    piece.sprite = sprite;
    piece.frame = frame;
    piece.depth = depth;
    return piece;
}

OneShot& play_once(Sprite animation, double speed, Vec2 at, double depth) {
    auto& shot = create<OneShot>(at, animation, speed);
    shot.depth = depth;
    return shot;
}

void add_falling_piece(Registry& registry, Kind kind, Sprite sprite) {
    // Captured by value, since the factory can run after this call has returned.
    registry.add_kind(kind, {}, [sprite] {
        auto piece = std::make_unique<FallingPiece>();
        piece->sprite = sprite;
        return piece;
    });
}

void add_one_shot(Registry& registry, Kind kind, Sprite animation, double speed) {
    registry.add_kind(kind, {}, [=] { return std::make_unique<OneShot>(animation, speed); });
}

} // namespace ossuvel
