/*
 * Checks the spy agents from the draw of their turns to the note that tells which door each
 * belongs to. scrAgentCreating makes them from the neutral pool and keeps them unseen;
 * bring_due_agent puts one at the desk once onstage_clients has reached its turn. The tests move
 * that count by hand instead of playing through a queue. Cards and stage must be set before the
 * agents are made.
 */
#include "clients/spy_agents.h"

#include "clients/agents_sticker.h"
#include "clients/bubbles.h"
#include "clients/client_test.h"
#include "clients/pools.h"
#include "clients/sign_drawing.h"
#include "engine/catalog.h"
#include "state/frame_clock.h"
#include "state/hero_pools.h"

namespace ossuvel {
namespace {

class SpyAgents : public ClientTest {
protected:
    // The pools are generated first because the agents are drawn from them. The agents are made
    // under a modal pause, and the clock runs again only afterwards.
    void set_up(int stage, int agents) {
        stage_state().current_stage = stage;
        scrGlobalListsGenerator();
        frame_clock().gamepause = Pause::modal;
        scrAgentCreating(agents);
        frame_clock().gamepause = Pause::running;
    }

    // Needs a note in the room, since the result of first() is used unchecked. The words stand in
    // the order of Destination, and none of them ends with another, so at most one door matches.
    static bool note_names(Destination door) {
        constexpr PerDestination<std::string_view> words{"HELL", "HEAVEN", "PURGATORY"};
        return first<agents_sticker>()->door_text().ends_with(words[door]);
    }
};

TEST(AgentTurns, SpreadOverTheStage) {
    using Spans = std::vector<std::pair<int, int>>;
    // The earliest and the latest turn of each agent. With two agents the second may come as early
    // as 5, and as turns are sorted the first is then at 5 too: turns can coincide.
    for (const Spans& expected : {Spans{{5, 14}, {5, 23}}, Spans{{5, 12}, {10, 19}, {20, 27}},
                                  Spans{{5, 12}, {10, 20}, {20, 28}, {30, 38}, {40, 48}}}) {
        Random random;
        // The least starts above and the greatest below any expected turn, so the first draw
        // replaces both.
        Spans found(expected.size(), {100, 0});
        for (int draw = 0; draw < 2000; ++draw) {
            const auto turns = draw_agent_turns(static_cast<int>(expected.size()), random);
            ASSERT_TRUE(std::ranges::is_sorted(turns));
            for (std::size_t agent = 0; agent < turns.size(); ++agent)
                found[agent] = {std::min(found[agent].first, turns[agent]),
                                std::max(found[agent].second, turns[agent])};
        }
        EXPECT_EQ(found, expected);
    }
}

TEST_F(SpyAgents, StayAwayBeforeTheFourthWeekAndOnThemeDays) {
    for (int stage : {20, 28}) set_up(stage, 1);
    EXPECT_FALSE(next_agent() || exists<agents_sticker>());
}

TEST_F(SpyAgents, WaitUnseenAndStepInByTurnsAsTheNoteSays) {
    set_up(final_stage, 5);
    EXPECT_FALSE(desk_occupant() || exists<hero_dialog1>() || exists("stealer_parent"_kind));
    EXPECT_FALSE(bring_due_agent());

    for (int slot = 0; slot < 5; ++slot) {
        // Each slot from 0 to 4 must hold a turn here, or reading it would be undefined.
        onstage().onstage_clients = *stage_state().onstage_turnagent[slot];
        ASSERT_TRUE(bring_due_agent());
        hero_parent& agent = *client_at_desk();
        EXPECT_EQ(agent_slot(agent), slot);
        EXPECT_EQ(agent.position, desk_spot);
        EXPECT_TRUE(note_names(agent.p_where));
        // The signs that would give an agent away at once must not show.
        EXPECT_FALSE(agent.signs.visible(Sign::bodyblood) || agent.signs.visible(Sign::eyes_blink));

        agent.send_to(Destination::purgatory);
        // The note must come to its end soon after the agent has left, and the wait then lets the
        // desk clear for the next turn.
        until("agents_sticker_dead", 20);
        wait(60);
    }
    EXPECT_FALSE(bring_due_agent() || is_drawn(*this, "s_agents_sticker"_sprite));
}

TEST_F(SpyAgents, CardsMakeTheNoteLieAndTheAgentEndTheDay) {
    activate(Card::triple_agents);
    set_up(fate_stage, 2);
    // Two agents have turns of 23 at the latest, so 50 is past both: an agent is due from its turn
    // on, not only at it.
    onstage().onstage_clients = 50;
    ASSERT_TRUE(bring_due_agent());
    EXPECT_FALSE(note_names(client_at_desk()->p_where));

    fate_cards().agent_ends_day.armed = true;
    release_agent(*client_at_desk());
    EXPECT_TRUE(stage_state().main_time_over());
}

TEST_F(SpyAgents, StepInAsANewClientWould) {
    // set_up is not used here, because it would generate the pools anew and lose the list assigned
    // below.
    stage_state().current_stage = fate_stage;
    hero_pools().hero_list[Pool::neutral].assign(2, "hero_n27"_kind); // who never speaks
    scrAgentCreating(1);
    onstage().onstage_clients = 50;
    // One press short, so that the agent's arrival must supply the last one and bring the count
    // back to 0, as a client's would.
    fate_cards().slab.presses = fate_cards().slab.presses_needed - 1;

    ASSERT_TRUE(bring_due_agent());
    EXPECT_EQ(fate_cards().slab.presses, 0);
    EXPECT_FALSE(exists<hero_dialog1>());
}

TEST_F(SpyAgents, TheNoteOpensAtItsTabAndStaysOpenUnderThePointer) {
    set_up(22, 1);
    const agents_sticker& note = *first<agents_sticker>();
    // The order matters: 300 leaves a closed note closed, but once 50 has opened it the same 300
    // keeps it open, until 450 closes it.
    for (const auto& [height, open] : {std::pair{300, false}, {50, true}, {300, true}, {450, false}}) {
        point_at(note.position - Vec2(200, height));
        EXPECT_EQ(note.is_open(), open) << height;
    }
}

// The silhouette, from the top of a hat to the blood on the floor, stays between the sheet's header
// and the plate that names the door.
TEST_F(SpyAgents, TheSilhouetteLeavesTheDoorNameClear) {
    int seen = 0;
    for (int stage : {22, 29, 36, 43, 50}) {
        for (int round = 0; round < 8; ++round) {
            set_up(stage, 5);
            for (const auto& agent : stage_state().target_spyagent) {
                if (!agent.get()) continue;
                // Measured from the silhouette's origin, with y growing downwards; reach() only
                // ever widens the span.
                double top = 0, bottom = 0;
                auto reach = [&](Sprite sprite, Vec2 offset) {
                    const SpriteInfo* info = sprite_info(sprite);
                    // ASSERT leaves only the lambda, so one missing sprite fails the test but does
                    // not stop the measuring.
                    ASSERT_NE(info, nullptr);
                    // A sprite 60 high with its origin at 20 reaches 20 art pixels up and 40 down,
                    // before the offset and times art_scale.
                    top = std::min(top, offset.y - info->origin.y * art_scale);
                    bottom = std::max(bottom, offset.y + (info->size.y - info->origin.y) * art_scale);
                };
                reach(agent->sprite, {});
                for (Sign sign : sign_layers::standing) {
                    if (agent->signs.visible(sign))
                        reach(agent->signs[sign].sprite, sign_offset(sign, agent->sex));
                }
                EXPECT_GE(agents_sheet::silhouette_place.y + top, agents_sheet::header_bottom)
                    << agent->kind().name();
                EXPECT_LE(agents_sheet::silhouette_place.y + bottom, agents_sheet::plate_top)
                    << agent->kind().name();
                ++seen;
            }
        }
    }
    // Up to 200 agents can be met (5 stages, 8 rounds, 5 agents). Without this bound the test
    // would pass even if none had been made.
    EXPECT_GT(seen, 100);
}

} // namespace
} // namespace ossuvel
