/*
 * Runs a crate from its arrival to its payout. It can be sent off like a client, or a press on it
 * leads to the lockpick room, whose result comes back through onstage().onstage_crateadress.
 * on_room_start turns that result into spilled goods, an explosion or an automatic verdict, while
 * the payment waits for on_destroy. The steps share lock_tried_, hp and p_wherego: together they
 * tell a standing crate from one that has been sent or emptied.
 */
#include "minigames/crate.h"

#include "clients/desk.h"
#include "engine/registry.h"
#include "minigames/visit.h"
#include "shell/help_icons.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/fate_cards.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr int text_row = 38; // of tr_text_common
constexpr PerDestination<int> label_field{1, 0, 2};
constexpr int explanation_field = 3;
constexpr Kind loot_kind = "crate_lockpick_loot"_kind;

// The places are offsets from the crate, and pieces says how many of the three are used: plague
// has two, so its third stays unread.
struct Goods {
    Horseman whom;
    Kind kind;
    Sprite picture;
    Vec2 bob;
    int pieces;
    std::array<Vec2, 3> places;
};

constexpr std::array<Goods, 3> all_goods{{
    {Horseman::hunger,
     "crate_lockpick_food"_kind,
     "s_crate_lockpick_food"_sprite,
     {0, 5},
     3,
     {{{0, 0}, {0, -60}, {0, -120}}}},
    {Horseman::war,
     "crate_lockpick_gun"_kind,
     "s_crate_lockpick_gun"_sprite,
     {0, 5},
     3,
     {{{0, 0}, {-50, 0}, {50, 0}}}},
    {Horseman::plague,
     "crate_lockpick_plag"_kind,
     "s_crate_lockpick_plag"_sprite,
     {10, 0},
     2,
     {{{0, 0}, {0, 80}}}},
}};

const Goods& goods_of(Horseman whom) {
    // The result is dereferenced unchecked, so whoever is asked for must have an entry in
    // all_goods; on_create picks the addressee from that table.
    return *std::ranges::find(all_goods, whom, &Goods::whom);
}

// Hangs in the air for a moment where the crate stood.
class Loot : public Instance {
public:
    Loot(const Goods& goods, int piece) : bob_(goods.bob) {
        sprite = goods.picture;
        frame = piece;
        depth = depths::client - 1;
    }

private:
    void on_update() override {
        // The random phase_ shifts the middle of the swing, so pieces of one crate do not move as
        // one. The fade waits for life_ to run out, then takes 0.1 off alpha per update.
        position = start + bob_ * (phase_ + clock_sine(300));
        if (count_down(life_) && ramp(alpha, 0, 0.1)) destroy();
    }

    Vec2 bob_;
    double phase_ = std::sin(rng().real(2 * pi));
    double life_ = rng().real(0.8, 1); // seconds
};

bool carries_bomb() {
    return active(Card::bomb_crate);
}

CrateOutcome& outcome() {
    return onstage().onstage_crateadress;
}

void pay_for_opening(Horseman robbed) {
    onstage().onstage_b2skulls += rng().integer(5, 10);
    // A fate stage pays in fate and leaves reputation alone; elsewhere the robbed horseman takes
    // offence.
    if (in_fate_stage()) {
        onstage().onstage_fate += 5;
    } else {
        onstage().onstage_death() += 25;
        onstage().rep_change[robbed] -= 25;
    }
}

} // namespace

void crate_lockpick::on_create() {
    input().clear_keys_and_pointer();
    sprite = "s_crate_lockpick"_sprite;
    depth = depths::client;
    client_class = ClientClass::crate;
    p_fail_text = tr_text_common(text_row, explanation_field);
    appear_in_fog();
    whom = rng().pick(all_goods).whom;
    p_where = rng().pick(every<Destination>);

    // A bomb crate gets no label speech and does not take the desk here; spill_goods takes it once
    // the lock is open.
    if (carries_bomb()) {
        stage_state().target.reset();
    } else {
        take_desk();
        say(tr_text_common(text_row, label_field[p_where]));
    }
    show_counted_help(saves::crateplayroom1_button, 3, position + Vec2{0, 120},
                      {HelpInput::click, HelpReach::anywhere});
}

