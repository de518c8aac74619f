#pragma once

// The story clients whom a fate card brings. Their stories last one day and are not saved.

#include <string>
#include <string_view>

#include "shell/leftovers.h"
#include "shell/screen_effects.h"
#include "state/fate_cards.h"
#include "uniques/prelude.h"

namespace ossuvel {

inline constexpr auto visitor = story_client.from(SignTable::uniq_dlc);
inline constexpr auto damned_visitor = visitor.bound_for(Fate::hell);

// What flies about in front of the desk.
inline constexpr double prop_depth = depths::client - 20;

// A visitor's story: its name in the epilogue's key, and what its good ending earns.
struct Visit {
    std::string_view name;
    Achievement achievement;

    void end_well() const;
    void end_badly() const;
    // Whether the epilogue that is owed is this story's good one.
    bool ended_well() const;
    // What the visitor says in the epilogue: the row of the ending owed.
    std::string closing_line(int good_row, int bad_row) const;
};

class Visitor : public StoryClient {
public:
    // Says one of so many rows on arriving.
    Visitor(const ClientTemplate& pattern, int first_row, int rows = 1)
        : StoryClient(pattern), first_row_(first_row), rows_(rows) {}

protected:
    std::string opening_line(const Wardrobe& wardrobe) override;
    bool unjudged() const { return hp == 1 && !stage_state().stage_end; }

    // For the length of a game of the visitor's own, the clock stands and no verdict can be given.
    static void hold_up_stage();
    void release_stage();

private:
    int first_row_;
    int rows_;
};

// The white flash of a blow that lands.
void flash_white();

void register_tenor(Registry& registry);
void register_gunman(Registry& registry);
void register_necromancer(Registry& registry);
void register_wanted_man(Registry& registry);
void register_carpenter(Registry& registry);
void register_swordsmen(Registry& registry);
void register_cake_lady(Registry& registry);
void register_duck_hunter(Registry& registry);
void register_glutton(Registry& registry);
void register_genie(Registry& registry);
void register_mascot(Registry& registry);

} // namespace ossuvel
