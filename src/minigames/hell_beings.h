#pragma once

#include "clients/signs.h"
#include "engine/instance.h"

namespace ossuvel {

class hellstage_monster1;

// Somebody on the conveyor. The guilty must be eaten before they reach the elevator; the innocent must not.
class hellstage_client : public Instance {
public:
    static constexpr Kind id = "hellstage_client"_kind;

    virtual bool guilty() const { return true; }
    bool walking() const { return state_ == State::walking; }
    bool waits_for_cabin() const { return state_ == State::at_elevator; }

    void be_caught(hellstage_monster1& monster);
    void board(Instance& cabin);

protected:
    // The row of tr_text_common with its last words.
    virtual int phrase_row() const = 0;
    virtual void walk();

private:
    enum class State { walking, caught, swallowed, at_elevator, riding };

    void on_update() override;
    void on_late_update() override;
    std::string phrase() const;
    void fly_into_mouth();
    void be_eaten();

    State state_ = State::walking;
    double hs_xx_gohell_ = 0; // share of the way to the elevator
    Handle<hellstage_monster1> eater_;
    Handle<Instance> cabin_;
};

// A shade that is nothing but one of the seven sins.
class hellstage_client_sin : public hellstage_client {
public:
    static constexpr Kind id = "hellstage_client_sin"_kind;

private:
    void on_create() override;
    int phrase_row() const override;
};

// Stands before the left monster, to be tried out on.
class hellstage_client_sin_starter : public hellstage_client_sin {
public:
    static constexpr Kind id = "hellstage_client_sin_starter"_kind;

private:
    void walk() override {}
};

class hellstage_client_fine : public hellstage_client {
public:
    static constexpr Kind id = "hellstage_client_fine"_kind;

    bool guilty() const override { return false; }

private:
    void on_create() override;
    int phrase_row() const override { return 53; }
};

// An ordinary person with a sign of hell.
class hellstage_client_withsin : public hellstage_client {
public:
    static constexpr Kind id = "hellstage_client_withsin"_kind;

    const Signs& signs() const { return signs_; }

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    int phrase_row() const override { return 52; }

    Signs signs_;
    Sex sex_ = Sex::male;
};

} // namespace ossuvel
