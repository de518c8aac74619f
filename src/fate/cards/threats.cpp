// The cards that come for the Reaper himself, and end the day if he neglects them.

#include "fate/cards/prelude.h"
#include "shell/pad_prompts.h"
#include "shell/screen_effects.h"
#include "stage/desk/reaper.h"

namespace ossuvel {
namespace {

// The shoulder buttons are not in the list, so shooing the spider with the left shoulder does not
// by itself scare the creeping thing.
bool player_stirs() {
    constexpr std::array buttons{Pad::a, Pad::b, Pad::x, Pad::y, Pad::left, Pad::right, Pad::down};
    return pointer_pressed() || std::ranges::any_of(buttons, [](Pad button) { return pressed(button); });
}

// A dark thing that steals up on the Reaper while he sits still. Any press scares it back for a second.
class fatecard_612_item1 : public Instance, public CreepingDark {
public:
    static constexpr Kind id = "fatecard_612_item1"_kind;

private:
    static constexpr Vec2 prey{1110, 900};

    void on_create() override {
        animate("s_fatecard_612_item1"_sprite, 0.1);
        alpha = 0;
    }

    void on_early_update() override {
        if (!day_is_running()) return;
        // A press during the scare does not prolong it: a new second starts only once the old one
        // has run down to 0.
        if (scared_ == 0 && player_stirs()) scared_ = 1;
        // It also retreats whenever stagetimerK is anything but 1, as when an event has stopped
        // the day's clock.
        const bool backs_off = !count_down(scared_) || stage_state().stagetimerK != 1;
        // The turn is gradual: at 10 a second, going from 1 to -1 takes a fifth of a second.
        ramp(move_dir_, backs_off ? -1 : 1, 10 * dt());
        creep();
    }

    // Here dt_dist0 is the number of seconds of approach gained so far, and the position follows
    // from it as a share of the path. With seconds at 20 and dt_dist0 at 5, it stands a quarter of
    // the way from start to prey, swaying up to 5 degrees off the line.
    void creep() {
        const double whole_way = fate_cards().creeping_creature.seconds;
        angle = direction(start, prey) + 5 * clock_sine(600);
        position = start + polar(distance(start, prey) * dt_dist0 / whole_way, angle);
        ramp(dt_dist0, move_dir_ > 0 ? whole_way : 0, std::abs(move_dir_) * dt());
        // Once a second of approach is gained it turns opaque within a third of a second. Driven
        // back below that, it fades again.
        ramp(alpha, dt_dist0 >= 1 ? 1 : 0, 3 * dt());
        if (dt_dist0 < whole_way) return;
        create<effect_screenblack>().spd = 0;
        end_stage(StageEnd::porajenie);
    }

    double scared_ = 0;   // seconds
    double move_dir_ = 1; // from -1, backing off, to 1, advancing
};

// A spider that lets itself down in front of the Reaper. If he moves before it is shooed off, it bites.
class fatecard_701_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_701_item1"_kind;

private:
    // The round is waiting, descending, perched, climbing and waiting again. Biting is entered
    // from perched and has no way out.
    enum class Status { waiting, descending, perched, climbing, biting };

    static constexpr Sound skitter = "sound_fatecard701_spider"_sound;
    static constexpr double perch_y = 850;
    static constexpr Vec2 bite_spot{1100, 860};

    void on_create() override { sprite = "s_fatecard_701_item1"_sprite; }

    void on_press() override {
        if (status_ == Status::perched && day_is_running()) shoo();
    }

    void on_update() override {
        // Biting is let through because bite() ends the stage itself, and the spider must still
        // crawl to its bite spot after that.
        if (status_ != Status::biting && !day_is_running()) return;
        switch (status_) {
            case Status::waiting: return wait();
            case Status::descending: return descend();
            case Status::perched: return watch_reaper();
            case Status::climbing: return climb();
            case Status::biting: return cling();
        }
    }

    void on_draw(Canvas& canvas) override {
        if (status_ == Status::waiting) return;
        // This sprite keeps to start.x and goes no lower than perch_y, while a biting spider moves
        // on to bite_spot without it.
        canvas.sprite("s_fatecard_701_item2"_sprite, {start.x, std::min(position.y, perch_y)});
        canvas.sprite(sprite, position + wobble_, look());
        if (status_ == Status::perched && prompt_ > 0)
            draw_pad_prompt(canvas, Pad::left_shoulder, position + Vec2{0, -100});
    }

    // Every change of status goes through here, so that on_reaper is true exactly while the spider
    // is perched.
    void become(Status status) {
        status_ = status;
        fate_cards().spider.on_reaper = status == Status::perched;
    }

    void wait() {
        if (!ramp(waited_, fate_cards().spider.seconds, dt())) return;
        waited_ = 0;
        scrSoundPlay(skitter);
        become(Status::descending);
    }

    // It moves 10 a frame, whatever dt() is: from a height of 50 it needs 80 frames to reach 850.
    void descend() {
        if (!ramp(position.y, perch_y, 10)) return;
        become(Status::perched);
        // The pose must be set on arrival, since from the next frame watch_reaper() takes its
        // absence for a move by the Reaper.
        pose_reaper(reaper_pose::spider701a);
    }

    void watch_reaper() {
        count_down(prompt_);
        wobble_ = {0, 2 * clock_sine(250)};
        // An empty answer means that the Reaper is no longer in the pose. This is asked before the
        // button, so a press in the same frame comes too late.
        if (!reaper_pose_frame(reaper_pose::spider701a)) return bite();
        if (take(Pad::left_shoulder)) shoo();
    }

    void shoo() {
        scrSoundPlay(skitter);
        become(Status::climbing);
    }

    // It climbs twice as fast as it came down and stops 200 above the view. The next descent
    // starts from there, not from start.
    void climb() {
        if (ramp(position.y, camera().top - 200, 20)) become(Status::waiting);
    }

    void bite() {
        scrSoundPlay("sound_fatecard701_bite"_sound);
        animate("s_fatecard_701_item1b"_sprite, 0.1);
        become(Status::biting);
        end_stage(StageEnd::trouble701);
    }

    void cling() {
        ramp(position.x, bite_spot.x, 10);
        ramp(position.y, bite_spot.y, 2);
        // Sine and cosine of the same period carry it round a small circle of radius 2.
        wobble_ = Vec2{clock_sine(50), clock_cosine(50)} * 2;
    }

    Status status_ = Status::waiting;
    double waited_ = 0;
    double prompt_ = 1; // seconds; the pad prompt is shown on the first visit only
    Vec2 wobble_;
};

} // namespace

void register_threats(Registry& registry) {
    registry.add<fatecard_612_item1, fatecard_701_item1>();
}

} // namespace ossuvel
