// The machinery of the hell stage.

#include "engine/audio.h"
#include "engine/registry.h"
#include "minigames/hell_beings.h"
#include "minigames/hell_stage.h"
#include "shell/prelude.h"
#include "stage/cabins.h"
#include "stage/elevators.h"
#include "stage/layout.h"
#include "stage/scenery/hell_fire.h"
#include "stage/scenery/lava.h"

namespace ossuvel {
namespace {

// The departing cabin gets a kind of its own, apart from the elevator that the beings look for.
constexpr Kind cabin_kind = "hellstage_elevator_dead"_kind;

// Takes whoever reaches it up and out of hell.
class hellstage_elevator : public Instance {
public:
    static constexpr Kind id = "hellstage_elevator"_kind;

private:
    static constexpr double way_up = 1000;

    void on_create() override {
        sprite = "s_elevator_heaven"_sprite;
        depth = depths::elevator;
    }

    void on_update() override {
        ramp(bounce_, pi, pi / 16);
        // Nobody boards until the next cabin has come all the way, so beings who arrive meanwhile
        // keep waiting.
        if (risen_ < 1) return rise();
        for (hellstage_client& being : each<hellstage_client>())
            if (being.waits_for_cabin()) return leave_with(being);
    }

    // The cabin that leaves is a new instance, while this one turns into the next cabin and starts
    // again from below. The new cabin has to be created before position changes, or it would set
    // off from the bottom of the shaft.
    void leave_with(hellstage_client& rider) {
        scrSoundPlay("sound_elevator_heaven"_sound);
        Instance& cabin = create_as<elevator_heaven_dead>(cabin_kind, position);
        cabin.sprite = sprite;
        rider.board(cabin);
        risen_ = 0;
        position.y = start.y + way_up;
    }

    void rise() {
        scroll_ = wrapped(scroll_ + 8, 112);
        // The way takes half a second. Setting bounce_ to 0 on arrival starts a hop of up to 10
        // pixels that lasts 16 updates; at pi the sine is zero and the cabin rests.
        if (ramp(risen_, 1, 2 * dt())) bounce_ = 0;
        // With risen_ at 0.25 the cabin is still 750 pixels below its stop.
        position.y = start.y + way_up * (1 - risen_);
    }

    void on_draw(Canvas& canvas) override {
        draw_heaven_shaft(canvas, start, scroll_);
        // Two counterweights, one way_up apart, sink as the cabin rises. When risen_ drops from 1
        // back to 0, the first appears just where the second was, at 250 above the start, so no
        // jump is seen.
        for (const int above : {0, 1})
            canvas.sprite("s_elevator_protivoves"_sprite, start + Vec2{0, way_up * (risen_ - above) - 250},
                          {.frame = 1});
        canvas.sprite(sprite, position - Vec2{0, 10 * std::sin(bounce_)});
    }

    double risen_ = 1; // how much of its way the next cabin has come
    double scroll_ = 0;
    double bounce_ = pi;
};

// The conveyor.
class hellstage_travalator : public Instance {
public:
    static constexpr Kind id = "hellstage_travalator"_kind;

private:
    static constexpr Sound starting = "sound_hell_motorstart"_sound;
    static constexpr Sound running = "sound_hell_motorcont"_sound;

    void on_create() override {
        sprite = "s_hellstage_travalator"_sprite;
        depth = depths::desk;
    }

    void on_update() override {
        if (!plant_runs()) return;
        // frame_speed is zero only before the first update with the plant running, so the starting
        // sound plays once.
        if (std::exchange(frame_speed, 0.1) == 0) scrSoundPlay(starting);
        // The running sound waits for the starting one to end and is played again whenever it has
        // run out.
        if (!audio().is_playing(starting) && !audio().is_playing(running)) scrSoundPlay(running);
    }

