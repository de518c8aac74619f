// A hunter who opens the season in the office if the Reaper tugs at his gun once too often.

#include "clients/sign_pieces.h"
#include "shell/pad_prompts.h"
#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Turns a visitor into a small shooting gallery. Three tugs at his gun open the season, which
// holds up the stage and sends four ducks in from below the view; each update then handles recoil,
// the end of the hunt or one shot, in that order. A duck that is hit hangs still for half a
// second, then leaves a falling body in its place. When no duck exists the stage is released, and
// the count of kills picks his line and the ending.
constexpr Visit visit{"uniq30", Achievement::pigman};
enum Row { first_greeting = 427, season_opens = 429, full_bag, poor_bag, good_epilogue, bad_epilogue };
enum Frame { at_ease, aiming };

constexpr int ducks = 4;

// A duck that has been shot.
class fatecard_503_item1dead : public FallingPiece {
public:
    static constexpr Kind id = "fatecard_503_item1dead"_kind;

private:
    void on_create() override {
        animate("s_fatecard_503_item1dead"_sprite, 0.2);
        frame = rng().integer(1);
        depth = prop_depth;
        velocity.y = 5;
        // With no gravity it drops at a steady 5 a step.
        gravity = 0;
        limits.removed = 100;
    }
};

// A duck.
class fatecard_503_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_503_item1"_kind;

    // An empty timer means alive and on the wing; hit() fills it, so one optional holds both the
    // state and the time left to drop.
    bool flying() const { return !dt_timer0_; }

    void hit() {
        dt_timer0_ = 0.5;
        velocity = {};
        sprite = "s_fatecard_503_item1a"_sprite;
        scrSoundPlay(rng().pick({"sound_duck1"_sound, "sound_duck2"_sound, "sound_duck3"_sound}));
    }

private:
    void on_create() override {
        animate("s_fatecard_503_item1"_sprite, 0.2);
        frame = rng().integer(3);
        depth = prop_depth;
        choose_goal();
    }

    void on_update() override {
        if (flying()) {
            if (distance(position, goal_) <= 10) choose_goal();
        } else if (count_down(*dt_timer0_)) {
            create<fatecard_503_item1dead>(position);
            destroy();
        }
    }

    void choose_goal() {
        constexpr double margin = 50;
        goal_ = {rng().real(camera().left + margin, camera().right - margin),
                 rng().real(camera().top + margin, camera().bottom - margin)};
        const double speed = 3 + 0.5 * rng().integer(4);
        // Scales the way to the goal down to the chosen speed: at distance 200 and speed 4 the
        // factor is 0.02. For a goal nearer than one step the factor is 1, which lands on it
        // exactly and also avoids dividing by zero.
        velocity = (goal_ - position) * (speed / std::max(distance(position, goal_), speed));
        scale.x = velocity.x < 0 ? -art_scale : art_scale;
    }

    Vec2 goal_;
    std::optional<double> dt_timer0_; // once hit, the seconds until it drops
};

class DuckHunter : public Visitor {
public:
    explicit DuckHunter(const ClientTemplate& pattern) : Visitor(pattern, first_greeting, 2) {}

private:
    std::optional<PressZone> trick() const override {
        if (tugs_left_ > 0) return press_zone(Zone::hands);
        const Instance* duck = first<fatecard_503_item1>();
        // Once the tugs are used up, the zone is a small box round the first duck, given relative
        // to the hunter, and there is none while that duck is still outside the view.
        if (!duck || !camera().contains(duck->position)) return std::nullopt;
        return PressZone{Rect::around(duck->position - position, {1, 1}), Pad::x};
    }

    bool holds_stage() const override { return hunting_; }

    bool press(Zone zone) override {
        if (zone != Zone::hands) return Visitor::press(zone);
        if (tugs_left_ > 0) tug_at_gun();
        return false;
    }

    bool draws(Sign sign) const override { return draws_holding(sign, Sign::weapon); }

    void tug_at_gun() {
        reaper_acts();
        show_pull(piece::in_hands, *this, Pull::refused, signs[Sign::weapon].sprite, 2);
        scrSoundPlay("sound_refusal"_sound);
        if (--tugs_left_ == 0) open_season();
    }

    void open_season() {
        hunting_ = true;
        frame = aiming;
        signs[Sign::weapon].value = SignState::absent;
        // Paired with release_stage() in close_season, the only place here that lets the stage go
        // on.
        hold_up_stage();
        say_row(season_opens);
        scrSoundPlay("sound_uniq30_horn"_sound);
        for (int duck = 0; duck < ducks; ++duck)
            create<fatecard_503_item1>({rng().real(camera().left - 100, camera().right + 100),
                                        camera().bottom + rng().real(100, 200)});
    }

    void on_update() override {
        if (hunting_ && unjudged()) hunt();
        Visitor::on_update();
    }

    void hunt() {
        constexpr double end_of_recoil = 2.9;
        if (recoiling_) {
            // The frame climbs from 1 to 2.9 at five a second, so about 0.38 seconds pass before
            // he can fire again or the season can close.
            recoiling_ = !ramp(frame, end_of_recoil, 5 * dt());
            if (!recoiling_) frame = aiming;
        } else if (!ossuvel::exists<fatecard_503_item1>()) {
            close_season();
        } else if (fatecard_503_item1* duck = duck_aimed_at()) {
            shoot(*duck);
        }
    }

    static fatecard_503_item1* duck_aimed_at() {
        // Needs at least one duck, which hunt() has just checked, because the first is used
        // without a null test. The button is asked for only while that duck flies, so a press is
        // not spent on one already hit.
        if (auto* oldest = first<fatecard_503_item1>(); oldest->flying() && take(Pad::x)) return oldest;
        for (fatecard_503_item1& duck : each<fatecard_503_item1>())
            if (duck.flying() && pointer_pressed_in(*duck.bounds())) return &duck;
        return nullptr;
    }

    void shoot(fatecard_503_item1& duck) {
        recoiling_ = true;
        ++kills_;
        scrSoundPlay("sound_shotgun"_sound);
        duck.hit();
        flash_white();
        create<effect_screenshake2>();
    }

    void close_season() {
        hunting_ = false;
        release_stage();
        say_row(kills_ == ducks ? full_bag : poor_bag);
        kills_ == ducks ? visit.end_well() : visit.end_badly();
    }

    void draw_extras(Canvas& canvas) const override {
        if (hunting_) draw_pad_prompt(canvas, Pad::x, position - Vec2{0, 200});
    }

    int tugs_left_ = 3;
    int kills_ = 0;
    bool hunting_ = false;
    bool recoiling_ = false;
};

Epilogue epilogue() {
    const bool good = visit.ended_well();
    return {{{"s_hero_uniq30"_sprite, good ? aiming : at_ease}},
            visit.closing_line(good_epilogue, bad_epilogue)};
}

constexpr ClientRow rows[] = {{"hero_uniq30", damned_visitor, behaving_as<DuckHunter>}};

} // namespace

void register_duck_hunter(Registry& registry) {
    add_clients(registry, rows);
    registry.add<fatecard_503_item1, fatecard_503_item1dead>();
    add_after_scene(registry, "hero_uniq30_after"_kind, epilogue);
}

} // namespace ossuvel
