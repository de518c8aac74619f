#pragma once

// A spy agent wears the signs of one door and belongs to another; only the note in the corner tells which.
// A stage's agents are made in advance and wait out of sight for their turn.

#include <optional>
#include <vector>

#include "engine/random.h"

namespace ossuvel {

class DeskOccupant;
class hero_parent;

// For each of one to five agents, the count of served clients from which they step in. Never falling.
std::vector<int> draw_agent_turns(int count, Random& random);

// Makes the stage's agents and their note, on the stages that have any. Call it while the stage is being
// set up: paused, with the clock at 0.
void scrAgentCreating(int count);

// The first agent who has not been sent; null if there is none.
hero_parent* next_agent();
// From 0; nothing for anybody who is no waiting agent.
std::optional<int> agent_slot(const DeskOccupant& who);

// Brings the next agent to the desk if their turn has come.
bool bring_due_agent();

// Strikes an agent who has been sent off the note. Does nothing for anybody else.
void release_agent(const DeskOccupant& who);

} // namespace ossuvel
