#pragma once

#include <string>

#include "engine/instance.h"
#include "shell/fog.h"

namespace ossuvel {

// Chooses the voice.
enum class Race { human, woman, demon, angel, undead, alien };

// From a figure's origin up to its words, unless it is a tall one.
inline constexpr double speech_height = 160;

// A figure that comes in a puff of fog and has something to say.
class Speaker : public Instance {
public:
    // Shows `phrase` above the head, in place of whatever anyone was saying.
    void scrHeroDialogCreate(double height = speech_height);
    void say(std::string line, double height = speech_height);

    // Turns invisible behind a new puff of fog, for fade_in() to bring it out.
    magicfog& appear_in_fog();
    bool fully_shown() const { return alpha >= 1; }

    Race s_race = Race::human;
    // 1 while it waits at the desk, 0 once it is sent, which closes its bubble. In between it can be judged
    // but not inspected, and below 0 neither.
    double hp = 1;
    bool speechtosay = true; // clearing it closes the bubble too
    std::string phrase;
    FogFade fog;

protected:
    // One frame's step, once the fog is thick enough.
    void fade_in() { fog.fade_in(alpha); }
};

} // namespace ossuvel
