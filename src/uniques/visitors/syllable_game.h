#pragma once

#include <optional>
#include <vector>

#include "clients/touch.h"
#include "engine/instance.h"

namespace ossuvel {

class fatecard_220_item1;
class Registry;

// A memory game. Three notes out of a row sing a syllable each, twice over; then the row is shuffled, and the
// player has to pick those three in their order.
class fatecard_220_trigger : public Instance {
public:
    static constexpr Kind id = "fatecard_220_trigger"_kind;

    // Whether the player was right, once the picks have been played back.
    std::optional<bool> result() const;
    // The press, in room coordinates, that a player with a good memory would make now.
    std::optional<PressZone> best_press() const;
    // Where the notes and their pad glyphs stand, as they grow while they sing.
    Rect row() const;

private:
    enum class Phase { arriving, demonstrating, shuffling, choosing, playing_back, pondering, over };
    using Note = Handle<fatecard_220_item1>;

    void on_create() override;
    void on_update() override;
    void on_timer(int timer) override;
    void on_destroy() override;
    void on_draw(Canvas& canvas) override;

    void demonstrate();
    void shuffle();
    void choose();
    void toggle(const Note& note);
    void play_back();
    bool singing() const;
    const Note& carrier_of(int syllable) const;
    bool right_so_far() const;

    Phase phase_ = Phase::arriving;
    std::vector<Note> notes_;
    std::vector<Note> chosen_; // in the order of choosing
    int sung_ = 0;             // sounds begun in this phase
    double rest_ = 0;          // seconds that the present syllable lasts at the least
    double shuffled_ = 0;      // share of the way to the new places
};

void register_syllable_game(Registry& registry);

} // namespace ossuvel
