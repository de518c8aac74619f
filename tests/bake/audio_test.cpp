/*
 * Tests the sound synthesiser from patch and song text up to the baked files. Effects and songs
 * are written as short sources, rendered or read in memory, and checked by measuring pitch, length
 * and loudness or by comparing notes. Faults are checked through the text of the exception. The
 * BakeAudio fixture then lays out a small asset tree in a temporary folder, bakes it, and reads
 * the results back through the decoders and the index files.
 */
#include <gtest/gtest.h>

#include "bake/audio/bake_audio.h"
#include "bake/audio/decoding.h"
#include "bake/audio/loudness.h"
#include "bake/audio/patch_reader.h"
#include "bake/audio/player.h"
#include "bake/audio/song.h"
#include "bake/support/files.h"
#include "support/temporary_folder.h"

namespace ossuvel::synth {
namespace {

namespace fs = std::filesystem;
using Keys = std::vector<std::vector<int>>;

/// The sound that `source` calls "it".
Signal effect(const std::string& source) {
    return render_effect(*read_patches({"a.sfx", source}).at("it"), 1);
}

// The file name passed here is the one that the expected fault texts begin with. Songs in these
// tests can use a single instrument, "tone", whose release of 0.3 s gives its notes a tail.
Song song(const std::string& source) {
    return read_song({"a.song", source},
                     read_patches({"instruments.sfx", "tone: sine env=hold release=0.3"}));
}

Keys keys_of(const Part& part) {
    Keys keys;
    for (const Note& note : part.notes) keys.push_back(note.keys);
    return keys;
}

// Turns a thrown runtime_error into its text, so that a fault can be compared as a string. An
// action that throws nothing gives "no error", which matches none of the expected texts and so
// fails the comparison.
std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

/// The frequency, within a third of `guess`, at which the tenth of a second from `start` best repeats itself.
double pitch_near(const Signal& signal, double start, double guess) {
    // Multiplies the stretch by a copy of itself shifted by `lag` samples; the sum peaks when the
    // shift is one period. The checked at() demands that the signal goes on for 1.33 / guess
    // seconds beyond the stretch.
    const auto likeness = [&](std::size_t lag) {
        double sum = 0;
        for (std::size_t i = to_samples(start); i < to_samples(start + 0.1); ++i)
            sum += signal[i] * signal.at(i + lag);
        return sum;
    };
    // Lags run from 0.75 to 1.33 periods of the guess, so for 440 hertz from about 1.7 to 3.0 ms.
    // Two whole periods would match just as well, and the limit keeps the search from settling an
    // octave too low.
    std::size_t best = to_samples(0.75 / guess);
    for (std::size_t lag = best; lag < to_samples(1.33 / guess); ++lag) {
        if (likeness(lag) > likeness(best)) best = lag;
    }
    // A period is seldom a whole number of samples, so a parabola through the best lag and its
    // neighbours finds the top between them. With likenesses 8, 10 and 9 the correction is (8 - 9)
    // / (2 * (17 - 20)) = +1/6 of a sample, towards the higher neighbour.
    const double before = likeness(best - 1), after = likeness(best + 1);
    return sample_rate /
           (static_cast<double>(best) + (before - after) / (2 * (before + after - 2 * likeness(best))));
}

TEST(SoundEffects, SoundAtThePitchTheyAreGiven) {
    // `at` is chosen so that the tenth of a second measured lies inside the sound wanted. The
    // glide from 800 to 200 is over at 0.2 s and is measured at 0.3. With every=0.3 the third note
    // begins at 0.6, so 0.65 hears G4, or 220 raised by two steps of 6 semitones, which is 440. In
    // the last case the glide ends at 250 and the layer's x2 makes it 500.
    const struct {
        const char* source;
        double at;
        double hertz;
    } cases[] = {
        {"it: sine A4 1s", 0.1, 440},
        {"it: saw 300 1s", 0.1, 300},
        {"it: square F#3 1s width=0.2", 0.1, 185},
        {"it: pluck C6 1s", 0.1, 1046.5},
        {"it: voice 150 1s say=a", 0.1, 150},
        {"it: sine 800>200@0.2 1s", 0.3, 200},
        {"it: sine 0.3s notes=C4,.,G4 every=0.3", 0.65, 392},
        {"it: sine 220 0.3s repeat=3 every=0.3 step=6", 0.65, 440},
        {"ding 300 1s: sine x2\nit: ding", 0.1, 600},
        {"ding 300 1s: sine x2\nit: ding 500>250@0.1", 0.2, 500},
    };
    for (const auto& [source, at, hertz] : cases) {
        EXPECT_NEAR(pitch_near(effect(source), at, hertz), hertz, hertz * 0.003) << source;
    }
}

TEST(SoundEffects, LastAsLongAsTheirLayers) {
    // The end of the last layer to finish decides. The noise starts at 0.5 and lasts 0.1, giving
    // 0.6. In the taps, percentages are taken of the 0.5 s asked for: the fourth tap starts at 3 *
    // 0.15 = 0.45 and lasts 0.05, giving 0.5.
    const std::pair<const char*, double> cases[] = {
        {"it: saw 0.2s env=hold release=0.1", 0.3},
        {"it: saw 0.2s env=hold\n  noise 0.1s env=hold at=0.5 # a comment", 0.6},
        {"taps 1s: saw 10% env=hold repeat=4 every=30%\nit: taps 0.5s", 0.5},
    };
    for (const auto& [source, seconds] : cases) {
        EXPECT_NEAR(to_seconds(effect(source).size()), seconds, 0.003) << source;
    }
}

TEST(SoundEffects, ComeOutEquallyLoudAndWithoutClicks) {
    const auto decibels = [](const Signal& signal) { return 20 * std::log10(loudest_stretch(signal, 0.15)); };
    // A plain sine is the yardstick. The sources below carry gains from 0.01 to 50 and must still
    // come out within 0.1 decibel of it, so gain inside a layer does not set the final loudness;
    // the level option does.
    const double usual = decibels(effect("it: sine"));
    for (const char* source : {"it: square 90 env=hold gain=50", "it: noise bp=3000 q=30 gain=0.01",
                               "it: fm drive=20 echo=0.05,0.8 room=0.5 reverse"}) {
        const Signal signal = effect(source);
        EXPECT_NEAR(decibels(signal), usual, 0.1) << source;
        EXPECT_EQ(signal.front(), 0) << source;
        EXPECT_EQ(signal.back(), 0) << source;
    }
    EXPECT_NEAR(decibels(effect("it level=-6: sine")), usual - 6, 0.1);
    // A burst of 3 ms fills a fiftieth of the 0.15 s stretch used for loudness, so raising it to
    // the level asked for would need very high samples. The peak must stay below full scale all
    // the same.
    EXPECT_LT(peak(effect("it level=12: noise 0.003s")), 1);
}

TEST(SoundEffects, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# loud\nit: kazoo", "a.sfx:2: unknown source 'kazoo'"},
        {"it: sine\n  it", "a.sfx:2: unknown source 'it'"},
        {"it: sine wobble=3", "a.sfx:1: unknown option 'wobble'"},
        {"it: sine 440 2", "a.sfx:1: '2' is a second pitch; a length ends in 's'"},
        {"it: sine 440>0", "a.sfx:1: '0' should be a number from 1 to 20000"},
        {"it: sine echo=0.1,1", "a.sfx:1: '1' should be a number from 0 to 0.9"},
        {"it: sine\n\nit: saw", "a.sfx:3: 'it' is defined twice"},
        {"  sine", "a.sfx:1: this layer belongs to no sound"},
    };
    for (const auto& [source, error] : cases) EXPECT_EQ(error_of([&] { effect(source); }), error);
}

TEST(Songs, PartsFollowTheChords) {
    // The keys row in section A has one bar against two bars of chords and is repeated to fill
    // them. Section B takes over A's rows, replaces the chords and the bass, and drops the other
    // two parts; "B+2" plays it two semitones higher.
    const Song played = song(R"(
        song steps=4
        part bass tone low=E2
        part keys tone low=G3
        part second tone harmony
        section A
          chords Am | G7/B C
          bass   1 3 5, > | 1 7 8 .
          keys   x - - -
          second E5 . . . | B4 . G5 .
        section B like A
          chords Dm
          bass   1 . . .
          without keys second
        play A B+2)");
    // With low=E2, which is key 40, degree 1 of Am is A2 = 45 and 3 is 48. The comma drops E3 = 52
    // by an octave to 40, and ">" leads into the next bass note, 47, from a semitone below. The 8
    // already falls on the C chord: 48 + 12 = 60. Dm raised by two is Em, whose root is 40.
    EXPECT_EQ(keys_of(played.parts[0]), (Keys{{45}, {48}, {40}, {46}, {47}, {53}, {60}, {40}}));
    EXPECT_EQ(keys_of(played.parts[1]), (Keys{{57, 60, 64}, {55, 59, 62, 65}}));
    // Harmony moves the written note to the next chord tone beneath it: E5 = 76 over Am becomes
    // 72, B4 = 71 over G7 becomes 67, and G5 = 79 over C becomes 76.
    EXPECT_EQ(keys_of(played.parts[2]), (Keys{{72}, {67}, {76}}));
}

TEST(Songs, NotesSwingAndAreHeldOverTheBarLine) {
    const Song played = song(R"(
        song tempo=60 beats=2 steps=4 swing=0.7
        part tune tone gate=1
        section A
          chords C | C
          tune   C4 D4 . E4
          tune   - - . .
        play A A)");
    EXPECT_DOUBLE_EQ(played.length, 8);
    // Swing splits each pair of half-second steps into 0.7 and 0.3, so a bar's steps start at 0,
    // 0.7, 1 and 1.7. E4 starts at 1.7 and sounds for 0.3 to the bar line, then for the two held
    // steps, 1.0 more, giving 1.3. The fourth note opens the second pass of A, 4 s in.
    const std::pair<double, double> expected[] = {{0, 0.7}, {0.7, 0.3}, {1.7, 1.3}, {4, 0.7}};
    for (auto note = played.parts[0].notes.begin(); const auto& [start, length] : expected) {
        EXPECT_NEAR(note->start, start, 1e-9);
        EXPECT_NEAR(note++->length, length, 1e-9);
    }
}

TEST(Songs, FaultsNameTheirLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"tune C4 - - - | C4 - -", "a.song:4: bar 2 has 3 steps instead of 4"},
        {"tune C - - -", "a.song:4: a note needs its octave, as in C4"},
        {"tune 1 - - -", "a.song:4: a part that plays from the chords needs low="},
        {"tuba C4 - - -", "a.song:4: unknown part 'tuba'"},
        {"chords Cmoll", "a.song:4: unknown chord 'Cmoll'"},
        {"tune x... | x...\nchords C | C | C\nplay A",
         "a.song:6: in section A, 2 bars of tune do not fit 3 bars of chords"},
        {"tune x...", "a.song:4: nothing is played"},
    };
    for (const auto& [rows, error] : cases) {
        EXPECT_EQ(error_of([&] { song("song steps=4\npart tune tone\nsection A\n" + rows); }), error);
    }
}

