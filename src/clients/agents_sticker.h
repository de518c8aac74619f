#pragma once

#include "engine/instance.h"
#include "shell/caption.h"

namespace ossuvel {

class hero_parent;

// The door that the top sheet names, on one line.
inline constexpr TextGrid agents_sticker_grid = TextGrid{26, 34, 10}.centred();

// The top sheet, from its bottom-right corner: the silhouette, from the top of the tallest hat to the blood
// on the floor, stands between the header and the plate at its feet, which names the door, so that neither
// covers the other.
namespace agents_sheet {
inline constexpr Vec2 silhouette_place{-200, -356};
inline constexpr Vec2 door_place{-200, -57};
inline constexpr double header_bottom = -528;
inline constexpr double plate_top = -68;
} // namespace agents_sheet

// The pad of notes in the bottom-right corner, a sheet for each spy agent. The top one names the next agent's
// true door, and slides up under the pointer to show their silhouette.
class agents_sticker : public Instance {
public:
    static constexpr Kind id = "agents_sticker"_kind;

    // Throws the top sheet away, once its agent has been sent.
    void tear_off();

    const std::string& door_text() const { return door_.text(); }
    bool is_open() const { return open_; }
    // Where the top sheet stands when lifted, from the moment it starts to lift until it is down again: what
    // must be read there gives way to it.
    std::optional<Rect> lifted_area() const;
    // Whether it is drawn in front of the pop-ups by now.
    bool in_front_of_popups() const;

private:
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    void name_next_door();
    void slide();
    bool asked_to_open() const;
    bool asked_to_close() const;
    bool fully_down() const { return lift_ <= 0; }
    Vec2 sheet_corner() const;
    void draw_pile(Canvas& canvas) const;
    void draw_top_sheet(Canvas& canvas, const hero_parent& agent);

    Caption door_{agents_sticker_grid};
    bool open_ = false;
    double lift_ = 0; // how far the top sheet has slid up
};

// A torn-off sheet on its way out of the room.
class agents_sticker_dead : public Instance {
public:
    static constexpr Kind id = "agents_sticker_dead"_kind;

private:
    void on_create() override;
    void on_update() override;
};

} // namespace ossuvel
