/*
 * Plays music modes in sequence and compares what is still heard once the fades have run. after()
 * starts a mode, waits 61 steps and returns a map of the playing tracks: a missing key means a
 * stopped track, a zero one that plays on silently. Calls within a test build on each other,
 * because a mode's result can depend on what played before it. The last test turns to Voice and
 * its clip.
 */
#include "shell/music.h"

#include "engine/audio.h"
#include "shell/shell_test.h"
#include "shell/voice.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

class Music : public ShellTest {
protected:
    // What is heard once the fades are over, in shares of the music volume.
    std::map<Track, double> after(MusicMode mode, std::optional<Track> track = {}) {
        scrMusicPlay(mode, track);
        wait(61);
        std::map<Track, double> heard;
        // A level of 0.06 at the volume of 0.2 becomes 0.3; rounding to hundredths lets the maps
        // be compared exactly.
        for (Track each : {Track::hub, Track::catastrophe, Track::stage, Track::menu, Track::hell_stage})
            if (audio().is_playing(music_of(each)))
                heard[each] = std::round(audio().level(music_of(each)) / 0.2 * 100) / 100;
        return heard;
    }
};

using Heard = std::map<Track, double>;

TEST_F(Music, FollowsADayAtTheOffice) {
    using enum Track;
    // The order of the rows matters: prologue gives the hub track 0.1 after the menu, but leaves
    // it at 1 after the hub.
    const std::pair<MusicMode, Heard> day[] = {
        {MusicMode::menu, {{menu, 1}}},
        {MusicMode::prologue, {{hub, 0.1}}},
        {MusicMode::hub, {{hub, 1}}},
        {MusicMode::prologue, {{hub, 1}}},
        {MusicMode::hub_quietly, {{hub, 0.3}}},
        {MusicMode::stage, {{stage, 0.4}}},
        {MusicMode::rush, {{stage, 0}, {catastrophe, 0.8}}},
        {MusicMode::duck, {{stage, 0}, {catastrophe, 0.3}}},
        {MusicMode::rush, {{stage, 0}, {catastrophe, 0.8}}},
        {MusicMode::back_to_stage, {{stage, 0.4}}},
        {MusicMode::stage_ended, {{stage, 0.1}}},
        {MusicMode::home, {{stage, 0.2}}},
        {MusicMode::fate_room, {{hub, 1}}},
    };
    for (const auto& [mode, heard] : day) EXPECT_EQ(after(mode), heard) << number_of(mode);

    // With music off, a new mode changes nothing: the hub track from the last row plays on.
    settings().music = false;
    EXPECT_EQ(after(MusicMode::menu), (Heard{{hub, 1}}));
}

TEST_F(Music, ASilencedTrackComesBackOnlyByName) {
    settings().music_vol = 0;
    // The track starts at volume zero, so raising the volume later does not make it audible until
    // unduck names it.
    after(MusicMode::hub);
    settings().music_vol = 0.2;
    EXPECT_EQ(after(MusicMode::unduck), (Heard{{Track::hub, 0}}));
    EXPECT_EQ(after(MusicMode::unduck, Track::hub), (Heard{{Track::hub, 1}}));
}

TEST_F(Music, ATrackThatIsWantedAgainAtOnceIsNotStopped) {
    after(MusicMode::hub);
    // No wait here: the hub track is asked for again while its fade-out is still under way.
    scrMusicPlay(MusicMode::menu);
    EXPECT_EQ(after(MusicMode::hub), (Heard{{Track::hub, 1}}));
}

TEST_F(Music, TheStagePicksItsPiece) {
    store(saves::chosen_record, 3);
    const std::pair<int, Sound> cases[] = {{13, "music_mainplay"_sound},
                                           {14, "music_theme_medieval"_sound},
                                           {50, "music_mainplay"_sound},
                                           {100, "music_theme_pirate"_sound}};
    for (const auto& [number, piece] : cases) {
        stage_state().current_stage = number;
        after(MusicMode::stage);
        EXPECT_EQ(music_of(Track::stage), piece);
    }
}

TEST_F(Music, AVoiceWaitsForItsClipAndKeepsQuietWithSoundOff) {
    Voice voice{"sound_fog"_sound};
    EXPECT_TRUE(voice.keep_talking());
    EXPECT_FALSE(voice.keep_talking());
    until([&] { return voice.keep_talking(); }, 300);

    // A clip still playing would make keep_talking() false by itself, and the sound setting would
    // prove nothing.
    audio().stop("sound_fog"_sound);
    settings().sound = false;
    EXPECT_FALSE(voice.keep_talking() || audio().is_playing("sound_fog"_sound));
}

} // namespace
} // namespace ossuvel