TEST(Songs, TheLastNoteRingsOnIntoTheStart) {
    const Stereo loop =
        render_song(song("part tune tone room=0 gate=1\nsection A\nchords C\ntune .......A3\nplay A"));
    const Signal& left = loop[0];
    ASSERT_EQ(left.size(), to_samples(2));
    // The tune rests until its last step, so what sounds in the first 500 samples can be nothing
    // but the tail of that note, carried round from the end.
    EXPECT_GT(peak(std::span(left).first(500)), 0.1);
    // Continues the line through the last two samples by one more: 0.10 and 0.12 would lead to
    // 0.14. The first sample must lie there, or the loop would jump where it comes round.
    EXPECT_NEAR(left.front(), 2 * left.back() - left[left.size() - 2], 0.002);
}

// Bakes a small set of assets in a folder of its own. The constructor writes the sources but does
// not bake, so a test can change them first.
class BakeAudio : public testing::Test {
protected:
    BakeAudio() {
        write("sounds/presets.sfx", "ding 600 0.25s: sine env=hold");
        write("sounds/desk/bell.sfx", "sound_ding: ding");
        write("sounds/hiss.sfx", "sound_hiss: noise 0.5s env=hold");
        write("music/instruments.sfx", "tone: saw");
        // One bar of four beats at tempo 480 lasts 4 * 60 / 480 = 0.5 s, the length expected in
        // the music index.
        write("music/music_tune.song",
              "song tempo=480\npart a tone\nsection A\nchords C\na C4.E4.G4...\nplay A");
    }

