// Two cards raise the lava: as a tide, and as a flood. The lava draws itself at the height they set.

#include "fate/cards/prelude.h"

namespace ossuvel {
namespace {

constexpr Kind office_lava_kind = "main_lava"_kind;

// The tide waits, rises, holds and sinks, all day long. At its height the hatch is shut to clients.
class fatecard_300_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_300_trigger"_kind;

private:
    static constexpr double travel_frames = 120;

    void on_update() override {
        auto& tide = fate_cards().lava_tide;
        const double step = tide.full_rise / travel_frames;
        if (tide.hold_clock == 0 && ramp(tide.wait_clock, tide.wait, dt()))
            ramp(tide.rise, tide.full_rise, step);
        if (tide.rise == tide.full_rise) ramp(tide.hold_clock, tide.hold, dt());
        if (tide.hold_clock == tide.hold && ramp(tide.rise, 0, step)) tide.wait_clock = tide.hold_clock = 0;
    }
};

// A bubble of lava that has welled up through the floor.
class fatecard_513_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_513_item1"_kind;

protected:
    void on_create() override {
        animate("s_fatecard_513_item1"_sprite, 0.2);
        frame = 0.1 * rng().integer(20);
        alpha = 0;
    }

    void on_update() override {
        ramp(alpha, 1, 0.2 * dt());
        position = start + Vec2{3 * clock_sine(600), 4 * clock_sine(400)};
    }
};

// Another, that rides on the rising surface.
class fatecard_513_item2 : public fatecard_513_item1 {
public:
    static constexpr Kind id = "fatecard_513_item2"_kind;

private:
    void on_create() override {
        fatecard_513_item1::on_create();
        sprite = "s_fatecard_513_item2"_sprite;
    }

    void on_update() override {
        fatecard_513_item1::on_update();
        wave_ = wrapped(wave_ + 3, 360);
        position.y = camera().bottom + 8 * sin_degrees(wave_) - fate_cards().flood.level;
    }

    double wave_ = 0;
};

// The flood climbs slowly to the floor, then rushes over the desk and ends the day. Nothing stops it.
class fatecard_513_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_513_trigger"_kind;

private:
    static constexpr double bubble_period = 3;
    static constexpr double flooding_depth = depths::fog - 1; // over the desk and its counter too

    void on_update() override {
        auto& flood = fate_cards().flood;
        if (flood.level < flood.desk_level) {
            if (count_down(until_bubbles_)) bubble();
            ramp(flood.level, flood.desk_level, flood.desk_level / flood.seconds / frames_per_second);
        }
        if (flood.level < flood.desk_level) return;
        for (Instance& lava : each(office_lava_kind)) lava.depth = flooding_depth;
        if (!ramp(flood.level, flood.top_level, flood.top_level / frames_per_second)) return;
        end_stage(StageEnd::trouble513);
        destroy();
    }

    void bubble() {
        until_bubbles_ = bubble_period;
        create<fatecard_513_item1>(Vec2(rng().integer(800, 1180), 1118));
        if (const Instance* lava = first(office_lava_kind)) {
            const double x = camera().left + rng().integer(50, whole(camera().width()) - 50);
            create<fatecard_513_item2>({x, lava->position.y});
        }
    }

    double until_bubbles_ = bubble_period;
};

} // namespace

void register_rising_lava(Registry& registry) {
    registry.add<fatecard_300_trigger, fatecard_513_trigger, fatecard_513_item1, fatecard_513_item2>();
}

} // namespace ossuvel
