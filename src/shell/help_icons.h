#pragma once

#include <optional>

#include "engine/instance.h"
#include "state/settings.h"

namespace ossuvel {

template <class T>
struct SaveKey;

// What an icon shows, which is also the input that dismisses it.
enum class HelpInput { key = 1, click, key_or_click, escape_or_click, escape_or_right_click };

// Where a click must land to dismiss an icon.
enum class HelpReach {
    column,   // 0: within 150 pixels to either side, at any height
    anywhere, // 1
    nearby,   // 2: within 150 pixels in both directions
};

// How an icon is drawn about its point.
enum class HelpLook {
    loose,   // the pictures at full size, on whatever lies behind
    small,   // small pictures, to stand within a piece of the office's art and leave it whole
    thought, // small pictures in a thought of the Reaper's, over his hood, when the point is at his chest
};

struct HelpPictures;

struct Hint {
    HelpInput status = HelpInput::click;
    HelpReach destroy_type = HelpReach::column;
    Binding status_button = Binding::action; // the key on the key cap
    HelpLook look = HelpLook::loose;
};

// An animated key, mouse or finger. It goes when the player does what it shows, or after six seconds.
class help_button_empty : public Instance {
public:
    static constexpr Kind id = "help_button_empty"_kind;

    explicit help_button_empty(Hint hint = {}) : hint_(hint) {}

    const Hint& hint() const { return hint_; }
    bool vanishing() const { return vanishing_; }
    void dismiss() { vanishing_ = true; }
    // Starts its picture that share of a beat further on, so that a row of icons alike takes turns.
    void take_turn(int turn, int turns);
    // Where the Reaper's thought stands, while it is shown.
    std::optional<Rect> thought() const;

private:
    void on_create() override;
    void on_early_update() override;
    void on_timer(int) override { dismiss(); }
    void on_draw(Canvas& canvas) override;

    bool calm() const;
    bool answered() const;
    bool clicked() const;
    void draw_pictures(Canvas& canvas, const HelpPictures& pictures, Vec2 at) const;
    void draw_picture(Canvas& canvas, Sprite picture, Vec2 at) const;
    void draw_key(Canvas& canvas, const HelpPictures& pictures, Vec2 at) const;
    void draw_tap(Canvas& canvas) const;

    Hint hint_;
    bool vanishing_ = false;
    double age_ = 0; // seconds
};

help_button_empty& show_help(Vec2 at, Hint hint);
// Shows the icon on the first few occasions only, and counts this one in the save slot.
void show_counted_help(const SaveKey<int>& occasions, int limit, Vec2 at, Hint hint);
void dismiss_help_icons();

} // namespace ossuvel
