// Far off in the cavern, colleagues sort their own dead: one to the left, one to the right, for ever.

#include "engine/registry.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "stage/layout.h"
#include "stage/scenery/register.h"

namespace ossuvel {
namespace {

struct Branch {
    Kind kind;
    Sprite reaper, column, lift, client, puff;
    double depth;
};

constexpr std::array<Branch, 2> branches{{
    {"back_otherreaper2"_kind, "s_back_otherreaper2"_sprite, "s_back_otherreaper_column2"_sprite,
     "s_back_otherreaper_lift2"_sprite, "s_back_otherreaper_client2"_sprite, "s_back2_magicfog"_sprite,
     office_depth::near_reaper},
    {"back_otherreaper3"_kind, "s_back_otherreaper3"_sprite, "s_back_otherreaper_column3"_sprite,
     "s_back_otherreaper_lift3"_sprite, "s_back_otherreaper_client3"_sprite, "s_back3_magicfog"_sprite,
     office_depth::far_reaper},
}};

// All places are relative to the reaper.
struct Side {
    double lift_x;
    double walk_speed;
    // y grows downward, so 10 rides down and -5 rides up. supply_direction has the opposite sign,
    // so that new cabins come from behind the one that leaves.
    double ride_speed;
    double supply_direction; // where the next cabins wait: -1 above, 1 below
};

constexpr std::array<Side, 2> sides{{{-290, 5, 10, -1}, {194, 8, -5, 1}}};
constexpr Vec2 waiting_spot{-100, 48};
constexpr double cabin_spacing = 600;
constexpr double supply_speed = 10;

class OtherReaper : public Instance {
public:
    explicit OtherReaper(const Branch& branch) : branch_(branch) {}

private:
    // One record goes through waiting, walking and riding. Its place is relative to the reaper,
    // and riding stays false until walk() reaches the lift.
    struct Traveller {
        int side = 0;
        int face = 0;
        double tumble = 0; // degrees a frame, once it is falling
        Vec2 at = waiting_spot;
        double angle = 0;
        bool riding = false;
    };

    void on_create() override {
        animate(branch_.reaper, 0.1);
        depth = branch_.depth;
        call_next(0);
    }

    void on_update() override {
        puff_frame_ += 0.2;
        if (count_down(patience_)) {
            // The copy must be stored before call_next() overwrites waiting_. Passing 1 - side
            // makes the sides alternate: 0, 1, 0.
            sent_.push_back(waiting_);
            call_next(1 - waiting_.side);
        }
        // Gaps close before walk() can open one, so a newly opened gap is drawn at its full 600.
        // It then closes in 600 / 10 = 60 updates.
        for (double& gap : cabin_gaps_) ramp(gap, 0, supply_speed);
        for (Traveller& traveller : sent_) traveller.riding ? ride(traveller) : walk(traveller);
        std::erase_if(sent_, [this](const Traveller& traveller) {
            return !room_area.contains(position + traveller.at);
        });
    }

    void call_next(int side) {
        // Members not listed take their defaults, which puts the newcomer upright at waiting_spot
        // and not yet riding.
        waiting_ = {side, rng().integer(frame_count(branch_.client) - 1), 0.3 * rng().sign()};
        patience_ = rng().real(3, 6);
        puff_frame_ = 0;
    }

    void walk(Traveller& traveller) {
        const Side& side = sides[traveller.side];
        traveller.riding = ramp(traveller.at.x, side.lift_x, side.walk_speed);
        // The walker leans by 5: positive towards side 0, whose lift_x is negative, and negative
        // towards side 1. On arrival the lean is cleared.
        traveller.angle = traveller.riding ? 0 : std::copysign(5, -side.lift_x);
        // The cabin at the stop now belongs to the traveller. With the gap at 600 the three
        // waiting cabins go from 0, 600 and 1200 away to 600, 1200 and 1800, so the line of cabins
        // does not seem to jump.
        if (traveller.riding) cabin_gaps_[traveller.side] = cabin_spacing;
    }

    static void ride(Traveller& traveller) {
        traveller.at.y += sides[traveller.side].ride_speed;
        // Holds only on side 0, as side 1 rides up. From 48 at 10 an update, the tumble starts on
        // the sixth, at 108.
        if (traveller.at.y > waiting_spot.y + 50) traveller.angle += traveller.tumble;
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        canvas.sprite(branch_.column, position);
        for (int side : {0, 1}) draw_shaft(canvas, side);
        for (const Traveller& traveller : sent_) draw_traveller(canvas, traveller);
        draw_traveller(canvas, waiting_);
        // puff_frame_ keeps growing past the last frame, so this test is what ends the puff until
        // call_next() restarts it at 0.
        if (whole(puff_frame_) < frame_count(branch_.puff))
            canvas.sprite(branch_.puff, position + waiting_spot, {.frame = puff_frame_, .scale = {2, 2}});
    }

    // The rope to hell ends just below the floor; the one to heaven runs on.
    void draw_shaft(Canvas& canvas, int side) const {
        const Side& shaft = sides[side];
        const double rope_length = side == 0 ? position.y + 200 : room_area.bottom;
        canvas.sprite("s_back2_lifttross"_sprite, {position.x + shaft.lift_x, 0},
                      {.scale = {art_scale, rope_length / 10}});
        for (int place : {0, 1, 2}) {
            const double away = shaft.supply_direction * (cabin_gaps_[side] + cabin_spacing * place);
            draw_cabin(canvas, side, {shaft.lift_x, waiting_spot.y + away}, 0);
        }
    }

    void draw_cabin(Canvas& canvas, int side, Vec2 at, double tilt) const {
        canvas.sprite(branch_.lift, position + at,
                      {.scale = {side == 0 ? art_scale : -art_scale, art_scale}, .angle = tilt});
    }

    void draw_traveller(Canvas& canvas, const Traveller& traveller) const {
        // The cabin is drawn first so that the client appears in front, and it tilts against the
        // client's tumble.
        if (traveller.riding) draw_cabin(canvas, traveller.side, traveller.at, -traveller.angle);
        canvas.sprite(branch_.client, position + traveller.at,
                      {.frame = traveller.face, .angle = traveller.angle});
    }

    const Branch& branch_;
    Traveller waiting_;
    std::vector<Traveller> sent_;
    std::array<double, 2> cabin_gaps_{}; // how far each side's next cabin still has to come
    double patience_ = 0;
    double puff_frame_ = 0;
};

} // namespace

void register_other_reapers(Registry& registry) {
    registry.add_rows<OtherReaper>(branches);
}

} // namespace ossuvel
