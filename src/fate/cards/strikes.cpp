// What comes down on the client at the desk: lightning, and a slab.

#include "clients/card_hooks.h"
#include "clients/hazards.h"
#include "clients/hero_parent.h"
#include "clients/spy_agents.h"
#include "fate/cards/prelude.h"
#include "shell/dust.h"
#include "shell/leftovers.h"
#include "shell/screen_effects.h"

namespace ossuvel {
namespace {

// A white blink, then darkness that lifts. For a moment the bolt and the client's bones show in both.
class effect_flash301 : public Instance {
public:
    static constexpr Kind id = "effect_flash301"_kind;

    Handle<Instance> cloud;

private:
    static constexpr double bolt_phase = pi / 20;

    void on_create() override { depth = depths::screen_effect; }

    void on_update() override {
        phase_ += (dark_ ? pi : pi / 2) * dt();
        if (!dark_ && phase_ > bolt_phase) {
            dark_ = true;
            phase_ = 0;
        }
        if (reached(phase_, pi / 2)) destroy();
    }

    void on_draw(Canvas& canvas) override {
        fill_screen(canvas, dark_ ? colors::black : colors::white, dark_ ? std::cos(phase_) : 1);
        if (phase_ > bolt_phase) return;
        const Look negative{.frame = dark_ ? 1 : 0};
        if (cloud) canvas.sprite("s_fatecard_301_item3"_sprite, cloud->position, negative);
        canvas.sprite("s_fatecard_301_item2"_sprite, desk_spot, negative);
    }

    double phase_ = 0; // radians
    bool dark_ = false;
};

// Drifts to the left under the roof, and comes round again.
class Cloud : public Instance {
protected:
    virtual void begin_pass() = 0;

    void on_late_update() override {
        constexpr double margin = 150;
        position.y = start.y + 5 * clock_sine(1000);
        if (position.x > camera().left - margin) return;
        position.x = camera().right + margin;
        begin_pass();
    }
};

// The thundercloud. Once in a pass it strikes an ordinary client, who is gone without a verdict.
class fatecard_301_item1 : public Cloud {
public:
    static constexpr Kind id = "fatecard_301_item1"_kind;

private:
    enum class Charge { armed, striking, spent };

    void on_create() override {
        animate("s_fatecard_301_item1"_sprite, 0.2);
        velocity.x = -2;
    }

    void begin_pass() override { charge_ = Charge::armed; }

    void on_late_update() override {
        Cloud::on_late_update();
        if (charge_ == Charge::armed) {
            if (hero_parent* client = victim()) strike(*client);
        } else if (charge_ == Charge::striking && !first<effect_flash301>()) {
            charge_ = Charge::spent;
            call_next_client();
        }
    }

    hero_parent* victim() const {
        if (position.x < 800 || position.x > 950 || in_catastrophe()) return nullptr;
        hero_parent* client = client_at_desk();
        return client && client->fully_shown() && !client->is_story_client() && client->hp != 0 ? client
                                                                                                : nullptr;
    }

    void strike(hero_parent& client) {
        scrSoundPlay("sound_fatecard301_thunder"_sound);
        charge_ = Charge::striking;
        create<effect_flash301>().cloud = *this;
        client.hp = 0;
        destroy_all(cage_kind);
        release_agent(client);
        client.destroy();
        stage_state().target.reset();
    }

    Charge charge_ = Charge::armed;
};

// A harmless cloud that keeps it company.
class fatecard_301_item4 : public Cloud {
public:
    static constexpr Kind id = "fatecard_301_item4"_kind;

private:
    void on_create() override {
        sprite = "s_fatecard_301_item4"_sprite;
        begin_pass();
    }

    void begin_pass() override { velocity.x = -rng().real(0.5, 1.5); }
};

// Leaves bones without a sign on them. The necromancer claims the skulls of the first few.
void crush(hero_parent& client) {
    constexpr int winged_skeleton = 3;
    const bool winged = client.kind() == "hero_kupid2"_kind;
    auto& necromancer = fate_cards().necromancer;
    client.signs.strip();
    if (active(Card::necromancer) && necromancer.skeletons < necromancer.most_skeletons && !winged) {
        ++necromancer.skeletons;
        client.animate("s_fatecard_401_skeleton"_sprite, 0);
        client.frame = rng().integer(1);
        create("fatecard_401_item1"_kind, client.position);
    } else {
        client.animate("s_fatecard_303_skeleton"_sprite, 0);
        client.frame = winged ? winged_skeleton : rng().integer(2);
    }
}

// The slab, when it has done its work and topples off.
class fatecard_303_item1_dead : public FallingPiece {
public:
    static constexpr Kind id = "fatecard_303_item1_dead"_kind;

private:
    void on_create() override {
        sprite = "s_fatecard_303_item1"_sprite;
        depth = depths::client - 2;
        velocity.y = -2;
        gravity = 2;
        spin = -1;
    }
};

// The slab that drops on a client who has been poked once too often.
class fatecard_303_item1 : public Instance {
public:
    static constexpr Kind id = "fatecard_303_item1"_kind;

private:
    static constexpr int resting_frames = 30;

    void on_create() override {
        sprite = "s_fatecard_303_item1"_sprite;
        depth = depths::client - 2;
        velocity.y = 15;
        if (hero_parent* client = client_at_desk()) victim_ = *client;
    }

    void on_update() override {
        if (timer_running(0)) return;
        velocity.y += 2;
        if (position.y + velocity.y > desk_spot.y) land();
    }

    void land() {
        position.y = desk_spot.y;
        velocity.y = 0;
        scrSoundPlay("sound_fatecard303_slab"_sound);
        raise_red_dust(position + to_feet, position + to_feet, depth - 1);
        if (victim_waits()) crush(*victim_);
        start_timer(0, resting_frames);
    }

    void on_timer(int) override {
        create<fatecard_303_item1_dead>(position);
        fate_cards().slab.presses = 0;
        if (victim_waits()) victim_->hp = 1;
        destroy();
    }

    // The verdict may come while the slab falls or rests, and the next client with it.
    bool victim_waits() const { return victim_ && victim_->is_at_desk() && victim_->hp == hp_under_slab; }

    Handle<hero_parent> victim_;
};

} // namespace

void register_strikes(Registry& registry) {
    registry.add<effect_flash301, fatecard_301_item1, fatecard_301_item4>();
    registry.add<fatecard_303_item1, fatecard_303_item1_dead>();
}

} // namespace ossuvel