    void write(const std::string& file, std::string_view text) {
        bake::write_file(root_ / "assets" / file, text);
    }
    void bake() { bake_audio(root_ / "assets", out_); }

    double seconds_of(const std::string& name) const {
        return to_seconds(decode_wav(out_ / "sounds" / (name + ".wav")).size());
    }
    // The length is measured from the baked file, since an effect's length is not exact to the
    // four decimals that the index shows.
    std::string index_line(const std::string& name) const {
        return fmt::format("{} {:.4f}\n", name, seconds_of(name));
    }

    // Members are initialised in this order, and the two paths are built from the folder above
    // them, so the order must stay.
    const TemporaryFolder folder_;
    const fs::path root_ = folder_.path();
    const fs::path out_ = root_ / "out";
};

TEST_F(BakeAudio, WritesTheSameFilesEveryTimeAndIndexesThem) {
    bake();
    // The whole file is compared, so this also shows that the preset "ding" gets no entry of its
    // own and that the entries come in order of name.
    EXPECT_EQ(bake::read_file(out_ / "sounds/index.txt"),
              index_line("sound_ding") + index_line("sound_hiss"));
    EXPECT_EQ(bake::read_file(out_ / "music/index.txt"), "music_tune 0.5000\n");
    EXPECT_NEAR(pitch_near(decode_wav(out_ / "sounds/sound_ding.wav"), 0.05, 600), 600, 2);
    EXPECT_EQ(decode_ogg(out_ / "music/music_tune.ogg")[1].size(), to_samples(0.5));

    bake_audio(root_ / "assets", root_ / "again");
    for (const char* file : {"sounds/sound_hiss.wav", "music/music_tune.ogg"}) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files; the file's
        // name is enough.
        EXPECT_TRUE(bake::read_file(out_ / file) == bake::read_file(root_ / "again" / file)) << file;
    }
}

