#pragma once

#include <functional>
#include <string>

#include "engine/instance.h"
#include "shell/caption.h"
#include "shell/falling_note.h"
#include "state/saves.h"

namespace ossuvel {

class Registry;

void register_home_notes(Registry& registry);

// The text of a note. Under an info note's text there is room for seven small Latin lines, under a purchase
// note's question and price for six, above their buttons; Chinese and Korean stand larger there, in fewer
// lines. A shorter text stands in the middle of that room.
TextGrid home_note_grid(int line_length);
inline constexpr int info_note_line_length = 20;
inline constexpr int info_note_lines = 7;
inline constexpr int purchase_note_line_length = 24;
inline constexpr int purchase_note_lines = 6;
// How many lines of the note's grid the room of that many small Latin lines holds.
int home_note_lines(int latin_lines);

// A board that slides down over the darkened room and holds it until the player answers.
class HomeNote : public Instance {
public:
    static constexpr Kind id = "reaper_room_note"_kind;

    bool at_rest() const { return drop_.at_rest(); }

protected:
    HomeNote(std::string_view text, int line_length, int room_lines, double text_rise);

    void on_create() override;
    void on_update() override;
    void on_room_end() override;
    void draw_board(Canvas& canvas);
    void draw_button(Canvas& canvas, const PictureButton& button, Vec2 offset) const;

    NoteDrop drop_;

private:
    Caption text_;
    double text_rise_;
    int room_lines_; // of small Latin lines
};

// Explains a room or a thing, with one button.
class InfoNote : public HomeNote {
public:
    InfoNote(int row, double button_drop, double text_rise);

    Vec2 ok_button() const { return position + ok_offset_; }

private:
    void on_draw(Canvas& canvas) override;

    Vec2 ok_offset_;
};

// Offers something for skulls, with a yes and a no.
class PurchaseNote : public HomeNote {
public:
    static constexpr Vec2 yes_offset{-100, 200};
    static constexpr Vec2 no_offset{100, 200};

    PurchaseNote(std::string_view question, int price, std::function<void()> deliver);

    int price() const { return price_; }
    // What it asks: the question with the price after it.
    static std::string purchase_text(std::string_view question, int price);

private:
    void on_draw(Canvas& canvas) override;
    void close();

    int price_;
    std::function<void()> deliver_;
};

// Shows an info note, unless the flag says that the slot has seen it. True if it did.
bool introduce_once(const saves::Flag& seen, Kind note);

void offer_purchase(Kind note, std::string_view question, int price, std::function<void()> deliver);

// Takes the skulls if the player has them.
bool pay(int price);

} // namespace ossuvel
