/*
 * Defines the clients of the catastrophes and adds them to a registry. Two tables give lists of
 * kinds their family of traits, one for the themes of the fate stage and one for others, and a row
 * may also name a class that gives its kinds a behaviour of their own. Those classes build on
 * hero_parent and override a few of its hooks, running the base version first where they extend
 * creation. The balloons and the thrown shirt are objects apart from their clients, so they are
 * registered separately.
 */
#include "catastrophes/victims.h"

#include "clients/behaviours.h"
#include "clients/client_kinds.h"
#include "clients/desk.h"
#include "shell/achievements.h"
#include "shell/leftovers.h"
#include "shell/prelude.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// A line for a client who has no sign table.
std::string any_line_of(int first_row, int last_row) {
    return speech_line(SignTable::catast_dlc, rng().integer(first_row, last_row));
}

class InEitherOutfit : public hero_parent {
public:
    using hero_parent::hero_parent;

private:
    void on_create() override {
        hero_parent::on_create();
        // Set after the base class has done its own creation, so this choice has the last word.
        frame = rng().integer(1);
    }
};

// Bobs on its string until the clown is sent off or the player lets it go.
class hero_cat35_balloon : public Instance {
public:
    static constexpr Kind id = "hero_cat35_balloon"_kind;
    // Where the sprite has each of them, from the clown's origin: well clear of the hell elevator.
    static constexpr Vec2 bunch[] = {{168, -40}, {152, -120}, {92, -168}, {96, -88}, {116, -4}};

    hero_cat35_balloon(hero_parent& clown, int number) : clown_(clown), number_(number) {}

    std::optional<Rect> bounds() const override { return Rect::around(position + bunch[number_], {32, 40}); }

private:
    void on_create() override {
        sprite = "s_hero_cat35_balloon"_sprite;
        // Frames go in pairs, held and then loose: balloon 3 shows frame 7, and let_go() moves it
        // on to 8.
        frame = 1 + 2 * number_;
        depth = depths::client + 1;
        alpha = 0;
        degrees_ = rng().real(360);
    }

    // The test for letting go comes before the movement, so a balloon freed here begins to rise in
    // the same update. While held it circles its start at radius 8, and 180/64 degrees an update
    // make a full turn in 128 updates. The height is tested at the clown's origin, and the balloon
    // itself is drawn 4 to 168 above that.
    void on_update() override {
        if (clown_) alpha = clown_->alpha;
        if (held_ && (!clown_ || clown_->hp != 1)) let_go();
        if (held_) {
            position = start + polar(8, degrees_ += 180.0 / 64);
        } else {
            ramp(velocity.y, -10, 0.2);
        }
        if (position.y <= 0) destroy();
    }

    void on_press() override {
        if (held_ && clown_ && clown_->fully_shown()) let_go();
    }

    // Both callers check held_ first, so this runs once for a balloon. A second call would move
    // the frame on to the next balloon's. The balloon dips by 5 to 8 before it rises.
    void let_go() {
        held_ = false;
        position.y += rng().real(5, 8);
        ++frame;
    }

    Handle<hero_parent> clown_;
    int number_;
    bool held_ = true;
    double degrees_ = 0;
};

class BalloonSeller : public hero_parent {
public:
    using hero_parent::hero_parent;

private:
    void on_create() override {
        hero_parent::on_create();
        for (int number = 0; number < std::ssize(hero_cat35_balloon::bunch); ++number)
            create<hero_cat35_balloon>(position, *this, number);
    }
};

// Stomps towards the Reaper twice a second. The day is lost if he gets there.
class Hooligan : public hero_parent {
public:
    using hero_parent::hero_parent;

private:
    static constexpr double seconds_per_step = 0.5;
    static constexpr double stride_speed = 0.2;

    void on_early_update() override {
        constexpr int stamp_frame = 1;
        // A positive speed means that a stomp is being shown, and frame 1 then passes faster than
        // the rest.
        if (frame_speed > 0) frame_speed = whole(frame) == stamp_frame ? 0.5 : stride_speed;
        if (count_down(blinktimer_) && !p_wherego && !stage_state().stage_end) step();
    }