void crate_lockpick::on_update() {
    if (hp == 1) {
        fuse_frame_ += 5 * dt();
        fade_in();
    } else if (!p_wherego) {
        return fall_away();
    }
    scrPeopleGoesPurgatory();
    walk_to_cabin();

    // The walk above may have ended the crate's life, so that is checked before any input is read.
    if (!exists() || !can_be_opened() || !asked_to_open()) return;
    // Must be set before the visit: on_room_start ignores a crate whose lock is untried, and
    // on_destroy would not collect the result.
    lock_tried_ = true;
    scrSoundPlay("sound_safe_press"_sound);
    visit_from_stage("lockpickroom"_room);
}

// The lockpick has one outcome, and the crate before this one keeps it until it is out of sight.
bool crate_lockpick::can_be_opened() const {
    return !lock_tried_ && outcome() == CrateOutcome::none && !frame_clock().paused() &&
           !stage_state().stage_end;
}

bool crate_lockpick::asked_to_open() {
    return pointer_pressed_in(press_box()) || ((is_at_desk() || (carries_bomb() && hp == 1)) && take(Pad::a));
}

void crate_lockpick::fall_away() {
    // From rest the fall reaches its top speed of 20 after 50 updates. The next client is held
    // back until the crate is well out of view and the last piece of loot has faded.
    velocity.y = std::min(velocity.y + 0.4, 20.0);
    angle += 0.5;
    if (position.y < camera().bottom + 300 || ossuvel::exists(loot_kind) || !is_at_desk()) return;
    // It pays first: calling the next client may end the stage or bring another crate.
    destroy();
    stage_state().target.reset();
    call_next_client();
}

void crate_lockpick::on_room_start() {
    if (!lock_tried_ || p_wherego || hp != 1 || outcome() == CrateOutcome::none) return;
    if (outcome() == CrateOutcome::opened) return spill_goods();
    if (carries_bomb()) return blow_up();
    take_desk();
    // A lock that stayed shut sends the crate to the address on its label. The outcome is not
    // cleared here, since on_destroy still needs it.
    press_verdict_for_player(p_where);
}

void crate_lockpick::spill_goods() {
    constexpr int opened_frame = 4;
    take_desk();
    frame = opened_frame;
    const Goods& goods = goods_of(whom);
    for (int piece = 0; piece < goods.pieces; ++piece)
        create_as<Loot>(goods.kind, position + goods.places.at(piece), goods, piece);
    hp = 0;
}

void crate_lockpick::blow_up() {
    // When the stage does not accept this ending, the crate stays whole and nothing is heard or
    // seen.
    if (!end_stage(StageEnd::trouble215)) return;
    scrSoundPlay("sound_crate_bomb"_sound);
    create<effect_screenwhite2>();
    crate_kabum_ = true;
}

void crate_lockpick::on_destroy() {
    const CrateOutcome result =
        lock_tried_ ? std::exchange(outcome(), CrateOutcome::none) : CrateOutcome::none;
    if (result == CrateOutcome::opened) return pay_for_opening(whom);
    // An untried crate has to reach p_where to earn the 30 points; sent elsewhere it earns nothing
    // and costs nothing.
    const bool delivered = result == CrateOutcome::stayed_shut || p_wherego == p_where;
    if (delivered && !in_fate_stage()) onstage().rep_change[whom] += 30;
}

void crate_lockpick::on_draw(Canvas& canvas) {
    enum Wreck { front_boards = 1, back_boards, smoke };
    draw_convoy_back(canvas);
    if (crate_kabum_) {
        // The smoke goes between the back and front boards, so it seems to rise from inside.
        canvas.sprite(sprite, position, {.frame = back_boards});
        canvas.sprite(sprite, position + Vec2{0, 10 * clock_sine(200)}, {.frame = smoke});
        canvas.sprite(sprite, position, {.frame = front_boards});
    } else {
        draw_self(canvas);
    }
    if (carries_bomb() && !on_trapdoor() && !crate_kabum_) {
        canvas.sprite("s_fatecard_215_item1"_sprite, position,
                      {.frame = fuse_frame_, .angle = angle, .alpha = alpha, .loop = true});
    }
    draw_convoy_front(canvas);
    draw_trapdoor_shadow(canvas);
}

void register_crate(Registry& registry) {
    registry.add<crate_lockpick>();
    registry.add_kind(loot_kind);
    // Registering the goods under loot_kind lets fall_away wait for all of them with a single
    // question.
    for (const Goods& goods : all_goods) registry.add_kind(goods.kind, loot_kind);
}

} // namespace ossuvel
