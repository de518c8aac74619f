/*
 * Lets screen effects, fog puffs, falling pieces and the hub's grey bracket run in the engine, and
 * measures them by frames, positions and draw commands. A test creates its instances first and
 * then lets frames pass before it looks at them. Greyness does not show on an instance, so the
 * fixture draws a probe sprite and reads from the draw list which shader was in force when its
 * turn came.
 */
#include "engine/audio.h"
#include "engine/engine.h"
#include "shell/fog.h"
#include "shell/grey_brackets.h"
#include "shell/leftovers.h"
#include "shell/screen_effects.h"
#include "shell/shell_test.h"
#include "state/fate_cards.h"
#include "state/platform_flags.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

class Effects : public ShellTest {
protected:
    // Whether a sprite at this depth comes out grey.
    bool is_grey_at(double depth) {
        // The probe is found in the draw list as the first quad whose first corner lies left of
        // zero, so nothing drawn before it may reach there. The last shader change ahead of it
        // gives the answer; with none, it is not grey.
        const Handle probe = play_once("s_cursor"_sprite, 0, {}, depth);
        wait();
        probe->destroy();
        bool grey = false;
        for (const auto& command : engine().draw_list()) {
            if (const auto* change = std::get_if<ShaderChange>(&command)) {
                grey = change->shader != Shader::none;
            } else if (std::get<Quad>(command).corners[0].x < 0) {
                return grey;
            }
        }
        throw std::logic_error("the probe was not drawn");
    }
};

TEST_F(Effects, EachLastsItsTime) {
    const std::pair<Kind, int> cases[] = {
        {effect_screenblack::id, 10},  {effect_screenwhite::id, 30},  {effect_go_hell::id, 30},
        {effect_screenshake::id, 180}, {effect_screenshake2::id, 30},
    };
    for (const auto& [kind, frames] : cases) EXPECT_EQ(lifetime(*create(kind)), frames) << kind.name();

    auto& slow = create<effect_screenwhite2>();
    slow.spd = 0.5;
    EXPECT_EQ(lifetime(slow), 20);

    create<effect_screenblack>().spd = 0;
    wait(100);
    EXPECT_EQ(first<effect_screenblack>()->alpha, 1);
}

TEST_F(Effects, OverlappingShakesLeaveTheCameraWhereItWas) {
    const Rect at_rest = view().shown();
    create<effect_screenshake2>();
    wait(2);
    EXPECT_NE(view().shown(), at_rest);
    // The long shake lasts 180 frames and the short one 30, so both are over when this returns.
    lifetime(create<effect_screenshake>());
    EXPECT_EQ(view().shown(), at_rest);
}

TEST_F(Effects, AFigureWaitsForItsPuffWhichThePenaltyAndTheCardDelay) {
    const auto frames_to_appear = [&] {
        Instance& figure = *create("main_lava"_kind, {870, 882});
        FogFade fog;
        fog.appear(figure);
        // The figure moves after its puff is asked for, and the puff must follow: x is 900, not
        // 870, and y is 236 below the figure's 882.
        figure.position.x = 900;
        const int frames = until([&] { return fog.fade_in(figure.alpha); }, 100);
        EXPECT_EQ(fog.myfog->position, Vec2(900, 1118));
        return frames;
    };
    const int usual = frames_to_appear();
    EXPECT_EQ(usual, 19 + 9);
    stagebonus().penaltyact[Penalty::slow_fog] = true;
    activate(Card::slow_fog);
    EXPECT_EQ(frames_to_appear(), usual + 23);
}

TEST_F(Effects, APuffMayBeSilent) {
    auto& silent = create<magicfog>();
    silent.start_silently();
    wait();
    EXPECT_EQ(silent.alpha, 1);
    EXPECT_FALSE(audio().is_playing("sound_fog"_sound));
    create<magicfog_stealer>();
    wait();
    EXPECT_TRUE(audio().is_playing("sound_fog"_sound));
}

TEST_F(Effects, APieceFallsBehindTheLavaAndGoes) {
    // The piece has passed behind once its depth is -19, one more than the lava's.
    create("main_lava"_kind)->depth = -20;
    FallingPiece& piece = drop_piece("s_cursor"_sprite, 0, {1000, 1300}, -30);
    until([&] { return piece.depth == -19; }, 100);
    EXPECT_NEAR(piece.position.y, 1380, 20);
    EXPECT_LT(lifetime(piece), 60);
}

TEST_F(Effects, TheHubsBracketMovesWithQuestsAndTalks) {
    struct Horseman : Instance, QuestGiver {
        bool has_open_quest() const override { return true; }
    };
    open_bracket(GreyBracket::hub);
    EXPECT_FALSE(is_grey_at(-250));
    create_as<Horseman>("apoc_war"_kind, {});
    EXPECT_TRUE(is_grey_at(-250));
    EXPECT_FALSE(is_grey_at(-252));
    create("apoc_dialog_parent"_kind);
    EXPECT_TRUE(is_grey_at(-252));
    EXPECT_FALSE(is_grey_at(-902));
    // The quest and the talk still stand, so the flag alone turns the grey off.
    platform_flags().shaderYES = false;
    EXPECT_FALSE(is_grey_at(-250));
}

} // namespace
} // namespace ossuvel