    // start.x moves along with position.x, so his starting point goes with him. At 15 a step he
    // covers 30 a second: from 1000, the fourth step takes him to 1060 after two seconds, and that
    // ends the stage.
    void step() {
        constexpr double stride = 15;
        constexpr double reaper_in_reach = 1060;
        blinktimer_ = seconds_per_step;
        start.x = position.x += stride;
        frame_speed = stride_speed;
        if (position.x >= reaper_in_reach) end_stage(StageEnd::porajenie);
    }

    // Stops the stomp after one pass, so that he stands on frame 0 until step() sets the speed
    // again.
    void on_animation_end() override { frame = frame_speed = 0; }

    double blinktimer_ = seconds_per_step; // to the next step
};

// Has no use for hats or money: only his dinner and the floor tell on him.
class CircusLion : public hero_parent {
public:
    using hero_parent::hero_parent;

    PressZone press_zone(Zone zone) const override {
        switch (zone) {
            case Zone::hands: return {{0, 100, 56, 180}, Pad::b};
            case Zone::feet: return {{-96, 210, 96, 280}, Pad::a};
            default: return hero_parent::press_zone(zone);
        }
    }

private:
    // Fills a fresh wardrobe without asking the base class for one, so its choice of signs does
    // not reach him.
    Wardrobe choose_wardrobe() override {
        Wardrobe wardrobe;
        wardrobe.signs[Sign::food].sprite = "s_sign_food2"_sprite;
        wardrobe.signs[Sign::floorblood].sprite = any_floor_blood();
        return wardrobe;
    }

    std::string opening_line(const Wardrobe&) override { return any_line_of(137, 140); }
};

// Shows no sign until his shirt is pulled off: then there is a bottle under it, or there is not.
class ShirtMan : public hero_parent {
public:
    static constexpr Kind shirt_kind = "hero_cat25_h7_shirt"_kind;

    using hero_parent::hero_parent;

    // The zone is ignored: whichever one is asked for, the answer is the shirt.
    PressZone press_zone(Zone) const override { return {{-32, 0, 32, 110}, Pad::b}; }

private:
    // The values are written straight into frame, so their order has to be that of the sprite's
    // frames.
    enum Frame { dressed, clean, found_out, shirt_alone };

    bool guilty() const { return p_where == Destination::hell; }

    // guilty() is read after the base class's creation, so p_where must be settled by then.
    void on_create() override {
        hero_parent::on_create();
        p_fail_text = explanation(guilty() ? Explanation::kept_booze : Explanation::innocent);
    }

    std::string opening_line(const Wardrobe&) override { return any_line_of(241, 243); }

    // Returns true for every press, but the shirt comes off only from the dressed frame, which
    // undress() leaves at once. This keeps a second press from throwing another shirt.
    bool press(Zone) override {
        if (whole(frame) == dressed) undress();
        return true;
    }

    void undress() {
        constexpr int found_bottle_achievement = 94;
        constexpr int excuse_row = 244;
        frame = guilty() ? found_out : clean;
        if (guilty()) {
            scrAchievementDLC(found_bottle_achievement);
            say(speech_line(SignTable::catast_dlc, excuse_row));
        }
        reaper_acts();
        throw_shirt();
        scrSoundPlay("sound_refusal"_sound);
    }

    // The shirt uses the man's own sprite at another frame. It flies up and to a random side, with
    // a spin of the opposite sign. Its kind must be registered as a falling piece, which
    // register_victims() does.
    void throw_shirt() const {
        const int side = rng().sign();
        auto& shirt = create_as<FallingPiece>(shirt_kind, position);
        shirt.sprite = sprite;
        shirt.frame = shirt_alone;
        shirt.depth = depth - 1;
        shirt.velocity = {side * rng().real(0.1, 1), -3};
        shirt.spin = -0.1 * side;
    }
};

// The rows refine these constants: a call such as victim.woman() gives a changed value and leaves
// the family itself as it was.
constexpr auto victim = family::neutral.from(SignTable::catast);
constexpr auto plain_killer = family::killer.from(SignTable::catast);

