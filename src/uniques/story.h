#pragma once

// What the stories have in common. See docs/stories.md.

#include <optional>
#include <string>

#include "clients/hero_parent.h"

namespace ossuvel {

// A story is saved under the number of the client who closes it.
namespace story {
inline constexpr int demon_hunter = 1;
inline constexpr int briber = 2;
inline constexpr int horse_rear = 3;
inline constexpr int horse_front = 4;
inline constexpr int hell_critic = 5;
inline constexpr int purgatory_critic = 6;
inline constexpr int heaven_critic = 7;
inline constexpr int herder = 8;
inline constexpr int yak_slayer = 9;
inline constexpr int leg_owner = 11;
inline constexpr int time_traveller = 12;
inline constexpr int auditor = 13;
inline constexpr int agitator = 14;
inline constexpr int cat_lady = 15;
inline constexpr int card_sharp = 16;
inline constexpr int convict = 17;
inline constexpr int trapper = 18;
inline constexpr int stuntman = 19;
} // namespace story

// The briber gives up after this many refusals.
inline constexpr int bribes_offered = 5;

// Takes any door, and is neither caged nor stolen.
inline constexpr auto story_client = family::neutral.from(SignTable::uniq).never_refusing().left_in_peace();
inline constexpr auto story_killer = family::killer.from(SignTable::uniq).left_in_peace();

// A client with a story. If only the verdict matters, the story is a function:
// {"hero_uniq13", story_client, behaving_as<StoryClient, auditor_sent>}.
class StoryClient : public hero_parent {
public:
    using Outcome = void (*)(Destination sent_to);

    explicit StoryClient(const ClientTemplate& pattern, Outcome outcome = nullptr)
        : hero_parent(pattern), outcome_(outcome) {}

    // The press that would move the story on just now, if there is one.
    virtual std::optional<PressZone> trick() const { return std::nullopt; }
    // There is nothing to press yet, but the story would be cut short by a verdict now.
    virtual bool asks_for_patience() const { return false; }
    // The stage stands still until the tricks have been played.
    virtual bool holds_stage() const { return false; }

protected:
    // Runs when the client has gone through a door, and never for one who was left at the desk.
    virtual void conclude(Destination sent_to);

    // The player makes the press of trick() in this frame. The pad's press is used up.
    bool trick_played();
    // True once: when the player has first laid a finger on the client. Ask it in the late update.
    bool notices_touch();
    bool touched() const { return touched_; }
    // Replaces the client's words with a row of the speech table that goes with its sign table.
    void say_row(int row);
    // The update of a client who cannot be inspected.
    void come_and_go();
    // A pointer press on the body is felt even while the pad is in use.
    void feel_pointer_on_body();
    // For a client whose hands are the story's: of the signs a hand can hold, only `held` is drawn.
    bool draws_holding(Sign sign, std::optional<Sign> held) const {
        return slot_of(sign) == Slot::hand ? sign == held : hero_parent::draws(sign);
    }

private:
    void on_destroy() override;

    Outcome outcome_;
    bool touched_ = false;
};

// Has the after-play room show a scene: "uniq9" or "uniq9.fail" for hero_uniq9_after. The last one wins.
void owe_epilogue(std::string key);
// The next member of a story comes a few clients later.
void queue_sequel(Kind next);
void change_every_reputation(int amount);

// For visitors who keep their heads to themselves: what is stuck in one is pulled at without a sound, and
// neither it nor a crown or a mask counts for a quest.
PullFuss quiet_head(Sign sign);

} // namespace ossuvel
