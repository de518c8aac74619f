// A blameless carpenter, until he catches the hammer that is thrown after him and will not let it go.

#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Stages a timed catch. The carpenter creates the hammer off the right edge and, while it passes
// within reach, offers a press zone and a cue to go with it. A press in time destroys the hammer,
// turns his destination to hell and records the good ending; otherwise the hammer flies on and
// records the bad one itself at the left edge. The two endings exclude each other because a caught
// hammer no longer updates.
constexpr Visit visit{"uniq25", Achievement::thor};
enum Row { greeting = 331, caught, good_epilogue, bad_epilogue };
enum Frame { empty_handed, armed, armed_in_hat };

// The hammer.
class fatecard_602_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_602_item1"_kind;

private:
    void on_create() override {
        sprite = "s_fatecard_602_item1"_sprite;
        depth = prop_depth;
    }

    void on_update() override {
        if (!count_down(dt_timer0_)) return;
        // The speed is still zero only on the step the timer runs out, which keeps the sound to
        // one play although this code runs on each later step.
        if (velocity.x == 0) scrSoundPlay("sound_uniq25_throw"_sound);
        velocity.x = -10;
        angle += 5;
        if (position.x > 0) return;
        visit.end_badly();
        destroy();
    }

    double dt_timer0_ = 2; // seconds to the throw
};

// The cue to catch it, which lasts as long as its owner's chance.
class fatecard_602_item2 : public Instance {
public:
    static constexpr Kind id = "fatecard_602_item2"_kind;

    explicit fatecard_602_item2(StoryClient& owner) : owner_(owner) {}

private:
    void on_create() override {
        sprite = "s_fatecard_602_item2"_sprite;
        depth = depths::client - 1;
        alpha = 0.1;
    }

    void on_update() override {
        // The handle is tested first, since the owner may be gone before the cue is.
        if (!owner_ || !owner_->trick()) return destroy();
        alpha = 0.1 + 0.05 * clock_sine(100);
    }

    Handle<StoryClient> owner_;
};

class Carpenter : public Visitor {
public:
    explicit Carpenter(const ClientTemplate& pattern) : Visitor(pattern, greeting) {}

private:
    static constexpr double reach = 80;

    std::optional<PressZone> trick() const override {
        // With a reach of 80 on either side and a speed of 10 a step, the catch stays open for
        // about sixteen steps.
        if (!unjudged() || !hammer_ || std::abs(hammer_->position.x - position.x) > reach)
            return std::nullopt;
        return PressZone{{-reach, -32, reach, 280}, Pad::a};
    }

    bool asks_for_patience() const override { return hammer_ && hammer_->position.x > position.x; }

    void on_create() override {
        hammer_ = create<fatecard_602_item1>({camera().right + 200, position.y - 100});
        Visitor::on_create();
    }

    void on_late_update() override {
        if (trick_played()) catch_hammer();
        // Chosen afresh on each update, so taking off his hat changes the picture after the catch
        // as well.
        if (armed_) frame = signs[Sign::hat].present() ? armed_in_hat : armed;
        if (trick() && !ossuvel::exists<fatecard_602_item2>()) create<fatecard_602_item2>(position, *this);
    }

    void catch_hammer() {
        hammer_->destroy();
        armed_ = true;
        p_where = Destination::hell;
        p_fail_text = explanation(Explanation::kept_weapon);
        say_row(caught);
        visit.end_well();
        scrSoundPlay("sound_uniq25_catch"_sound);
        flash_white();
    }

    Handle<Instance> hammer_;
    bool armed_ = false;
};

Epilogue epilogue() {
    const bool good = visit.ended_well();
    return {{{"s_hero_uniq25"_sprite, good ? armed : empty_handed}},
            visit.closing_line(good_epilogue, bad_epilogue)};
}

constexpr ClientRow rows[] = {{"hero_uniq25", visitor.bound_for(Fate::heaven), behaving_as<Carpenter>}};

} // namespace

void register_carpenter(Registry& registry) {
    add_clients(registry, rows);
    registry.add<fatecard_602_item1, fatecard_602_item2>();
    add_after_scene(registry, "hero_uniq25_after"_kind, epilogue);
}

} // namespace ossuvel