constexpr ClientRow base_victims[] = {
    {"hero_cat1_h{1-6} hero_cat2_h{1-5} hero_cat3_h{1-4,6,7} hero_cat5_h{1-3,6} hero_cat6_h{1-4}", victim},
    {"hero_cat8_h{1-5} hero_cat9_h{1-5} hero_cat16_h{1,2,4,6} hero_cat17_h{1,2,4,6} hero_cat19_h{1,2,4}",
     victim},
    {"hero_cat20_h{1-3,5} hero_cat21_h{1,3,5} hero_cat31_h{1,3,4} hero_cat32_h{2,3,5}", victim},
    {"hero_cat33_h{1,2,4,5} hero_cat34_h{1-4} hero_cat46_h{1,7}", victim},
    {"hero_cat2_h7 hero_cat3_h5 hero_cat5_h5 hero_cat16_h{3,5} hero_cat17_h{3,5} hero_cat19_h{3,5}",
     victim.woman()},
    {"hero_cat20_h{4,6} hero_cat21_h{2,4} hero_cat31_h{2,5} hero_cat32_h4 hero_cat33_h3", victim.woman()},
    {"hero_cat34_h5 hero_cat46_h{4,8}", victim.woman()},
    {"hero_cat46_h2", victim.silent()},
    {"hero_cat46_h{5,6}", victim.voiced(Race::undead)},

    {"hero_cat2_h6_agr", plain_killer},
    {"hero_cat5_h4_agr", plain_killer.voiced(Race::demon)},
    {"hero_cat46_h3_agr", plain_killer.with_signs().voiced(Race::undead)},
    {"hero_cat32_h1_clown", family::clown.from(SignTable::catast)},
};

constexpr auto fated = family::neutral.from(SignTable::catast_dlc);
constexpr auto fated_killer = family::killer.from(SignTable::catast_dlc).with_signs();
constexpr auto fated_clown = family::clown.from(SignTable::catast_dlc);
// These clients have no sign table, so the two classes that use this family supply the opening
// line themselves.
constexpr auto odd_one = family::neutral.from(std::nullopt).never_refusing().left_in_peace();

// A third entry names the class that plays the kind. Traits can be taken back in a row, as
// without_signs() does with the signs that fated_killer asks for.
constexpr ClientRow fate_victims[] = {
    {"hero_cat10_h{1,3-7,9} hero_cat11_h{1-4,7} hero_cat22_h{1,3,5,7,8,10} hero_cat23_h{1,3,5,6}", fated},
    {"hero_cat24_h{4,7,9} hero_cat25_h{1-3,6,8} hero_cat35_h{4,7} hero_cat36_h{1-3,5-7}", fated},
    {"hero_cat10_h{8,10} hero_cat11_h{5,10} hero_cat22_h{2,4,6,9} hero_cat23_h{2,4,8}", fated.woman()},
    {"hero_cat24_h8 hero_cat25_h{4,5,9} hero_cat36_h4", fated.woman()},
    {"hero_cat23_h7", fated, behaving_as<InEitherOutfit>},
    {"hero_cat36_h8", fated.woman(), behaving_as<InEitherOutfit>},
    {"hero_cat35_h5", fated.voiced(Race::woman)},
    {"hero_cat36_h9", fated.voiced(Race::demon)},

    {"hero_cat11_h6_agr hero_cat11_h9 hero_cat24_h{5,6}_agr", fated_killer},
    {"hero_cat23_h9_agr", fated_killer.voiced(Race::demon)},
    {"hero_cat36_h10_agr", fated_killer.without_signs().voiced(Race::demon)},
    {"hero_cat35_h{2,3}_clown", fated_clown},
    {"hero_cat24_h{1-3}_priest", family::priest.from(SignTable::catast_dlc)},

    {"hero_cat10_h2_agr", fated_killer.left_in_peace(), behaving_as<Hooligan>},
    {"hero_cat11_h8_skor", family::runner.from(SignTable::catast_dlc).bound_for(Fate::heaven_or_purgatory),
     behaving_as<Runner>},
    {"hero_cat25_h7", odd_one.bound_for(Fate::hell_or_heaven).without_signs(), behaving_as<ShirtMan>},
    {"hero_cat35_h1_clown", fated_clown.left_in_peace(), behaving_as<BalloonSeller>},
    {"hero_cat35_h6", odd_one.voiced(Race::demon), behaving_as<CircusLion>},
};

} // namespace

void register_victims(Registry& registry) {
    add_clients(registry, base_victims);
    add_clients(registry, fate_victims);
    registry.add<hero_cat35_balloon>();
    add_falling_piece(registry, ShirtMan::shirt_kind);
}

} // namespace ossuvel
