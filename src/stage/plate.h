#pragma once

#include "clients/desk.h"

namespace ossuvel {

class Registry;

// The office floor on its rock, dressed in the desk theme. Its hatch is the way to purgatory, and is
// boarded up further with every blow to the guards.
class main_plate : public Trapdoor {
public:
    static constexpr Kind id = "main_plate"_kind;

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
};

void register_plate(Registry& registry);

} // namespace ossuvel
