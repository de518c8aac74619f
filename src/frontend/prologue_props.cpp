// The Reaper's flat and what happens in it. Most props only show what the beat calls for.

#include "engine/registry.h"
#include "frontend/prologue.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

using enum Beat;

// Inclusive at both ends. It compares positions in the order Beat declares its values, so that
// order has to stay the order of the story.
bool between(Beat first, Beat last) {
    return prolog_status() >= first && prolog_status() <= last;
}

// A prop that is drawn as several frames of its sprite, one over the other.
class LayeredProp : public Instance {
protected:
    explicit LayeredProp(Sprite layers) { sprite = layers; }

    // The first frame listed lies at the bottom, and each later one covers it.
    void draw_layers(Canvas& canvas, std::initializer_list<int> frames) const {
        for (int layer : frames) canvas.sprite(sprite, position, {.frame = layer});
    }
};

class prolog_background : public Instance {
public:
    static constexpr Kind id = "prolog_background"_kind;

private:
    void on_create() override {
        sprite = "s_prolog_background"_sprite;
        depth = depths::backdrop;
    }
};

// "divan": the sofa. The sleeper on it snores twice before he dreams.
class prolog_divan : public LayeredProp {
public:
    static constexpr Kind id = "prolog_divan"_kind;

    prolog_divan() : LayeredProp("s_prolog_divan"_sprite) {}

private:
    enum Frame { occupied, empty, sleeping, dreaming, breath_in, breath_out, woken };

    static constexpr double seconds_between_breaths = 2;

    // A snore starts when the pause has run out: breath_ climbs by 0.2 an update to 1.9, then both
    // are reset for the next. The count is tested after the pause, so the second snore is followed
    // by two more quiet seconds before the beat ends.
    void on_update() override {
        if (prolog_status() != asleep || !count_down(until_breath_)) return;
        if (breaths_ == 2) return end_beat();
        if (!ramp(breath_, 1.9, 0.2)) return;
        breath_ = 0;
        until_breath_ = seconds_between_breaths;
        ++breaths_;
    }

    void on_draw(Canvas& canvas) override {
        // From at_fridge on he has left the sofa. Before that a pose lies over the occupied sofa,
        // and any beat other than asleep and dream gets the woken one.
        if (prolog_status() >= at_fridge) return draw_layers(canvas, {empty});
        draw_layers(canvas, {occupied, prolog_status() == asleep  ? sleeping
                                       : prolog_status() == dream ? dreaming
                                                                  : woken});
        // Below 1 this is breath_in, from 1 on breath_out. The climb ends at 1.9 because a whole 2
        // would reach the next frame, woken.
        if (breath_ > 0) draw_layers(canvas, {breath_in + whole(breath_)});
    }

    double until_breath_ = seconds_between_breaths;
    double breath_ = 0;
    int breaths_ = 0;
};

// "holodilnik": the fridge.
class prolog_holodilnik : public LayeredProp {
public:
    static constexpr Kind id = "prolog_holodilnik"_kind;

    prolog_holodilnik() : LayeredProp("s_prolog_holodilnik"_sprite) {}

private:
    // The door stays open from fridge_open on; no later beat shuts it.
    void on_draw(Canvas& canvas) override { draw_layers(canvas, {prolog_status() >= fridge_open ? 1 : 0}); }
};

// "perekati": the tumbleweed that hops through the kitchen.
class prolog_perekati : public Instance {
public:
    static constexpr Kind id = "prolog_perekati"_kind;

private:
    static constexpr double hop_speed = 4;

    void on_create() override {
        sprite = "s_prolog_perekati"_sprite;
        depth = depths::client;
    }

    // One hop: rise_ falls from 4 to -4 in steps of 0.2, about 40 updates, which carries it some
    // 80 pixels to the left. The steps up and down do not quite cancel out, so each landing puts
    // it back on start.y; otherwise the hops would drift.
    void on_update() override {
        position += {-2, -rise_};
        angle += 1;
        if (ramp(rise_, -hop_speed, 0.2)) {
            scrSoundPlay("sound_tumbleweed"_sound);
            position.y = start.y;
            rise_ = hop_speed;
        }
        if (position.x < camera().left - 200) destroy();
    }

