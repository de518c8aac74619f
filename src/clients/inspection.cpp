// The part of hero_parent that answers the player's presses.

#include "clients/card_hooks.h"
#include "clients/desk.h"
#include "clients/hazards.h"
#include "clients/hero_parent.h"
#include "clients/sign_pieces.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

// Loaded into escorts_linger_ when the escorts are dismissed and run down by inspect().
constexpr double escorts_exit_seconds = 0.3;

// How a sign comes off.
struct Removal {
    Sign sign;
    Kind piece;
    int frame; // of the piece; the ghost of a refusal shows the next one
    Sound sound;
    // Empty where taking the sign off advances no quest, as for hats and glasses.
    std::optional<QuestTask> quest;
};

constexpr Removal removals[] = {
    {Sign::hat, piece::hat, 0, "sound_sign_hat"_sound, {}},
    {Sign::inhead, piece::on_head, 1, "sound_sign_hat"_sound, QuestTask::inhead},
    {Sign::crown, piece::on_head, 0, "sound_sign_crown"_sound, QuestTask::crowns},
    {Sign::glasses, piece::glasses, 0, "sound_sign_glasses"_sound, {}},
    {Sign::mask, piece::mask, 0, "sound_sign_mask"_sound, QuestTask::masks},
    {Sign::bodyblood, piece::bodyblood, 0, "sound_sign_blood"_sound, {}},
    {Sign::weapon, piece::in_hands, 1, "sound_sign_weapon"_sound, QuestTask::weapons},
    {Sign::booze, piece::in_hands, 1, "sound_sign_booze"_sound, QuestTask::booze},
    {Sign::food, piece::in_hands, 1, "sound_sign_food"_sound, QuestTask::food},
    {Sign::neutral_hand, piece::in_hands, 1, "sound_sign_harmless"_sound, {}},
    {Sign::krest, piece::in_hands, 1, "sound_sign_krest"_sound, QuestTask::crosses},
    {Sign::badkrest, piece::in_hands, 1, "sound_sign_badkrest"_sound, QuestTask::crosses},
    {Sign::wealth, piece::in_hands, 1, "sound_sign_wealth"_sound, QuestTask::wealth},
    {Sign::floorblood, piece::floorblood, 0, "sound_sign_blood"_sound, {}},
};

// The sign must have a row above, because the search result is dereferenced without a test for the
// end. Escorts have none and go through dismiss_escorts() instead.
const Removal& removal_of(Sign sign) {
    return *std::ranges::find(removals, sign, &Removal::sign);
}

} // namespace

bool hero_parent::can_be_inspected() const {
    return hp == 1 && fully_shown() && !frame_clock().paused() && !ossuvel::exists(cage_kind);
}

// A press goes to the first taker: removable escorts, then the first zone that is hit and whose
// press() returns true. A zone that returns false leaves the press to those after it.
void hero_parent::inspect() {
    // Stands before the early returns, so the time runs down on each call, pressed or not.
    count_down(escorts_linger_);

    const Touch pressed = touch();
    if (pressed.is_deliberate()) onstage().onstage_nohit = false;
    if (pressed.hits_body()) {
        scrFateCard303();
        if (signs[Sign::escorts].removable()) return dismiss_escorts();
    }
    for (Zone zone : every<Zone>)
        if (pressed.hits(press_zone(zone)) && press(zone)) return;
}

bool hero_parent::press(Zone zone) {
    switch (zone) {
        case Zone::head: return press_head();
        case Zone::face: return pull_at(Sign::glasses) || pull_at(Sign::mask);
        case Zone::chest: return pull_at(Sign::bodyblood);
        // The optional has to be tested before it is dereferenced; empty hands pass the press on.
        case Zone::hands: return signs.in_hand() && pull_at(*signs.in_hand());
        case Zone::feet: break;
    }
    return pull_at(Sign::floorblood);
}

// What stays on the head lets the press go on, or the pad could never reach the face under it.
bool hero_parent::press_head() {
    // The first of the three that reacts ends the search. If it comes off, the result is true and
    // the press is spent; if it is refused it is still present, so false sends inspect() on to the
    // remaining zones.
    for (Sign sign : {Sign::hat, Sign::inhead, Sign::crown})
        if (pull_at(sign)) return !signs[sign].present();
    return false;
}

Kind hero_parent::piece_for(Sign sign) const {
    return removal_of(sign).piece;
}

// True means that the sign reacted, whether it came off or was refused. False means that it is
// absent or that a piece of its kind still exists. Signs share kinds: while an inhead's
// piece::on_head is in flight, a crown cannot be pulled either.
bool hero_parent::pull_at(Sign sign) {
    WornSign& worn = signs[sign];
    if (!worn.present() || ossuvel::exists(piece_for(sign))) return false;

    const Removal& removal = removal_of(sign);
    const Vec2 offset = sign_offset(sign, sex);
    // Taken while the sign still has its old state, which the removal below overwrites.
    const PullFuss fuss = fuss_over(sign, worn.removable());
    reaper_acts();
    if (worn.removable()) {
        worn.value = SignState::removed;
        show_pull(piece_for(sign), *this, Pull::removed, worn.sprite, removal.frame, offset);
        if (fuss.heard) scrSoundPlay(removal.sound);
        if (removal.quest && fuss.counted) scrFateQuest_Cards(*removal.quest);
    } else {
        // A weapon has frame 1 in the table, so its refusal shows frame 2.
        show_pull(piece_for(sign), *this, Pull::refused, worn.sprite, removal.frame + 1, offset);
        if (fuss.heard) scrSoundPlay("sound_refusal"_sound);
    }
    return true;
}

void hero_parent::dismiss_escorts() {
    signs[Sign::escorts].value = SignState::removed;
    escorts_linger_ = escorts_exit_seconds;
    reaper_acts();
    raise_twin_fog();
}

} // namespace ossuvel
