// A demon on his way to heaven, who leaves the Reaper a few seconds to turn a horseman's card.

#include "stage/desk/countdown.h"
#include "uniques/prelude.h"

namespace ossuvel {
namespace {

constexpr int patter_row = 1240;
constexpr int first_fortune_row = 1241; // one for each horseman
constexpr int unturned_row = 1245;
constexpr int turned_row = 1246;
constexpr double bubble_height = 240;

constexpr Sound chains_rattle = "sound_uniq16_card"_sound;

// Hangs face down on two chains, in front of the heaven elevator.
class HorsemanCard {
public:
    // Follows the top of the camera. Drawing, highlight and press zone all use this box, so they
    // move together.
    static Rect box() { return Rect::around({1364, camera().top + 350}, {96, 150}); }

    // Exactly 0 is a fair test because lower() ramps to 0 and stops there: from 500, at 50 a
    // frame, that takes ten frames.
    bool in_place() const { return card_yy_ == 0; }
    void lower() { ramp(card_yy_, 0, winch_speed); }
    void raise() { card_yy_ += winch_speed; }
    // One frame of the turn. True once it lies face up.
    bool turn() { return ramp(card_xscale_, art_scale, 0.5); }

    void draw(Canvas& canvas, bool highlighted, double alpha) const {
        constexpr Sprite cards = "s_hero_uniq16_cards"_sprite;
        const Vec2 at = box().centre() - Vec2{0, card_yy_};
        for (Vec2 chain : {Vec2{-80, -200}, Vec2{76, -200}})
            canvas.sprite("s_penalty_cage_chain"_sprite, at + chain, {.alpha = alpha});
        // The backing keeps its full width, so something still hangs on the chains while the card
        // above it is edge-on.
        canvas.sprite(cards, at, {.frame = backing, .alpha = alpha});
        // The sign of the scale picks the side. As it climbs from -art_scale to art_scale the back
        // narrows to nothing at 0, and from there the face widens.
        const int side = card_xscale_ >= 0 ? first_face + number_of(horseman) : highlighted ? lit_back : back;
        canvas.sprite(cards, at, {.frame = side, .scale = {card_xscale_, art_scale}, .alpha = alpha});
    }

    // Drawn when the card is made, so turning it only reveals a choice that already stands.
    const Horseman horseman = rng().pick(every<Horseman>);

private:
    // The faces take frames 2 to 5, one for each horseman, which puts the backing at 6.
    enum Frame { back, lit_back, first_face, backing = 6 };
    static constexpr double winch_speed = 50;

    double card_yy_ = 500; // above its place
    double card_xscale_ = -art_scale;
};

// The card goes from closed through turning to face_up and never back. One timer serves both
// waits: 6 seconds in which the card can be turned, then 3 in which its fortune can be read. When
// it runs out he sends himself to heaven, whether or not the card was turned.
class CardSharp : public StoryClient, public DeskCountdown {
    using StoryClient::StoryClient;

    enum class Play { closed, turning, face_up };
    static constexpr double seconds_to_read = 3;

    std::optional<double> seconds_left() const override { return dt_timer0_; }

    std::optional<PressZone> trick() const override {
        // The card can be pressed only while it is closed, fully lowered and he has not yet
        // dashed.
        if (play_ != Play::closed || !card_.in_place() || !dt_timer0_) return std::nullopt;
        // The zone is relative to the client, whereas the box is not, hence the shift by minus his
        // position.
        return PressZone{HorsemanCard::box().moved(position * -1), Pad::a};
    }

    std::string opening_line(const Wardrobe& /*wardrobe*/) override { return tr_text_herospeech(patter_row); }

    void on_create() override {
        StoryClient::on_create();
        stage_state().target.reset(); // nobody judges him but himself
        scrSoundPlay(chains_rattle);
    }

    void on_update() override {
        // The countdown waits until he is fully shown and stands still during a pause, so neither
        // costs the player time.
        if (dt_timer0_ && fully_shown() && !frame_clock().paused() && count_down(*dt_timer0_)) dash();
        come_and_go();
        work_winch();
        if (trick_played()) open_card();
        if (play_ == Play::turning) turn_card();
    }

    void dash() {
        // Emptied first: without a timer on_update cannot dash again, and trick() no longer offers
        // the card.
        dt_timer0_.reset();
        take_desk();
        press_verdict_for_player(Destination::heaven);
    }

    void work_winch() {
        if (p_wherego) {
            // Asked before raise() moves the card off 0, so the chains rattle on the first frame
            // of the ascent and not on each one.
            if (card_.in_place()) scrSoundPlay(chains_rattle);
            card_.raise();
        } else if (fully_shown()) {
            card_.lower();
        }
    }

    void open_card() {
        play_ = Play::turning;
        scrSoundPlay("sound_uniq16_turn"_sound);
        reaper_acts();
    }

    void turn_card() {
        // Set anew on every frame of the turn, so the time cannot run out before the card is open
        // and the full 3 seconds start once it lies face up.
        dt_timer0_ = seconds_to_read;
        if (!card_.turn()) return;
        // Leaving the turning state keeps the fortune, the saves and the achievement below to a
        // single run.
        play_ = Play::face_up;
        say_row(first_fortune_row + number_of(card_.horseman));
        const SaveBatch batch;
        store(saves::uniq16_horseman, card_.horseman);
        store(saves::uniq_done(story::card_sharp), Ending::good);
        post(Achievement::questuniq16);
    }

    void draw_extras(Canvas& canvas) const override {
        // Lit only while a press would turn it, not merely when the pointer is over it.
        card_.draw(canvas, trick() && HorsemanCard::box().contains(input().pointer), alpha);
    }

    void conclude(Destination /*sent_to*/) override {
        constexpr auto done = saves::uniq_done(story::card_sharp);
        // A good ending stored by turn_card must survive his departure, so bad is written only
        // where no ending is stored yet.
        if (!load(done)) store(done, Ending::bad);
        owe_epilogue("uniq16");
    }

    HorsemanCard card_;
    Play play_ = Play::closed;
    std::optional<double> dt_timer0_ = 6; // seconds to his dash; none once it is made
};

Epilogue epilogue() {
    const bool turned = load(saves::uniq_done(story::card_sharp)) == Ending::good;
    return {{{"s_hero_uniq16"_sprite}},
            tr_text_herospeech(turned ? turned_row : unturned_row),
            Race::demon,
            bubble_height};
}

constexpr ClientRow rows[] = {
    {"hero_uniq16",
     story_client.from(std::nullopt)
         .without_signs()
         .voiced(Race::demon)
         .classed(ClientClass::skorohod)
         .bound_for(Fate::heaven)
         .speaking_at(bubble_height),
     behaving_as<CardSharp>},
};

} // namespace

void register_card_sharp(Registry& registry) {
    add_clients(registry, rows);
    add_after_scene(registry, "hero_uniq16_after"_kind, epilogue);
}

} // namespace ossuvel
