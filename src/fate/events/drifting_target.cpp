// A piece of space junk drifts across. Chipped at, it drops three shards; thrown back, they break it.

#include "clients/desk.h"
#include "engine/registry.h"
#include "fate/events/card_events.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

// This kind has no class of its own. It is registered by name alone, and its pieces are created as
// plain FallingPiece objects and dressed in take_shard().
constexpr Kind piece_kind = "fatecard_604_item1a"_kind;

void clink() {
    scrSoundPlay("sound_fatecard604_chip"_sound, rng().pick({0.85, 1.0, 1.2}));
}

// A spark.
class fatecard_604_item2 : public FallingPiece {
public:
    static constexpr Kind id = "fatecard_604_item2"_kind;

private:
    void on_create() override {
        sprite = "s_fatecard_604_item2"_sprite;
        frame = rng().integer(2);
        depth = depths::client - 1;
        scatter(*this, 3, 0.2);
    }

    void on_update() override {
        FallingPiece::on_update();
        // The fade begins only when life_ has run out, and takes a fifth of a second.
        if (count_down(life_) && ramp(alpha, 0, 5 * dt())) destroy();
    }

    double life_ = rng().real(0.5, 1);
};

class fatecard_604_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_604_item1"_kind;

    // Called by a shard as it is thrown. The index into piece_offsets would throw on a fourth
    // call, but only three shards are dropped and each can be thrown once.
    void take_shard() {
        constexpr std::array<double, 3> piece_offsets{80, -100, 0};
        FallingPiece& piece =
            create_as<FallingPiece>(piece_kind, position + Vec2{piece_offsets.at(shard_hits_), 0});
        piece.sprite = "s_fatecard_604_item1a"_sprite;
        piece.frame = shard_hits_;
        scatter(piece, 3, FallingPiece::usual_gravity);

        // The old count has just picked the offset and frame of the piece. It is raised only now,
        // and broken() below already reckons with the new hit.
        frame = ++shard_hits_;
        recoil_ = 2;
        piece.depth = depth + (broken() ? 1 : -1);
        if (!broken()) return;
        gravity = 0.2;
        win_fates_favour(90);
    }

private:
    bool broken() const { return shard_hits_ == 3; }

    void on_create() override {
        stop_day_clock();
        sprite = "s_fatecard_604_item1"_sprite;
        depth = depths::client;
        velocity.x = 1;
    }

    void on_update() override {
        // Once broken it only turns and sinks. The early return skips the sway, the pad and the
        // exit at the right edge.
        if (broken()) {
            angle -= 0.5;
            sink_out_of_view(*this);
            return;
        }
        // After a press the recoil falls from 1 to 0 in half a second. After a shard it drops from
        // 2 to 1 in a quarter of a second, then takes the same half second.
        ramp(recoil_, 0, (recoil_ > 1 ? 4 : 2) * dt());
        // Rounding up makes the shaking go in steps instead of fading: 2 while the recoil is above
        // 1, then 1 until it reaches 0.
        const double jitter = std::ceil(recoil_);
        position.y = start.y + 10 * clock_sine(450) + (jitter > 0 ? rng().real(-2 - jitter, 2 + jitter) : 0);
        angle = 2 * clock_sine(150) + rng().real(-jitter, jitter);
        if (take(Pad::a)) on_press();
        if (position.x >= camera().right + 200) destroy();
    }

    Vec2 point_of_impact() const {
        const double x = rng().real(-40, 40);
        return position + Vec2{x, rng().real(-20, 20)};
    }

    void on_press() override {
        // There are two thresholds. Above 0.5 a press is ignored; from there down to 0 it only
        // clinks and throws sparks; at 0 it also wears the object down.
        if (broken() || recoil_ > 0.5 || frame_clock().paused()) return;
        clink();
        for (int spark = 0; spark < 3; ++spark) create<fatecard_604_item2>(point_of_impact());
        if (recoil_ > 0) return;
        recoil_ = 1;
        --hpbar_;
        // Counting down from 18, shards drop at the fifth, eighth and twelfth press that counts.
        // The count never goes up, so each value is met once and a lost shard is not replaced.
        if (hpbar_ == 13 || hpbar_ == 10 || hpbar_ == 6) create("fatecard_604_item3"_kind, point_of_impact());
    }

    // The end of the game hangs on the removal of the object, not on its breaking, so drifting off
    // unbroken finishes with the desk too.
    void on_destroy() override {
        destroy_all("fatecard_604_trigger"_kind);
        finish_with_desk();
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        if (!broken()) draw_pad_prompt(canvas, Pad::a, position + Vec2{0, 100});
    }

    int shard_hits_ = 0;
    int hpbar_ = 18;    // its wear, counted down by presses
    double recoil_ = 0; // 1 after a press, 2 after a shard; no press counts until it is 0
};

// A shard. Once it has fallen clear, a press throws it back.
class fatecard_604_item3 : public FallingPiece {
public:
    static constexpr Kind id = "fatecard_604_item3"_kind;

private:
    void on_create() override {
        sprite = "s_fatecard_604_item3"_sprite;
        depth = depths::client - 2;
        scatter(*this, 2, 0.1);
    }

    // A shard is ready when half a second has passed, it has not been thrown yet, and the target
    // exists and is at least 50 away. on_press() relies on this check when it dereferences the
    // target.
    bool can_be_thrown() const {
        if (frame_clock().paused()) return false;
        const auto* target = first<fatecard_604_item1>();
        return !flash_ && until_clear_ == 0 && target && distance(position, target->position) >= 50;
    }

    void on_press() override {
        if (!can_be_thrown()) return;
        fatecard_604_item1& target = *first<fatecard_604_item1>();
        velocity = polar(5, direction(position, target.position));
        flash_ = 2;
        clink();
        // The hit counts at the moment of the throw, not on contact. The shard itself only flies
        // on for the fifth of a second that flash_ takes to run from 2 to 0.
        target.take_shard();
    }

    void on_update() override {
        FallingPiece::on_update();
        count_down(until_clear_);
        if (can_be_thrown() && take(Pad::x)) on_press();
        if (flash_ && ramp(*flash_, 0, 10 * dt())) destroy();
    }

    void on_draw(Canvas& canvas) override {
        if (flash_) return canvas.sprite(sprite, position, {.frame = 1, .angle = angle, .alpha = *flash_});
        draw_self(canvas);
        draw_pad_prompt(canvas, Pad::x, position + Vec2{0, 80});
    }

    double until_clear_ = 0.5;    // seconds
    std::optional<double> flash_; // once thrown
};

class fatecard_604_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_604_trigger"_kind;

private:
    // It starts 200 beyond the left edge and leaves 200 beyond the right one. The trigger stays
    // until the object's on_destroy() removes it.
    void on_create() override { create<fatecard_604_item1>({camera().left - 200, 900}); }
};

} // namespace

void register_drifting_target(Registry& registry) {
    registry.add<fatecard_604_trigger, fatecard_604_item1, fatecard_604_item2, fatecard_604_item3>();
    // take_shard() creates pieces by this kind, which has no class that add() could take it from.
    registry.add_kind(piece_kind);
}

} // namespace ossuvel