    // Nothing else here stops the motor, which could otherwise be heard after the room is left.
    void on_room_end() override { audio().stop(running); }
};

// "Shest": the poles that carry and drive the conveyor.
class hellstage_shest : public Instance {
public:
    static constexpr Kind id = "hellstage_shest"_kind;

private:
    void on_create() override {
        sprite = "s_hellstage_shest"_sprite;
        depth = depths::desk + 1;
    }

    // The negative speed plays the frames backwards while the plant runs.
    void on_update() override { frame_speed = plant_runs() ? -0.1 : 0; }

    void on_draw(Canvas& canvas) override {
        // Eleven dark poles stand to the left, 100 pixels apart: from the room's 1300 they reach
        // down to 200. They share this instance's look, so they turn in step with it.
        for (int pole = 1; pole <= 11; ++pole)
            canvas.sprite("s_hellstage_darkshest"_sprite, position - Vec2(100 * pole, 0), look());
        draw_self(canvas);
    }
};

class hellstage_ventilator : public Instance {
public:
    static constexpr Kind id = "hellstage_ventilator"_kind;

private:
    void on_create() override {
        animate("s_hellstage_ventilator"_sprite, 0.1);
        depth = depths::far_scenery;
    }

    void on_draw(Canvas& canvas) override {
        // One instance draws all six fans at fixed places, whatever its own position, and they
        // turn together.
        constexpr Vec2 ducts[] = {{616, 688}, {796, 684}, {980, 684}, {1160, 684}, {1376, 680}, {1564, 680}};
        for (const Vec2 duct : ducts) canvas.sprite(sprite, duct, look());
    }
};

class hellstage_backlava : public Instance {
public:
    static constexpr Kind id = "hellstage_backlava"_kind;

private:
    void on_create() override { depth = depths::client - 1; }

    void on_draw(Canvas& canvas) override {
        // The strips move as they are drawn, so each must be drawn once a frame to keep its pace.
        for (LavaStrip& strip : strips_) strip.flow_and_draw(canvas, "s_main_lava"_sprite);
    }

    std::array<LavaStrip, 2> strips_ = far_lava_strips;
};

// The lava that pours from the wall, and the fire at its foot.
class back_hellstage_fire1 : public Instance {
public:
    static constexpr Kind id = "back_hellstage_fire1"_kind;

private:
    static constexpr Vec2 spout{564, 1040};
    static constexpr Vec2 gutter{656, 1216};

    void on_create() override { depth = office_depth::hell_fire; }

    void on_update() override {
        // The streams advance here, once per update. on_draw paints the same stream at many
        // places, and moving it there would speed it up with every copy.
        for (LavaStream* stream : {&upper_, &lower_, &overflow_}) stream->flow();
        fire_.burn();
    }

    void on_draw(Canvas& canvas) override {
        // These are shifts from the spout, not places: -360 puts a fall at 204 and 1044 puts one
        // at 1608.
        for (const double x : {-360, 0, 160, 512, 672, 864, 1044}) {
            upper_.draw(canvas, {x, 0});
            lower_.draw(canvas, {x, 0});
            for (const double y : {spout.y, gutter.y}) draw_lava_foam(canvas, {spout.x + x, y});
        }
        // Shifts from the gutter this time, so the overflow runs from 136 to 1520.
        for (const double x : {-520, -360, 0, 160, 344, 512, 672, 864}) {
            overflow_.draw(canvas, {x, 0});
            draw_lava_foam(canvas, gutter + Vec2{x, 0});
        }
        fire_.draw(canvas);
    }

    LavaStream upper_{spout, 4, 45};
    LavaStream lower_{{572, 1216}, 5, 60};
    LavaStream overflow_{gutter, 5, 60};
    HellFire fire_;
};

} // namespace

void register_hell_scenery(Registry& registry) {
    registry.add<hellstage_elevator, hellstage_travalator, hellstage_shest, hellstage_ventilator,
                 hellstage_backlava, back_hellstage_fire1>();
    // elevator_heaven_dead is created under this kind by leave_with, so the kind is registered by
    // itself, without a class from here.
    registry.add_kind(cabin_kind);
}

} // namespace ossuvel
