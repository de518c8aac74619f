/*
 * Typing happens inside draw(), so a page gains characters only in frames that draw it, and
 * cutoff_ tells the caption how much to show.
 */
#include "shell/typewriter.h"

#include "shell/controls.h"
#include "shell/game_time.h"

namespace ossuvel {

void Typewriter::set_pages(std::vector<std::string> pages) {
    message_ = std::move(pages);
    done_ = false;
    turn_to(0);
}

void Typewriter::add_page(std::string text) {
    message_.push_back(std::move(text));
    // The first page has to be turned to, as the caption still holds no text.
    if (message_.size() == 1) turn_to(0);
}

void Typewriter::advance() {
    if (typing()) {
        complete_page();
    } else if (on_last_page()) {
        done_ = true;
    } else {
        turn_to(message_current_ + 1);
    }
}

bool Typewriter::advance_on_press() {
    if (!advance_pressed()) return false;
    advance();
    return true;
}

void Typewriter::turn_to(int page) {
    message_current_ = page;
    // With no pages the caption is emptied; otherwise a page out of range makes at() throw.
    caption_.set(message_.empty() ? "" : message_.at(page));
    cutoff_ = 0;
}

void Typewriter::draw(Canvas& canvas, Vec2 at, double alpha) {
    if (typing()) type();
    caption_.draw(canvas, at, alpha, cutoff_);
}

// At most one character a frame, and the frame that types one gathers no time.
void Typewriter::type() {
    if (delay_ <= 0) {
        complete_page();
    } else if (reached(dt_timer0_, delay_)) {
        // At frames of 1/60 s, the usual 0.01 s types in every second frame.
        ++cutoff_;
        dt_timer0_ = 0;
    } else {
        dt_timer0_ += dt();
    }
}

} // namespace ossuvel
