#pragma once

#include "engine/instance.h"
#include "shell/fog.h"
#include "shell/typewriter.h"
#include "shell/voice.h"

namespace ossuvel {

// Death, who holds the stage still and grey until his briefing has been read.
class startlevel_death : public Instance {
public:
    static constexpr Kind id = "startlevel_death"_kind;

    void leave();

private:
    void on_create() override;
    void on_update() override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

    void open_the_office();

    FogFade fog_;
    bool leaving_ = false;
    double rest_ = 0; // seconds until he moves again
};

// The briefing's text: the day's pages, then those about whatever the player has yet to meet.
class opt_dialog1 : public Instance {
public:
    static constexpr Kind id = "opt_dialog1"_kind;

    const Typewriter& text() const { return text_; }

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    Typewriter text_;
    Voice voice_;
};

// For wherever Death talks.
Voice voice_of_death();

} // namespace ossuvel
