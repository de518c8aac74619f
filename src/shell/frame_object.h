#pragma once

#include "engine/instance.h"
#include "shell/vignette.h"

namespace ossuvel {

// The frame object: the oldest instance of every room. It keeps the frame time, polls the pads, answers
// the keys that work everywhere, fits the camera to the window's shape, finishes the music's stops and
// draws the vignette.
class opt_delta_time : public Instance {
public:
    static constexpr Kind id = "opt_delta_time"_kind;

    // Stores the choice, switches the window, and fits the camera to it a frame later.
    void toggle_fullscreen();
    const Vignette& vignette() const { return vignette_; }

private:
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_early_update() override;
    void on_timer(int timer) override;
    void on_key_press(Key key) override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    void handle_alt_enter();

    Vignette vignette_;
};

} // namespace ossuvel