    double rise_ = hop_speed;
};

class prolog_reaper_holodilnik : public LayeredProp {
public:
    static constexpr Kind id = "prolog_reaper_holodilnik"_kind;

    prolog_reaper_holodilnik() : LayeredProp("s_prolog_reaper_holodilnik"_sprite) {}

private:
    enum Frame { body, hopeful, pondering, looks_right, looks_down, looks_left };

    static constexpr double notices_within = 200;

    // To the right of him; negative once it has passed.
    double tumbleweed_distance() const {
        // With no tumbleweed in the room the distance reads -200, as if it were long past, and
        // both tests in on_update accept that. It has to be there when fridge_open is first
        // updated, or that beat ends at once.
        const auto* tumbleweed = first<prolog_perekati>();
        return tumbleweed ? tumbleweed->position.x - position.x : -notices_within;
    }

    // The tumbleweed drives two beats: coming within 200 pixels on the right ends fridge_open, and
    // getting 200 pixels past him ends watches_tumbleweed.
    void on_update() override {
        if (prolog_status() == fridge_open && tumbleweed_distance() <= notices_within) end_beat();
        if (prolog_status() == watches_tumbleweed && tumbleweed_distance() <= -notices_within) end_beat();
    }

    // The beat decides first, the tumbleweed after it. At a distance of 61 he looks right, from 60
    // to -100 down, and beyond that left, which is also where he looks once it is gone.
    Frame head() const {
        if (prolog_status() < fridge_open) return hopeful;
        if (prolog_status() == thinks) return pondering;
        const double distance = tumbleweed_distance();
        return distance > 60 ? looks_right : distance >= -100 ? looks_down : looks_left;
    }

    void on_draw(Canvas& canvas) override {
        // The gesture replaces the layered figure from idea on. Outside both ranges nothing of him
        // is drawn here.
        if (between(at_fridge, thinks)) draw_layers(canvas, {body, head()});
        if (between(idea, tap_to_go)) // "jiest": his gesture
            canvas.sprite("s_prolog_reaper_jiest"_sprite, position,
                          {.frame = prolog_status() == idea ? 0 : 1});
    }
};

// "voskl": the exclamation mark.
class prolog_voskl : public Instance {
public:
    static constexpr Kind id = "prolog_voskl"_kind;

private:
    void on_create() override { sprite = "s_prolog_voskl"_sprite; }

    // Every tenth of a second it tips to the other side by a new angle of 2 to 5. After 1.2
    // seconds it fades at 3 a second, so it is gone a third of a second later, twitching to the
    // end.
    void on_update() override {
        if (count_down(until_twitch_)) {
            until_twitch_ = 0.1;
            side_ = -side_;
            angle = side_ * rng().integer(2, 5);
        }
        if (count_down(until_fade_) && ramp(alpha, 0, 3 * dt())) destroy();
    }

    int side_ = rng().sign();
    double until_twitch_ = 0.1;
    double until_fade_ = 1.2;
};

// The idea: a bulb that ticks its way to lighting up.
class prolog_lamp : public Instance {
public:
    static constexpr Kind id = "prolog_lamp"_kind;

private:
    static constexpr int frames_a_tick = 11;

    void on_create() override {
        sprite = "s_prolog_lamp_thinking"_sprite;
        start_timer(0, frames_a_tick);
    }

    // Each tick shows the next frame and sets the timer again. Counting from frame 0, a sprite of
    // four frames ticks on to 1, 2 and 3, and the fourth tick swaps the sprite, ends the beat and
    // leaves the timer unset.
    void on_timer(int) override {
        scrSoundPlay("sound_safe_tick"_sound);
        if (++frame < frame_count(sprite)) return start_timer(0, frames_a_tick);
        animate("s_prolog_lamp"_sprite, 0);
        end_beat();
    }

    void on_update() override {
        // The test of the beat comes first so that the second of full light does not begin to run
        // down while he still thinks.
        if (prolog_status() != thinks && count_down(until_fade_) && ramp(alpha, 0, 3 * dt())) destroy();
    }

