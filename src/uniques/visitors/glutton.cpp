// A demon who eats the Reaper's whole store of food, if he is left to it.

#include "engine/audio.h"
#include "state/fate_state.h"
#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Lets a visitor eat down the player's stored food one helping at a time. A platter drops onto the
// desk, he starts eating once it has landed, and each finished run of the eating animation takes a
// helping off the store. The bad ending is recorded at his arrival and replaced only if the store
// reaches zero while he eats. Judging him first sends the platter flying and leaves that ending as
// it was.
constexpr Visit visit{"uniq31", Achievement::iwanaeat};
enum Row { first_greeting = 434, sated = 436, good_epilogue, bad_epilogue };

constexpr Sprite resting = "s_hero_uniq31"_sprite;
constexpr Sprite eating = "s_hero_uniq31a"_sprite;
constexpr Sprite stuffed = "s_hero_uniq31b"_sprite;
constexpr Sprite platter = "s_fatecard_504_item1"_sprite; // falling, landed, then a dish a frame
constexpr Sound munching = "sound_fatecard504_fatso"_sound;

// A reference, so what he eats leaves the real store at once.
double& food() {
    return fate_state().onstage_food;
}

class fatecard_504_item1_dead : public FallingPiece {
public:
    static constexpr Kind id = "fatecard_504_item1_dead"_kind;

private:
    void on_create() override {
        sprite = platter;
        depth = depths::client + 1;
        velocity.y = -5;
        gravity = 1;
        spin = 0.5 * rng().sign();
    }
};

// The platter, piled with what is left of the store.
class fatecard_504_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_504_item1"_kind;

    // The exact comparison relies on ramp() stopping at desk_top itself instead of stepping past
    // it.
    bool landed() const { return position.y == desk_top; }

    void throw_off() {
        create<fatecard_504_item1_dead>(position);
        destroy();
    }

private:
    static constexpr double desk_top = 958;
    static constexpr int dishes = 18;

    void on_create() override {
        sprite = platter;
        depth = depths::client + 1;
    }

    void on_update() override {
        if (landed()) return;
        speed_ += FallingPiece::usual_gravity;
        if (!ramp(position.y, desk_top, speed_)) return;
        frame = 1;
        scrSoundPlay("sound_uniq31_platter"_sound);
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        if (!landed()) return;
        // Half a store shows 9 dishes, on frames 2 to 10, since 0 and 1 are the platter itself.
        // The cap covers a store above its maximum, which would otherwise ask for frames past 19.
        const int left = std::min(dishes, whole(dishes * food() / fate_state().onstage_foodmax()));
        for (int dish = 1; dish <= left; ++dish) canvas.sprite(platter, position, {.frame = 1 + dish});
    }

    double speed_ = 6;
};

class Glutton : public Visitor {
public:
    explicit Glutton(const ClientTemplate& pattern) : Visitor(pattern, first_greeting, 2) {}

private:
    bool asks_for_patience() const override { return static_cast<bool>(platter_); }

    void on_create() override {
        Visitor::on_create();
        visit.end_badly();
        // With an empty store there is no platter, so on_late_update returns at once and the bad
        // ending stands.
        if (food() > 0) platter_ = create<fatecard_504_item1>({position.x + 200, camera().top - 300});
    }

    void on_late_update() override {
        if (!platter_) return;
        if (!unjudged()) return leave_table(resting);
        if (sprite == resting && platter_->landed()) animate(eating, 0.1);
        if (food() > 0) {
            if (!audio().is_playing(munching)) scrSoundPlay(munching, rng().real(0.95, 1.05));
        } else if (sprite == eating) {
            leave_table(stuffed);
            say_row(sated);
            visit.end_well();
        }
    }

    void on_animation_end() override {
        // Stops at zero, so a last helping larger than what is left cannot take the store below
        // it.
        if (sprite == eating) ramp(food(), 0, fate_cards().glutton.food);
    }

    void leave_table(Sprite pose) {
        animate(pose, 0);
        // Destroying the platter empties the handle, which ends his part in on_late_update and the
        // plea for patience.
        platter_->throw_off();
    }

    Handle<fatecard_504_item1> platter_;
};

Epilogue epilogue() {
    const bool good = visit.ended_well();
    return {{{good ? stuffed : resting}}, visit.closing_line(good_epilogue, bad_epilogue), Race::demon};
}

constexpr ClientRow rows[] = {
    {"hero_uniq31", damned_visitor.without_signs().voiced(Race::demon).because(Explanation::kept_food),
     behaving_as<Glutton>},
};

} // namespace

void register_glutton(Registry& registry) {
    add_clients(registry, rows);
    registry.add<fatecard_504_item1, fatecard_504_item1_dead>();
    add_after_scene(registry, "hero_uniq31_after"_kind, epilogue);
}

} // namespace ossuvel
