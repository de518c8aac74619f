/*
 * Moves beings along the conveyor and settles what becomes of them. A walker either reaches the
 * elevator, waits there and rides off in a cabin, or is caught by a monster, flies into its mouth
 * and is swallowed. state_ decides which step runs, and the shift is lost from here when a guilty
 * being arrives or an innocent one is eaten. The derived classes supply looks, guilt and last
 * words.
 */
#include "minigames/hell_beings.h"

#include "clients/client_kinds.h"
#include "clients/sign_drawing.h"
#include "clients/sign_rules.h"
#include "clients/sign_tables.h"
#include "minigames/hell_monsters.h"
#include "minigames/hell_stage.h"
#include "shell/prelude.h"
#include "shell/text_layout.h"
#include "shell/texts.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

// Shares of the way in a second: the plant speeds up with every shift that the player has won.
double move_speedk() {
    // With no wins the way takes about 3.3 seconds; from ten wins on the cap of 0.5 makes it 2.
    return std::min(0.3 + 0.02 * load(saves::hellevent1count), 0.5);
}

Sprite neutral_body(int number) {
    return Sprite::named(fmt::format("s_hero_n{}", number));
}

// Bodies 6, 11, 20 to 22 and those above 30 are left out. A roll of 9, for one, picks from 7 to
// 10.
int body_of_a_sign_bearer() {
    const int roll = rng().integer(28);
    if (roll <= 6) return rng().integer(1, 5);
    if (roll <= 11) return rng().integer(7, 10);
    return roll <= 19 ? rng().integer(12, 19) : rng().integer(23, 30);
}

} // namespace

std::string hellstage_client::phrase() const {
    return tr_text_common(phrase_row(), rng().integer(2));
}

void hellstage_client::on_update() {
    if (state_ == State::walking && !frame_clock().paused()) walk();
    if (state_ == State::caught) fly_into_mouth();
}

void hellstage_client::walk() {
    const bool arrived = ramp(hs_xx_gohell_, 1, move_speedk() * dt());
    // Position follows from the share of the way, so the time needed does not depend on the
    // distance.
    position.x = std::lerp(start.x, first("hellstage_elevator"_kind)->position.x, hs_xx_gohell_);
    if (!arrived) return;
    state_ = State::at_elevator;
    if (!guilty()) return;
    show_hell_phrase(styled(TextStyle::fiery, phrase()), position - Vec2{0, 200});
    first<opt_hellstage>()->lose();
}

void hellstage_client::be_caught(hellstage_monster1& monster) {
    state_ = State::caught;
    eater_ = monster;
}

void hellstage_client::fly_into_mouth() {
    const Vec2 throat{eater_->position.x, start.y - 50};
    // The step is 10 pixels, so a radius of 20 cannot be jumped over.
    if (distance(position, throat) <= 20) return be_eaten();
    velocity = polar(10, direction(position, throat));
}

void hellstage_client::be_eaten() {
    scrSoundPlay(guilty() ? rng().pick({"sound_hell_bite1"_sound, "sound_hell_bite2"_sound})
                          : rng().pick({"sound_hell_innocent1"_sound, "sound_hell_innocent2"_sound}));
    show_hell_phrase(guilty() ? styled(TextStyle::plain, phrase()) : phrase(),
                     eater_->position - Vec2{0, 500});
    state_ = State::swallowed;
    // Without this the being would drift on while the jaw closes; the monster destroys it once the
    // mouth is shut.
    velocity = {};
    eater_->swallow(*this);
    if (!guilty()) first<opt_hellstage>()->lose();
}

void hellstage_client::board(Instance& cabin) {
    state_ = State::riding;
    cabin_ = cabin;
    depth = cabin.depth - 1;
}

// Runs after the updates, so the rider takes the cabin's place of this frame and does not trail
// behind it.
void hellstage_client::on_late_update() {
    if (state_ != State::riding) return;
    if (!cabin_) return destroy();
    position = cabin_->position;
}

void hellstage_client_sin::on_create() {
    sprite = "s_hellstage_client_sin"_sprite;
    frame = rng().integer(6);
}

int hellstage_client_sin::phrase_row() const {
    // The frame picks both the picture and the words: frame 3 speaks from row 48.
    return 45 + whole(frame);
}

void hellstage_client_fine::on_create() {
    sprite = neutral_body(rng().integer(1, 41));
}

void hellstage_client_withsin::on_create() {
    constexpr int signs_as_on_stage = 36;
    const int body = body_of_a_sign_bearer();
    sprite = neutral_body(body);
    sex_ = sex_of(Kind::named(fmt::format("hero_n{}", body)));

    Signs wardrobe = pick_wardrobe(heroes_stock(SignTable::neutral), sprite, rng()).signs;
    // Their pictures are emptied before the deal, so the signs dealt from this wardrobe carry none
    // for these three.
    for (const Sign unworn : {Sign::hat, Sign::glasses, Sign::floorblood}) wardrobe[unworn].sprite = {};
    signs_ = deal_signs(wardrobe, sign_order_of_today(Destination::hell, signs_as_on_stage), rng()).signs;
}

void hellstage_client_withsin::on_draw(Canvas& canvas) {
    signs_.blink(dt());
    draw_self(canvas);
    draw_signs(canvas, signs_, sex_, position);
}

} // namespace ossuvel
