#pragma once

// What the results of a calendar day and of a fate day have in common.

#include "cycle/board.h"

namespace ossuvel {

// The lines of the report that stand beside the mark's medal have this many pixels.
inline constexpr double report_line_width = 720;

// A board headed by the outcome of the stage that has just ended, its reason, and the money counter: call
// on_create() before paying. It holds the pause, which the overlays of overlays.h release.
class ResultBoard : public MenuBoard {
public:
    bool takes_input() const override;

protected:
    // The board's frame 0 is for a success, its frame 1 for a failure.
    using MenuBoard::MenuBoard;

    void on_create() override;

    // A line of the report, at that height on the board.
    void add_line(double y, std::string text);
    void add_centred_line(Vec2 offset, std::string text);
};

// " +12", or " 0" for nothing or less.
std::string gain_text(int gain);
std::string time_line(double seconds);

// Goes on to the room, by way of a special client while the installation has any left to meet.
void leave_results_for(Room room);

void register_result_page(Registry& registry);

} // namespace ossuvel
