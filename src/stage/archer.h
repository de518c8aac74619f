#pragma once

namespace ossuvel {

// A visitor at the desk who shoots arrows at the heaven elevator, as the arrows see it.
class Archer {
public:
    // False once it has been disarmed or sent away.
    virtual bool has_soldiers() const = 0;
    // Ends its countdown.
    virtual void march_now() = 0;

protected:
    ~Archer() = default;
};

} // namespace ossuvel
