#pragma once

#include <optional>

#include "engine/instance.h"

namespace ossuvel {

// From a figure's origin to its feet, where its puff stands.
inline constexpr Vec2 to_feet{0, 236};

// The puff of smoke in which everybody comes and goes. A penalty and a card each delay it.
class magicfog : public Instance {
public:
    static constexpr Kind id = "magicfog"_kind;

    // Both pass over the delay.
    void start_now() { dt_timer0 = 0; }
    void start_silently() { dt_timer0.reset(); }
    // It has grown enough to hide a figure.
    bool is_thick() const;

    std::optional<double> dt_timer0; // seconds until it starts; none once it runs
    Handle<Instance> parent;         // whose feet it follows
    bool dt_fogsound = true;

protected:
    void on_create() override;
    void on_update() override;
    void on_animation_end() override { destroy(); }

private:
    virtual double pace() const;
};

// A kind of its own, so that those who wait for a client's puff pass over Death's.
class magicfog_death : public magicfog {
public:
    static constexpr Kind id = "magicfog_death"_kind;
};

// Lower, slower and never delayed.
class magicfog_stealer : public magicfog {
public:
    static constexpr Kind id = "magicfog_stealer"_kind;

private:
    void on_create() override;
    double pace() const override;
};

// Lets a figure appear or vanish behind a puff: its opacity waits until the puff is thick or gone, then
// moves by a tenth a frame.
class FogFade {
public:
    // Makes a new puff at the feet of a figure that stands at `origin`, and waits for that one from now on.
    template <class Puff = magicfog>
    magicfog& puff(Vec2 origin) {
        return puff(Puff::id, origin);
    }
    // Makes the figure transparent and raises a puff that follows it.
    template <class Puff = magicfog>
    magicfog& appear(Instance& figure) {
        figure.alpha = 0;
        puff<Puff>(figure.position).parent = figure;
        return *myfog;
    }

    bool waiting() const { return myfog && !myfog->is_thick(); }
    // One frame of the fade. True once the opacity is 1, or 0.
    bool fade_in(double& alpha) const { return fade(alpha, 1); }
    bool fade_out(double& alpha) const { return fade(alpha, 0); }

    Handle<magicfog> myfog;

private:
    magicfog& puff(Kind kind, Vec2 origin);
    bool fade(double& alpha, double goal) const;
};

} // namespace ossuvel
