#pragma once

#include <string>

#include "engine/instance.h"

namespace ossuvel {

// The six cells on the desk that count the clients sent right, and the cat that sits above them.
class hero_table_counter : public Instance {
public:
    static constexpr Kind id = "hero_table_counter"_kind;

    // The cells from left to right: a digit, '/' for the separator or ' ' for an unlit cell.
    static std::string reading();

    bool cat_enabled = false; // the cat lady's story has ended well

private:
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void draw_cat(Canvas& canvas);

    double cell_step_ = 0;
    double cat_ii_ = 0; // the cat's frame
};

bool desk_has_cat();

} // namespace ossuvel
