// A farmer walks on a leg that fell from the sky. Once it is off, its owner comes to have it beamed up.

#include "shell/screen.h"
#include "uniques/bounce.h"
#include "uniques/prelude.h"

namespace ossuvel {
namespace {

constexpr int relief_row = 1211;
constexpr int claim_row = 1212;
constexpr int farewell_row = 1213;

// The values are frame numbers of the sprite s_hero_uniq10, so their order must match its
// pictures. The fallen leg is drawn from the same sprite, as frame 2.
enum FarmerFrame { on_two_legs, on_one_leg, leg_alone };

class hero_uniq10_leg : public Instance {
public:
    static constexpr Kind id = "hero_uniq10_leg"_kind;

    bool lying() const { return phase_ == Phase::lying; }
    // Sets the phase whatever it was before, so the caller must ask lying() first; otherwise the
    // beam could open on a leg that is still bouncing.
    void beam_up() { phase_ = Phase::beam_opening; }

private:
    // The order counts: on_draw() shows the beam from beam_opening onwards by comparing phases.
    enum class Phase { bouncing, lying, beam_opening, rising, beam_closing };
    static constexpr double beam_middle = -16; // from the origin
    static constexpr double thin_beam = 10;    // half widths
    static constexpr double full_beam = 40;
    static constexpr double widening = 5; // in a frame

    void on_create() override {
        sprite = "s_hero_uniq10"_sprite;
        frame = leg_alone;
        depth = depths::client - 1;
    }

    // These are separate tests, not a chain, so a phase entered on one line can already act on a
    // later one: the beam starts to narrow in the frame in which the leg gets high enough. While
    // the leg is lying none of them applies, and it waits for beam_up().
    void on_update() override {
        if (phase_ == Phase::bouncing && bounce_.step(position, start.y)) phase_ = Phase::lying;
        if (phase_ == Phase::beam_opening) open_beam();
        if (phase_ == Phase::rising && position.y <= camera().top - 250) phase_ = Phase::beam_closing;
        if (phase_ == Phase::beam_closing && ramp(beam_half_width_, 0, widening)) destroy();
    }

    void open_beam() {
        // The second ramp is not reached until the first has finished, so a thin beam comes down
        // to the floor, 100 a frame, and only then widens. From 10 to 40 by 5 takes six steps.
        if (!ramp(beam_foot_, start.y + to_feet.y, 100) || !ramp(beam_half_width_, full_beam, widening))
            return;
        phase_ = Phase::rising;
        velocity.y = -10;
        scrSoundPlay("sound_uniq11_beam"_sound);
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        if (phase_ < Phase::beam_opening) return;
        const double middle = position.x + beam_middle;
        canvas.rectangle({middle - beam_half_width_, 0, middle + beam_half_width_, beam_foot_}, colors::white,
                         0.2);
    }

    Phase phase_ = Phase::bouncing;
    Bounce bounce_;
    double beam_foot_ = 0;
    double beam_half_width_ = thin_beam;
};

class Farmer : public StoryClient {
    using StoryClient::StoryClient;

    // At the height of his feet, however far to the side.
    std::optional<PressZone> trick() const override {
        // trick_played() moves this box by the farmer's position, so it needs a full room width on
        // both sides to span the floor wherever in the room he stands.
        constexpr PressZone floor{{-room_area.width(), 190, room_area.width(), 280}, Pad::a};
        return whole(frame) == on_two_legs ? std::optional(floor) : std::nullopt;
    }

    void on_late_update() override {
        if (!trick_played()) return;
        // This also ends the trick: trick() offers a zone only for the two-legged frame, so a
        // second press cannot drop a second leg.
        frame = on_one_leg;
        say_row(relief_row);
        scrSoundPlay("sound_uniq10_leg"_sound);
        reaper_acts();
        create<hero_uniq10_leg>(position);
        // The story is saved under the owner, not the farmer. Until the leg has been beamed up it
        // stays open, and the farmer may be drawn again on a later day.
        queue_sequel("hero_uniq11"_kind);
    }
};

class LegOwner : public StoryClient {
    using StoryClient::StoryClient;

    std::string opening_line(const Wardrobe& /*wardrobe*/) override { return tr_text_herospeech(claim_row); }

    void on_late_update() override {
        hero_uniq10_leg* leg = first<hero_uniq10_leg>();
        // Runs every frame until all of this holds. beam_up() takes the leg out of its lying
        // phase, so the rewards below are given once for a leg.
        if (!fully_shown() || !leg || !leg->lying() || stage_state().stage_end) return;
        leg->beam_up();
        onstage().onstage_death() += 25;
        onstage().onstage_plague() -= 25;
        store(saves::uniq_done(story::leg_owner), Ending::good);
        post(Achievement::questuniq11);
        owe_epilogue("uniq11");
    }
};

constexpr ClientRow rows[] = {
    {"hero_uniq10", story_client.bound_for(Fate::hell_or_purgatory), behaving_as<Farmer>},
    {"hero_uniq11", story_client.bound_early_for(Fate::hell_or_heaven), behaving_as<LegOwner>},
};

} // namespace

void register_lost_leg(Registry& registry) {
    add_clients(registry, rows);
    registry.add<hero_uniq10_leg>();
    add_after_scene(registry, "hero_uniq11_after"_kind, [] {
        return Epilogue{{{"s_hero_uniq11"_sprite}, {"s_hat77"_sprite}}, tr_text_herospeech(farewell_row)};
    });
}

} // namespace ossuvel
