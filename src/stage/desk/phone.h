#pragma once

#include <optional>

#include "clients/desk_occupant.h"
#include "shell/typewriter.h"
#include "shell/voice.h"

namespace ossuvel {

// The body of every call: a telephone comes up in a client's place, rings until it is picked up, types its
// pages along the top of the picture, hangs up and hands the desk back. A derived class sets `sprite` and
// fills `text_` in its creation.
class DeskPhone : public DeskOccupant {
public:
    enum class Phase { ringing, lifting, talking, answered };
    // The two buttons under a question; pad A presses the first and pad B the second.
    enum class Choice { first, second };

    static constexpr double usual_hang_up = 0.2; // seconds

    static Rect button_box(Choice choice);
    Rect pick_up_box() const;

    Phase phase() const { return phase_; }
    const Typewriter& text() const { return text_; }
    bool hanging_up() const { return hang_up_left_.has_value(); }

    // Fades out and, after the given time, runs on_hung_up() and goes. Calling it again sets the time anew.
    void hang_up(double seconds = usual_hang_up) { hang_up_left_ = seconds; }

protected:
    // The stage clock runs at `clock_factor` from the call's creation.
    explicit DeskPhone(double clock_factor, double seconds_per_character = Typewriter::usual_delay);

    void on_create() override;
    void on_update() override;
    void on_room_end() override;
    void on_draw(Canvas& canvas) override;

    // Runs in each frame of the talk, after the text is drawn. By default presses turn the pages.
    virtual void on_talk(Canvas& canvas);
    // The player has pressed past the last page. By default the call hangs up.
    virtual void on_read_out() { hang_up(); }
    // By default the next client is called.
    virtual void on_hung_up();

    // A pointer press anywhere, or pad X.
    static bool paging_pressed();
    // Draws the two buttons and tells which one is pressed in this frame.
    std::optional<Choice> offer_choice(Canvas& canvas, Sprite first, Sprite second);
    void put_down_receiver() { phase_ = Phase::answered; }

    Typewriter text_;
    Voice voice_;

private:
    void pick_up();
    void fade_away();
    void ring();
    void draw_telephone(Canvas& canvas) const;

    double clock_factor_;
    Phase phase_ = Phase::ringing;
    double lift_left_ = 0.2; // seconds
    double next_ring_ = 0;
    std::optional<double> hang_up_left_;
    int frames_shown_ = 0;
    Vec2 rattle_;
};

} // namespace ossuvel
