// A pest controller whose trap, once it is on the floor, catches the stealer that flickers.

#include "shell/leftovers.h"
#include "uniques/bounce.h"
#include "uniques/prelude.h"

namespace ossuvel {
namespace {

constexpr int triumph_row = 1261;
constexpr int trap_set_row = 1262;

constexpr Sprite trap_sprite = "s_hero_uniq18_trap"_sprite; // frame 0 carried, frame 1 set
// Used both to draw the carried trap and to create the falling one, so the trap starts its fall
// just where it was last seen.
constexpr Vec2 in_his_hands{-16, 172};

// The caught stealer, sucked into the funnel right side first.
class hero_uniq18_stealer : public Instance {
public:
    static constexpr Kind id = "hero_uniq18_stealer"_kind;

    explicit hero_uniq18_stealer(Instance& trap) : parent_(trap) {}

private:
    void on_create() override {
        sprite = "s_hero_uniq18_stealer"_sprite;
        depth = depths::client - 2;
    }

    void on_draw(Canvas& canvas) override {
        constexpr double half_size = 256;
        // The trap may go first, and the corners below are worked out from its position.
        if (!parent_) return destroy();
        // The right side moves at 4 and the left at 3 for each unit of dt(), so the right is in
        // after a quarter of a unit and the left after a third. The slower left side therefore
        // tells when the whole picture is swallowed.
        ramp(right_, 1, 4 * dt());
        const bool swallowed = ramp(left_, 1, 3 * dt());

        // Built around the starting point, so at 0 the corners form the full square, 512 wide. The
        // right corners and the left ones then slide towards the trap's present position, the
        // upper ones ending 4 above the lower.
        const Rect whole = Rect::around(start, {half_size, half_size});
        const Vec2 rim = parent_->position - Vec2{0, 36};
        const Vec2 throat = parent_->position - Vec2{0, 32};
        canvas.sprite_quad(sprite,
                           {lerp(whole.top_left(), rim, left_), lerp({whole.right, whole.top}, rim, right_),
                            lerp({whole.right, whole.bottom}, throat, right_),
                            lerp({whole.left, whole.bottom}, throat, left_)},
                           {.alpha = 1 - left_});
        if (swallowed) destroy();
    }

    Handle<Instance> parent_;
    double left_ = 0; // how much of its way each side has gone
    double right_ = 0;
};

class hero_uniq18_trap : public Instance {
public:
    static constexpr Kind id = "hero_uniq18_trap"_kind;

private:
    // The trap goes through these once, in this order, and on_update() runs the step of one phase
    // in a frame.
    enum class Phase { falling, bouncing, armed, swallowing, thrown };
    static constexpr double drop = 64;
    static constexpr double reach = 80;

    void on_create() override {
        depth = depths::client - 1;
        show_set();
    }

    void on_update() override {
        switch (phase_) {
            case Phase::falling: return fall();
            case Phase::bouncing: return settle();
            case Phase::armed: return lie_in_wait();
            case Phase::swallowing: return finish_meal();
            case Phase::thrown: return tumble();
        }
    }

    void show_set() {
        animate(trap_sprite, 0);
        // Comes after animate(), so that nothing done there to the frame can undo it.
        frame = 1;
    }

    void fall() {
        position.x -= Bounce::drift;
        // The 64 of the drop at 4 a frame take 16 frames, with a sideways drift meanwhile.
        // settle() bounces at the same height, start.y + drop, so the two must stay in step.
        if (ramp(position.y, start.y + drop, 4)) phase_ = Phase::bouncing;
    }

    void settle() {
        if (bounce_.step(position, start.y + drop)) phase_ = Phase::armed;
    }

    void lie_in_wait() {
        Instance* prey = nearest("stealer2"_kind, position);
        // With the trap at 500, a stealer at 420 is caught, since 80 is not more than the reach,
        // while one at 419 is not yet. Nothing is caught once the stage has ended.
        if (!prey || position.x - prey->position.x > reach || stage_state().stage_end) return;
        phase_ = Phase::swallowing;
        animate("s_hero_uniq18_trapA"_sprite, 0.4);
        scrSoundPlay("sound_uniq18_snap"_sound);
        // The picture takes its place from the prey, so it must be created before the prey is
        // destroyed.
        parent_stealer_ = create<hero_uniq18_stealer>(prey->position, *this);
        prey->destroy();

        // The catch closes the story, not the verdict on the trapper. If nothing is caught the
        // story stays open, and he can be drawn again on another day.
        store(saves::uniq_done(story::trapper), Ending::good);
        post(Achievement::questuniq18);
        owe_epilogue("uniq18");
    }

    void finish_meal() {
        // The picture destroys itself once swallowed, which empties this handle; that is the sign
        // to throw the trap away.
        if (parent_stealer_) return;
        phase_ = Phase::thrown;
        show_set();
        velocity = {0.5 * rng().sign(), -5};
        gravity = FallingPiece::usual_gravity;
    }

    void tumble() {
        // The spin follows the side it was thrown to: moving right it turns by -2 a frame, moving
        // left by 2.
        angle -= std::copysign(2, velocity.x);
        sink_out_of_view(*this);
    }

    Phase phase_ = Phase::falling;
    Bounce bounce_;
    Handle<Instance> parent_stealer_; // the picture of its catch
};

class Trapper : public StoryClient {
    using StoryClient::StoryClient;

    // This only tells where a press would help. The trap itself is dropped by press(), and from
    // then on no zone is offered.
    std::optional<PressZone> trick() const override {
        return uniq18_trap_ ? std::optional(press_zone(Zone::hands)) : std::nullopt;
    }

    void on_update() override {
        // Comes before the base update, so that the press is already let through when that runs.
        feel_pointer_on_body();
        StoryClient::on_update();
    }

    // His hands hold the trap and nothing else.
    bool press(Zone zone) override {
        if (zone != Zone::hands) return StoryClient::press(zone);
        // With the trap gone, his hands have nothing to give, and the press is reported as not
        // used.
        if (!uniq18_trap_) return false;
        drop_trap();
        return true;
    }

    void drop_trap() {
        // One flag governs the trick, the press and the drawing of the carried trap, so lowering
        // it ends all three and a second trap cannot be dropped.
        uniq18_trap_ = false;
        say_row(trap_set_row);
        scrSoundPlay("sound_sign_harmless"_sound);
        create<hero_uniq18_trap>(position + in_his_hands);
    }

    // A hunter makes no noise taking it out of his head.
    PullFuss fuss_over(Sign sign, bool taken_off) const override {
        // Only one case is silent: an inhead sign being taken off. With any other sign, or when it
        // is not taken off, the sound is heard.
        return {.heard = sign != Sign::inhead || !taken_off};
    }

    bool draws(Sign sign) const override { return draws_holding(sign, std::nullopt); }

    void draw_extras(Canvas& canvas) const override {
        if (uniq18_trap_ && !on_trapdoor())
            canvas.sprite(trap_sprite, position + in_his_hands, {.angle = angle, .alpha = alpha});
    }

    bool uniq18_trap_ = true; // he still holds it
};

constexpr ClientRow rows[] = {{"hero_uniq18", story_client, behaving_as<Trapper>}};

} // namespace

void register_trapper(Registry& registry) {
    add_clients(registry, rows);
    registry.add<hero_uniq18_trap, hero_uniq18_stealer>();
    add_after_scene(registry, "hero_uniq18_after"_kind, [] {
        return Epilogue{{{"s_hero_uniq18"_sprite}}, tr_text_herospeech(triumph_row)};
    });
}

} // namespace ossuvel