    double until_fade_ = 1;
};

class prolog_reaper_telefon : public LayeredProp {
public:
    static constexpr Kind id = "prolog_reaper_telefon"_kind;

    prolog_reaper_telefon() : LayeredProp("s_prolog_reaper_telefon"_sprite) {}

private:
    enum Frame { body, determined, delighted, talking, listening = 7 };

    static constexpr double seconds_to_react = 0.9;

    // The exchange stores the current beat and yields the previous one, so a change of beat
    // restarts the delay. Until it has run out he keeps the face of the beat before.
    void on_update() override {
        if (std::exchange(beat_, prolog_status()) != prolog_status()) until_reaction_ = seconds_to_react;
        // Within the call, beats with even numbers are his and odd ones the other side's. Adding a
        // single beat before or among them swaps the faces of those that follow.
        if (between(call_begins, call_ends) && count_down(until_reaction_))
            face_ = number_of(beat_) % 2 == 0 ? talking : listening;
        // These two faces skip the delay.
        if (beat_ >= hung_up) face_ = beat_ == hung_up ? delighted : determined;
    }

    void on_draw(Canvas& canvas) override {
        if (prolog_status() >= at_phone) draw_layers(canvas, {body, face_});
    }

    Beat beat_ = asleep;
    Frame face_ = talking;
    double until_reaction_ = 0;
};

// Like every telephone down here, it floats while somebody is on the line.
class prolog_telefon : public LayeredProp {
public:
    static constexpr Kind id = "prolog_telefon"_kind;

    prolog_telefon() : LayeredProp("s_prolog_telefon"_sprite) {}

private:
    enum Frame { at_rest, cradle, cord, receiver };

    // Cord and cradle circle together once a second at a radius of 2, 10 pixels above the resting
    // place. The receiver runs on half the phase, so it bobs 4 pixels up and down once in two
    // seconds. The phase advances here, in drawing, and only during the call.
    void on_draw(Canvas& canvas) override {
        if (!between(call_begins, call_ends)) return draw_layers(canvas, {at_rest});
        phase_ += 2 * pi * dt();
        const Vec2 lifted = position - Vec2{0, 10};
        for (int part : {cord, cradle})
            canvas.sprite(sprite, lifted + Vec2{std::sin(phase_), std::cos(phase_)} * 2, {.frame = part});
        canvas.sprite(sprite, lifted + Vec2{0, 4 * std::sin(phase_ / 2)}, {.frame = receiver});
    }

    double phase_ = 0;
};

class opt_prolog_cat : public Instance {
public:
    static constexpr Kind id = "opt_prolog_cat"_kind;

private:
    void on_create() override { animate("s_prolog_cat"_sprite, 0.1); }
};

// Head office and the four horsemen, and then the stamp that takes the Reaper on.
class prolog_apoc : public LayeredProp {
public:
    static constexpr Kind id = "prolog_apoc"_kind;

    prolog_apoc() : LayeredProp("s_prolog_apoc"_sprite) {}

private:
    // The two props it covers are hidden, not destroyed. Both have to exist already, as the result
    // of the lookup is used unchecked.
    void on_create() override {
        depth = depths::popup;
        for (Kind covered : {prolog_background::id, prolog_holodilnik::id}) first(covered)->visible = false;
    }

    void on_draw(Canvas& canvas) override {
        draw_layers(canvas, {0});
        // The stamp is a second layer, so the picture beneath stays as it was.
        if (prolog_status() >= hired) draw_layers(canvas, {1});
    }
};

} // namespace

// The props above are local to their file, and this is the one way for the rest of the program to
// reach them.
void register_prologue_props(Registry& registry) {
    registry.add<prolog_background, prolog_divan, prolog_holodilnik, prolog_perekati, prolog_voskl>();
    registry.add<prolog_lamp, prolog_reaper_holodilnik, prolog_reaper_telefon, prolog_telefon>();
    registry.add<opt_prolog_cat, prolog_apoc>();
}

} // namespace ossuvel