TEST_F(BakeAudio, RedoesOnlyWhatHasChanged) {
    bake();
    // The marker is not a valid track, so it survives only if the second bake leaves the tune
    // alone.
    bake::write_file(out_ / "music/music_tune.ogg", "untouched");
    // The preset sits in another file than sound_ding, which uses it. The bake must follow that
    // use to notice that the effect has changed.
    write("sounds/presets.sfx", "ding 600 0.75s: sine env=hold");
    fs::remove(root_ / "assets/sounds/hiss.sfx");
    bake();
    EXPECT_EQ(bake::read_file(out_ / "music/music_tune.ogg"), "untouched");
    EXPECT_NEAR(seconds_of("sound_ding"), 0.75, 0.003);
    EXPECT_EQ(bake::read_file(out_ / "sounds/index.txt"), index_line("sound_ding"));
    EXPECT_FALSE(exists(out_ / "sounds/sound_hiss.wav"));
}

TEST_F(BakeAudio, RefusesSilenceAndANameUsedTwice) {
    write("sounds/more.sfx", "\nsound_nothing: sine gain=0");
    // The message starts with the path of the temporary folder, which differs between runs, so its
    // end alone is compared.
    EXPECT_TRUE(error_of([&] { bake(); }).ends_with("more.sfx:2: 'sound_nothing' is silent"));
    write("sounds/more.sfx", "sound_hiss: sine");
    EXPECT_NE(error_of([&] { bake(); }).find("more.sfx:1: 'sound_hiss' is already defined at"),
              std::string::npos);
}

} // namespace
} // namespace ossuvel::synth
