#include "state/stage_state.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

// The first day, the first with purgatory, with spy agents and with stealers, and a theme day.
class WorkingDay : public testing::TestWithParam<int> {
protected:
    static void win(TestGame& game) {
        game.autoplay([] { return stage_state().stage_end; });
        EXPECT_EQ(stage_state().rightcount, stage_state().rightcountmax);
    }
};

TEST_P(WorkingDay, IsWonWithTheMouse) {
    TestGame game;
    game.stage(GetParam());
    win(game);
}

TEST_P(WorkingDay, IsWonWithThePad) {
    TestGame game({.seed = 2});
    game.use_pad();
    game.stage(GetParam());
    win(game);
}

INSTANTIATE_TEST_SUITE_P(Stages, WorkingDay, testing::Values(1, 8, 21, 22, 43));

} // namespace
} // namespace ossuvel
