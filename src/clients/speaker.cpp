/*
 * Puts a figure's phrase into a bubble above its origin, and hides the figure at alpha 0 behind a
 * new puff of fog.
 */
#include "clients/speaker.h"

#include "clients/bubbles.h"
#include "engine/objects.h"

namespace ossuvel {

void Speaker::scrHeroDialogCreate(double height) {
    create<hero_dialog1>(position - Vec2{0, height}, *this, phrase);
}

void Speaker::say(std::string line, double height) {
    phrase = std::move(line);
    scrHeroDialogCreate(height);
}

magicfog& Speaker::appear_in_fog() {
    alpha = 0;
    return fog.puff(position);
}

} // namespace ossuvel
