#pragma once

#include "engine/instance.h"
#include "shell/falling_note.h"
#include "shell/fog.h"
#include "state/enums.h"

namespace ossuvel {

class Registry;

// A save slot: a staff locker, with a Reaper in it once the slot is in use.
class gameselect_reaper_parent : public Instance {
public:
    static constexpr Kind id = "gameselect_reaper_parent"_kind;

    enum class Status { empty, appearing, in_use };
    // The row over the chosen slot, from left to right.
    enum class Action { play, back, erase, switch_mode };

    gameselect_reaper_parent(int number, Pad shortcut) : gase_number(number), shortcut(shortcut) {}

    Status status() const { return gase_save_status_; }
    bool chosen() const;
    bool row_usable() const;
    Vec2 button_place(Action action) const;
    // Where the slot's pad glyph and its first visit's mouse hint stand: on the peak of the locker's lid,
    // clear of the Reaper's face inside and of Death's behind.
    Vec2 prompt_place() const;
    bool plays_fate_mode() const { return fate_mode_; }
    // The furthest stage opened, or in the fate mode its level.
    std::string counter() const;

    const int gase_number;
    const Pad shortcut;

private:
    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    PictureButton button(Action action) const;
    void choose();
    void perform(Action action);
    void mark_in_use();
    void ask_to_erase();
    void ask_to_switch_mode();
    void puff();
    void dress_for_mode();
    void draw_counter(Canvas& canvas) const;
    void draw_row(Canvas& canvas) const;

    Status gase_save_status_ = Status::empty;
    bool fate_mode_ = false;
    int count_value_ = 0;
    int count_dlcstagenumber_ = 0;
    bool count_gamefinal_ = false;
    double buttons_ia_ = 0; // the row's opacity
    FogFade fog_;
};

template <>
inline constexpr int enum_count<gameselect_reaper_parent::Action> = 4;

// What game select ("gase") shares: the kind of the chosen slot, if there is one.
struct SlotChoice {
    Kind gase_reapernum;
};

inline Kind& gase_reapernum() {
    return record<SlotChoice>().gase_reapernum;
}

void register_slots(Registry& registry);

} // namespace ossuvel
