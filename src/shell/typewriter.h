#pragma once

#include <string>
#include <vector>

#include "shell/caption.h"

namespace ossuvel {

// Pages of text that are typed out one character at a time.
class Typewriter {
public:
    static constexpr double usual_delay = 0.01;

    // The delay is in seconds a character; 0 shows each page at once.
    Typewriter(TextGrid grid = grids::small, double delay = usual_delay) : caption_(grid), delay_(delay) {}

    // Both start over from the first character.
    void set(std::string text) { set_pages({std::move(text)}); }
    void set_pages(std::vector<std::string> pages);
    void add_page(std::string text);
    void set_grid(TextGrid grid) { caption_.set_grid(grid); }

    const std::vector<std::string>& pages() const { return message_; }
    int page() const { return message_current_; }
    int cutoff() const { return cutoff_; }
    int lines() const { return caption_.lines(); }
    const TextGrid& grid() const { return caption_.grid(); }
    const Caption& caption() const { return caption_; }
    bool typing() const { return cutoff_ < caption_.layout().length; }
    bool on_last_page() const { return message_current_ + 1 >= static_cast<int>(message_.size()); }
    // The last page stands whole.
    bool complete() const { return on_last_page() && !typing(); }
    // The player has pressed past the last page.
    bool done() const { return done_; }

    // What a press does: completes the page, or else turns it, or else ends the text.
    void advance();
    // Advances on a pointer press, the action key or pad X. True if there was one.
    bool advance_on_press();
    void complete_page() { cutoff_ = caption_.layout().length; }
    void turn_to(int page);

    // Types on, then draws what has been typed.
    void draw(Canvas& canvas, Vec2 at, double alpha = 1);
    void draw_on_shade(Canvas& canvas, Vec2 at, double alpha = 1, Shade shade = Shade::light) {
        caption_.draw_shade(canvas, at, alpha, shade);
        draw(canvas, at, alpha);
    }

private:
    void type();

    Caption caption_;
    double delay_;
    std::vector<std::string> message_;
    int message_current_ = 0;
    int cutoff_ = 0;       // characters typed, codes included
    double dt_timer0_ = 0; // seconds since the last of them
    bool done_ = false;
};

} // namespace ossuvel
