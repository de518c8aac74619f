/*
 * Plays event cards to their end, or leaves them alone, and checks what that brings the player.
 * bring() opens a stage and lets the game play itself until the event's object appears; from there
 * a test acts by hand or through autoplay. Two more tests put a recorder in place of the audio
 * output and read back what the game asked of it. Limits and waits are counted in frames.
 */
#include "clients/desk.h"
#include "engine/audio.h"
#include "engine/prelude.h"
#include "stage/stage_fixture.h"
#include "state/onstage.h"

namespace ossuvel {
namespace {

constexpr Kind pinata = "fatecard_403_trigger"_kind;
constexpr Kind drifter = "fatecard_604_trigger"_kind;
constexpr Kind raid = "fatecard_702_trigger"_kind;
constexpr Kind wheel = "fatecard_703_item1"_kind;
constexpr Kind zombies = "fatecard_714_trigger"_kind;

// Each test is played once with the mouse and once with the pad.
class CardEvent : public QuietStage, public testing::WithParamInterface<bool> {
protected:
    void bring(Kind event) {
        open(fate_stage);
        if (GetParam()) use_pad();
        next(event);
        autoplay([&] { return exists(event); }, 600);
        // Cleared once the event is there, so the skulls and favour read later do not include
        // earlier ones.
        onstage() = {};
    }

    // The pad has no aim, so the thing passed in matters to the mouse alone.
    void press(const Instance& thing) { GetParam() ? pad(pad_a) : click(thing); }
    static StageEnd ending() { return first<StageEndTrigger>("stageend_trigger"_kind)->type; }
};

TEST_P(CardEvent, EachPaysItsPrizeWithTheClockStopped) {
    const struct {
        Kind event;
        int skulls;
        int favour;
    } prizes[] = {{pinata, 21, 10}, {drifter, 0, 10}, {raid, 15, 0}, {wheel, 0, 10}, {zombies, 30, 10}};
    for (const auto& [event, skulls, favour] : prizes) {
        SCOPED_TRACE(event.name());
        bring(event);
        // Read when the event has begun and compared once a client stands at the desk, so the
        // event as a whole may cost a tenth of a second at most.
        const double clock = stage_state().stagetimer;
        autoplay([] { return client_at_desk() != nullptr; }, 5000);
        EXPECT_EQ(onstage().onstage_b2skulls, skulls);
        EXPECT_EQ(onstage().onstage_fate, favour);
        EXPECT_NEAR(stage_state().stagetimer, clock, 0.1);
        EXPECT_EQ(stage_state().stagetimerK, 1);
    }
}

TEST_P(CardEvent, ThreeLeaveUnrewardedIfTheyAreNotPlayed) {
    for (const Kind event : {pinata, drifter, wheel}) {
        SCOPED_TRACE(event.name());
        bring(event);
        // The wheel gets one press and is then left alone; the other two get none.
        if (event == wheel) press(*first(wheel));
        until(ready_for_verdict, 2000);
        EXPECT_EQ(onstage().onstage_fate, 0);
    }
}

TEST_P(CardEvent, TwoEndTheDayIfTheyAreNotPlayed) {
    for (const auto& [event, end] : {std::pair{raid, StageEnd::arrested}, {zombies, StageEnd::trouble714}}) {
        bring(event);
        until("stageend_trigger", 2000);
        EXPECT_EQ(ending(), end);
        // Plays on to the results, so that the next event opens its stage from a finished day.
        until("fatestageendroom", 600);
    }
}

TEST_P(CardEvent, AHarmlessPlantCostsTimeButNeverTheLastFifteenSeconds) {
    // The press takes 20 seconds but leaves at least 15: 60 becomes 40, and 30 becomes 15 instead
    // of 10. With 10 left, already under the floor, nothing is taken.
    for (const auto& [left, left_after] : {std::pair{60, 40}, {30, 15}, {10, 10}}) {
        bring(raid);
        stage_state().stagetimer = stage_state().stagetimermax - left;
        wait(200);
        press(*first("fatecard_702_item1"_kind));
        // The comparison is exact, so the 200 frames waited before the press must not have moved
        // the clock either.
        EXPECT_DOUBLE_EQ(stage_state().stagetimermax - stage_state().stagetimer, left_after);
        until(ready_for_verdict, 600);
    }
}

TEST_P(CardEvent, AShardCannotBeThrownOnceTheDayIsOver) {
    constexpr Kind shard = "fatecard_604_item3"_kind;
    bring(drifter);
    autoplay([&] { return exists(shard); }, 1000);
    const Instance& junk = *first("fatecard_604_item1"_kind);
    end_stage(StageEnd::nofood);
    wait(31);
    first(shard)->position = junk.position + Vec2{0, 200};
    GetParam() ? pad(pad_x) : click(*first(shard));
    EXPECT_EQ(junk.frame, 0);
}

// Hears what the game asks for, and how loud.
class Recorder : public AudioOutput {
public:
    void play(Sound sound, Playback playback) override { played.emplace_back(sound, playback.gain); }
    void stop(Sound) override {}
    void fade(Sound sound, double level, double seconds) override {
        faded.push_back({sound, level, seconds});
    }

    struct Fade {
        Sound sound;
        double level, seconds;
        bool operator==(const Fade&) const = default;
    };
    std::vector<std::pair<Sound, double>> played;
    std::vector<Fade> faded;
};

TEST_F(QuietStage, EachPotOfTheRaidLandsWithASoftKnock) {
    Recorder heard;
    restart({.audio_output = &heard});
    settings().sound_vol = 0.5;
    open(fate_stage);
    next(raid);
    std::vector<double> knocks;
    autoplay(
        [&] {
            // The whole history is read again at each call, so the list has to be emptied first or
            // knocks would be counted twice.
            knocks.clear();
            for (const auto& [sound, gain] : heard.played)
                if (sound == "sound_purgatory_feet"_sound) knocks.push_back(gain);
            return knocks.size() == 8;
        },
        600);
    // This is the gain that reaches the output with the volume set to 0.5.
    EXPECT_EQ(knocks, std::vector<double>(8, 0.1));
}

TEST_F(QuietStage, EachHitOnThePinataBurstsOutLoudAndDiesAwayOverTwoSeconds) {
    constexpr Sound burst = "sound_fatecard403_pinjata"_sound;
    Recorder heard;
    restart({.audio_output = &heard});
    open(fate_stage);
    next(pinata);
    autoplay([&] { return std::ranges::count(heard.played, burst, &std::pair<Sound, double>::first) == 2; },
             2000);
    std::vector<Recorder::Fade> fades;
    std::ranges::copy_if(heard.faded, std::back_inserter(fades),
                         [&](const auto& fade) { return fade.sound == burst; });
    // A faded level holds for later voices of the same sound. Without the jump back to 1 in 0
    // seconds, the second burst would start at the level the first one had sunk to.
    const Recorder::Fade loud{burst, 1, 0}, away{burst, 0, 2};
    EXPECT_EQ(fades, (std::vector{loud, away, loud, away}));
}

// Names the two runs Mouse and Pad in the test output instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(By, CardEvent, testing::Bool(),
                         [](const auto& run) { return run.param ? "Pad" : "Mouse"; });

} // namespace
} // namespace ossuvel
