#pragma once

#include <optional>

#include "engine/instance.h"
#include "shell/controls.h"

namespace ossuvel {

// A bobbing pad glyph that fades in, seen only while pad prompts are shown.
class help_gamepad_button : public Instance {
public:
    static constexpr Kind id = "help_gamepad_button"_kind;

    std::optional<double> dt_timer0; // seconds left to live; none: no limit

protected:
    void on_create() override;
    void on_update() override;

private:
    virtual bool wanted() const { return shows_pad_prompts(); }
};

// The same, but seen as soon as a pad is plugged in: for the title, where gamepad mode is not yet allowed.
class help_gamepad_button2 : public help_gamepad_button {
public:
    static constexpr Kind id = "help_gamepad_button2"_kind;

private:
    bool wanted() const override;
};

help_gamepad_button& scrCreateGamepadButton(Vec2 at, Pad button, std::optional<double> seconds = {});
help_gamepad_button& scrCreateGamepadButton2(Vec2 at, Pad button, std::optional<double> seconds = {});

// Draws a bobbing glyph whatever the mode.
void scrDrawGamepadButton(Canvas& canvas, Pad button, Vec2 at);
// The same, but only in gamepad mode.
void draw_pad_prompt(Canvas& canvas, Pad button, Vec2 at);

} // namespace ossuvel
