#pragma once

namespace ossuvel {

class Registry;

// A bracket is a pair of objects. Whatever is drawn between their depths (see depth.h) comes out grey.
enum class GreyBracket {
    briefing,    // o_shader_bw: while it is open
    hub,         // o_shader_bw2: while a horseman has a quest or talks
    quota_cards, // o_shader_bw3: while it is open
    fate_talk,   // o_shader_bw4: while Fate talks
};

void open_bracket(GreyBracket bracket);
void close_bracket(GreyBracket bracket);
bool is_open(GreyBracket bracket);

// What the hub's bracket asks of the four horsemen.
class QuestGiver {
public:
    virtual ~QuestGiver() = default;
    virtual bool has_open_quest() const = 0;
};

void register_grey_brackets(Registry& registry);

} // namespace ossuvel
