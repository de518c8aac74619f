#pragma once

#include "home/home_room.h"
#include "shell/button.h"

namespace ossuvel {

// One of a row of things of which the player buys any and chooses one.
class Exhibit : public Instance {
public:
    explicit Exhibit(const PadCursor& cursor) : cursor_(cursor) {}

    virtual bool selected() const = 0;
    virtual bool bought() const = 0;
    virtual int price() const = 0; // in skulls
    // By the pad's cursor in gamepad mode, else by the pointer.
    bool pointed_at() const;

protected:
    virtual void select() = 0;
    virtual void offer() = 0;

    void on_update() override;

private:
    void on_press() override;
    bool available() const;
    void choose();

    const PadCursor& cursor_;
};

// A room of exhibits, which the pad steps through from the chosen one.
class Showroom : public HomeRoom {
protected:
    void exhibit(Exhibit& item);

    PadCursor cursor_{Pad::left, Pad::right};

private:
    void on_update() override;
};

} // namespace ossuvel
