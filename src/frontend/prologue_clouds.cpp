// What floats over the first prologue: the dream, the phone call's pictures, and the prompt to tap.

#include "engine/registry.h"
#include "frontend/prologue.h"
#include "shell/prelude.h"
#include "state/input_state.h"
#include "state/platform_flags.h"

namespace ossuvel {
namespace {

constexpr Kind dream_cloud = "prolog_cloud_meat"_kind;
constexpr Kind reapers_cloud = "prolog_cloud_speech1"_kind;
constexpr Kind deaths_cloud = "prolog_cloud_speech2"_kind;

constexpr Sound food = "sound_sign_food"_sound;
constexpr Sound money = "sound_sign_wealth"_sound;
constexpr Sound deal = "sound_lockpick_exit"_sound;

struct CloudPicture {
    int frame;
    Sound sound;
};

// By turns: "I am hungry." "That takes money." "Where do I get it?" "Work for me." "Deal." "Come on over."
constexpr auto call = std::to_array<CloudPicture>({
    {0, food},
    {1, money},
    {1, money},
    {2, money},
    {3, deal},
    {4, deal},
});

// Grows dot by dot, shows its picture, ends the beat, and shrinks away.
class PictureCloud : public Instance {
public:
    PictureCloud(Sprite dots, Sprite pictures, CloudPicture picture)
        : pictures_(pictures), picture_(picture) {
        sprite = dots;
        depth = depths::speech;
    }

private:
    // With these, a clock of 0.6 gives two steps and so two dots, while one of 1.5 gives five,
    // held to four: three dots and the picture.
    static constexpr int dots = 3;
    static constexpr double seconds_a_step = 0.3;
    static constexpr double seconds_shown = 3;

    // The dots, and after them the picture.
    int steps() const { return std::min(whole(clock_ / seconds_a_step), dots + 1); }

    // The clock runs up to seconds_shown and then back to 0 three times as fast. Drawing reads the
    // same clock, so in its last second the cloud loses first its picture and then its dots.
    void on_update() override {
        if (shrinking_) {
            if (ramp(clock_, 0, 3 * dt())) destroy();
            return;
        }
        const int before = steps();
        shrinking_ = ramp(clock_, seconds_shown, dt());
        // Comparing the steps before and after the clock moves lets a sound start only in the
        // frame in which a dot or the picture appears.
        if (steps() > before) scrSoundPlay(steps() > dots ? picture_.sound : "sound_pop"_sound);
        // Reached once, since the next update takes the shrinking branch. The next cloud can
        // therefore grow while this one goes.
        if (shrinking_) end_beat();
    }

    void on_draw(Canvas& canvas) override {
        for (int dot = 0; dot < std::min(steps(), dots); ++dot)
            canvas.sprite(sprite, position, {.frame = dot});
        if (steps() > dots) canvas.sprite(pictures_, position, {.frame = picture_.frame});
    }

    Sprite pictures_;
    CloudPicture picture_;
    double clock_ = 0;
    bool shrinking_ = false;
};

// Fades in over half a second and stays while the beat it was made in lasts. Once the beat has
// changed, it swells and fades for a fifth of a second and then destroys itself.
class help_button_prolog : public Instance {
public:
    static constexpr Kind id = "help_button_prolog"_kind;

private:
    void on_create() override {
        alpha = 0;
        depth = depths::pad_prompt;
    }

    void on_late_update() override {
        if (prolog_status() != beat_) {
            set_scale(scale.x + 2 * dt());
            if (ramp(alpha, 0, 5 * dt())) destroy();
            return;
        }
        if (ramp(alpha, 1, 2 * dt())) depth = depths::help_icon;
        age_ += dt();
        // Chosen anew in each frame, so the picture changes when the player turns to another kind
        // of input while the prompt is up.
        if (gamepad_mode()) {
            sprite = input_state().gamepad_sprites;
            frame = number_of(Pad::x);
        } else if (platform_flags().isdevice) {
            sprite = "s_help_button_tap"_sprite;
            // Climbs from frame 0 to 6 in one second and rests there for the other half: an age of
            // 0.5 gives 3, and one of 1.2 gives 7.2, held to 6.
            frame = std::min(6 * wrapped(age_, 1.5), 6.0);
        } else {
            sprite = "s_help_button_mouseleft"_sprite;
            frame += 0.05;
        }
    }

    Beat beat_ = prolog_status();
    double age_ = 0;
};

} // namespace

// Borrows the first picture of the call, the hungry one, with its sound.
void show_dream() {
    create_as<PictureCloud>(dream_cloud, {950, 940}, "s_prolog_cloud_dream"_sprite, "s_prolog_speech"_sprite,
                            call.front());
}

void show_call_cloud(Beat beat) {
    // Beat 53 is turn 3, which is odd and so comes from the second speaker, with the fourth entry
    // of the call. A beat outside 50 to 55 would make at throw.
    const int turn = number_of(beat) - number_of(Beat::call_begins);
    if (turn % 2 == 0) {
        create_as<PictureCloud>(reapers_cloud, {2000, 920}, "s_prolog_cloud_speech1"_sprite,
                                "s_prolog_speech"_sprite, call.at(turn));
    } else {
        create_as<PictureCloud>(deaths_cloud, {2140, 960}, "s_prolog_cloud_speech2"_sprite,
                                "s_prolog_speech2"_sprite, call.at(turn));
    }
}

void show_tap_prompt() {
    create<help_button_prolog>({camera().right - 100, camera().bottom - 100});
}

void register_prologue_clouds(Registry& registry) {
    registry.add<help_button_prolog>();
    for (Kind cloud : {dream_cloud, reapers_cloud, deaths_cloud}) registry.add_kind(cloud);
}

} // namespace ossuvel
