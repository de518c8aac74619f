#pragma once

#include <optional>
#include <string>

#include "clients/speaker.h"
#include "state/destination.h"

namespace ossuvel {

enum class ClientClass {
    neutral,
    skorohod, // a runner
    priest,
    crate,
    boiler,
    burocrat,
    phone,
};

// Whatever can stand at the desk as the stage's `target`. It knows the way to each door; a derived class
// takes those steps in its own update.
class DeskOccupant : public Speaker {
public:
    void take_desk();
    bool is_at_desk() const;

    // Whether a verdict can be given now. Calls and visitors have their own input and never take one.
    bool can_be_judged() const { return takes_verdicts() && fully_shown() && hp > 0; }
    virtual bool fits_trapdoor() const { return false; }
    // Seconds until it judges itself, for the desk to show.
    virtual std::optional<double> countdown() const { return std::nullopt; }

    bool refuses(Destination door) const { return p_noto[door]; }
    // Says why it will not go there, unless it is saying so already.
    void protest(Destination door);

    void send_to(Destination door);
    // The falling hell cabin tips it out, spinning this way (1 or -1) and this fast.
    virtual void spill(int /*spin_direction*/, double /*spin_speed*/) {}

    ClientClass client_class = ClientClass::neutral;
    Destination p_where = Destination::heaven; // where it belongs
    std::optional<Destination> p_wherego;      // where it was sent
    std::string p_fail_text;                   // why it belongs there, shown after the verdict
    PerDestination<bool> p_noto;               // the doors it refuses
    // A refused sign that its ghost is shaking: meanwhile the ghost alone shows it, so that the sign itself
    // is seen to shake, not a copy of it beside it.
    Sprite shaken_sign;

    // The way down: 0 standing, 1 to 2 led off by the guards, 3 to 5 sinking through the trapdoor.
    double purgatory_status = 0;
    bool led_off() const { return purgatory_status >= 1; }
    bool on_trapdoor() const { return purgatory_status >= 3; }

protected:
    struct Gait {
        double speed; // shares of the way in a second
        double lean;  // degrees, into the walk
    };
    static constexpr Gait usual_gait{5, 10};

    virtual bool takes_verdicts() const { return false; }
    virtual Gait gait() const;
    // Where it stands while it sinks, from the plate's origin.
    virtual Vec2 place_on_plate() const { return {20, 150}; }

    // Sent to hell or heaven and not yet in the cabin.
    bool walking() const;
    // One frame's step of each way out. Both do nothing until the verdict.
    void walk_to_cabin();
    void scrPeopleGoesPurgatory();

    // Two puffs, one on either side, with one sound between them.
    void raise_twin_fog() const;

    // The guards behind and before it while it is led off, and the dark that closes over it as it sinks.
    void draw_convoy_back(Canvas& canvas) const;
    void draw_convoy_front(Canvas& canvas) const;
    void draw_trapdoor_shadow(Canvas& canvas) const;

private:
    bool in_convoy() const;
    void step_onto_trapdoor();
    void vanish_below();

    double walked_ = 0; // share of the way to the cabin
};

} // namespace ossuvel
