/*
 * Gives the special clients their own timing, gait and sway by overriding hooks of hero_parent. A
 * Runner counts down and then presses heaven in the player's place; Cyclist and Crab do their own
 * work around a call to that same update, so the countdown runs for them too. Flickerer works in
 * the early update instead: it darkens the screen, changes pose and calls move_in_the_dark,
 * through which Creeper advances.
 */
#include "clients/behaviours.h"

#include "clients/desk.h"
#include "clients/sign_pieces.h"
#include "engine/audio.h"
#include "shell/achievements.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "state/stage_state.h"

namespace ossuvel {

void Runner::on_update() {
    // The countdown is tested last, so time passes only while the client is fully shown and
    // unjudged. It is emptied before the press, so the dash is made once.
    if (dt_timer0_ && fully_shown() && !p_wherego && count_down(*dt_timer0_)) {
        dt_timer0_.reset();
        press_verdict_for_player(Destination::heaven);
    }
    hero_parent::on_update();
}

void Cyclist::on_update() {
    constexpr int on_bike_frame = 1;
    Runner::on_update();
    if (p_wherego != Destination::heaven) return;

    frame = on_bike_frame;
    // Signs of the face and the four named here stay on; the rest go absent, those in the hands
    // among them.
    for (Sign sign : every<Sign>) {
        using enum Sign;
        const bool stays = slot_of(sign) == Slot::face || sign == hat || sign == inhead || sign == horns ||
                           sign == eyes_blink;
        if (!stays) signs[sign].value = SignState::absent;
    }
}

// Nobody rides along, not even the girls who were sent away a moment ago and are still fading.
bool Cyclist::draws(Sign sign) const {
    return (sign != Sign::escorts || p_wherego != Destination::heaven) && Runner::draws(sign);
}

DeskOccupant::Gait Cyclist::gait() const {
    constexpr double wheelie = -20;
    const Gait on_foot = Runner::gait();
    return p_wherego == Destination::heaven ? Gait{on_foot.speed, wheelie} : on_foot;
}

void Crab::on_create() {
    Runner::on_create();
    frame_speed = 0.25;
}

Wardrobe Crab::choose_wardrobe() {
    Wardrobe wardrobe;
    wardrobe.signs[Sign::weapon].sprite = "s_crab_weapon"_sprite;
    wardrobe.signs[Sign::food].sprite = "s_crab_food"_sprite;
    wardrobe.signs[Sign::floorblood].sprite = any_floor_blood();
    return wardrobe;
}

void Crab::on_update() {
    constexpr Sound clicking = "sound_fatecard225_crab"_sound;
    constexpr double loudness = 0.3;
    constexpr int boiled_crab_achievement = 98;

    if (hp == 1 && settings().sound && !audio().is_playing(clicking))
        audio().play(clicking, {.gain = loudness * settings().sound_vol, .pitch = rng().real(0.95, 1.05)});
    if (p_wherego == Destination::hell && walking()) scrAchievementDLC(boiled_crab_achievement);
    Runner::on_update();
}

PressZone Crab::press_zone(Zone zone) const {
    switch (zone) {
        case Zone::hands: return {{-96, 104, -16, 210}, Pad::b};
        case Zone::feet: return {{-96, 210, 96, 280}, Pad::a};
        default: return Runner::press_zone(zone);
    }
}

Kind Crab::piece_for(Sign sign) const {
    return slot_of(sign) == Slot::hand ? piece::in_claw : Runner::piece_for(sign);
}

Vec2 Crab::sway() const {
    return {3 * clock_sine(300), 0};
}

Vec2 Cupid::sway() const {
    return {0, 10 * clock_sine(500)};
}

void Flickerer::on_early_update() {
    constexpr double seconds_between = 1;
    if (!count_down(blinktimer_) || p_wherego || stage_state().stage_end) return;
    blinktimer_ = seconds_between;
    create<effect_screenblack>().spd = 0.5;
    // From frame 0 the pose becomes 1 or 2 at random; after that 3 - frame swaps 1 and 2, so no
    // blackout leaves it unchanged.
    frame = frame == 0 ? rng().integer(1, 2) : 3 - frame;
    move_in_the_dark();
}

void Creeper::move_in_the_dark() {
    constexpr double step = 10;
    constexpr double reaper_in_reach = 950;
    // A step from 940 gives 950, which is no longer below the limit, so the stage ends in that
    // blackout.
    start.x = position.x += step;
    if (position.x < reaper_in_reach) return;
    create<effect_screenblack>().spd = 0;
    end_stage(StageEnd::porajenie);
}

Sprite any_floor_blood() {
    return rng().pick({"s_sign_floorblood1"_sprite, "s_sign_floorblood2"_sprite, "s_sign_floorblood3"_sprite,
                       "s_sign_floorblood4"_sprite, "s_sign_floorblood5"_sprite});
}

} // namespace ossuvel
