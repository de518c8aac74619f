#pragma once

#include <string>
#include <string_view>

#include "engine/canvas.h"

namespace ossuvel {

// Asks for one line of text. Enter accepts it and Esc cancels.
class TextPrompt {
public:
    enum class State { open, accepted, cancelled };

    TextPrompt(std::string_view message, std::string_view answer) : message_(message), answer_(answer) {}

    // Takes this frame's typing.
    State update();
    void draw(Canvas& canvas) const;
    const std::string& answer() const { return answer_; }

private:
    std::string message_;
    std::string answer_;
};

} // namespace ossuvel
