/*
 * Feeds made-up events, virtual pads, invented clock times and a file-backed audio driver to the
 * platform layer. In the `Events` fixture one call of `read` is one frame, and its tests look at
 * the `Input` that the frame leaves behind. The pacer and window tests are plain arithmetic on
 * numbers passed in. The sound test runs the card itself and waits for its output to arrive in a
 * file.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/disk_storage.h"
#include "platform/event_reader.h"
#include "platform/folders.h"
#include "platform/frame_pacer.h"
#include "platform/game_window.h"
#include "platform/sound_card.h"
#include "platform/text_paths.h"
#include "support/eventually.h"
#include "support/temporary_folder.h"

namespace ossuvel {
namespace {

class Events : public testing::Test {
protected:
    // Lets pad events through while no window of this process has the keyboard focus.
    Events() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    // Closes the previous frame before the new events are read. Called without events, it stands
    // for a frame in which nothing new happens.
    void read(std::initializer_list<SDL_Event> events = {}) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        input.end_frame();
        reader.read(input, View(), {640, 480});
    }
    static SDL_Event key(Uint32 type, SDL_Scancode position, SDL_Keycode symbol) {
        return {.key = {.type = type, .keysym = {position, symbol}}};
    }

    EventReader reader;
    Input input;
};

TEST_F(Events, ATapWithinOneFrameCountsByItsLatinLetterOrElseItsPosition) {
    constexpr SDL_Keycode cyrillic_ve = 0x432;
    // The key at position Q that types "a", as on a French keyboard, counts as A. The Cyrillic
    // letter is not a Latin one, so its key counts by position, as D.
    read({key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_a), key(SDL_KEYUP, SDL_SCANCODE_Q, SDLK_a),
          key(SDL_KEYDOWN, SDL_SCANCODE_D, cyrillic_ve)});
    EXPECT_TRUE(input.keys.pressed(key_of('A')));
    EXPECT_FALSE(input.keys.pressed(key_of('Q')));
    EXPECT_TRUE(input.keys.pressed(key_of('D')));
    read();
    EXPECT_FALSE(input.keys.held(key_of('A')));
    EXPECT_TRUE(input.keys.held(key_of('D')));
}

TEST_F(Events, AClickOrASecondFingerCountsWhereItFell) {
    read({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 320, .y = 120}},
          {.motion = {.type = SDL_MOUSEMOTION, .x = 0, .y = 0}},
          {.tfinger = {.type = SDL_FINGERDOWN}},
          {.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5, .y = 0.5}}});
    // Each of the 640 by 480 pixels is two units wide, starting from (360, 520): 360 + 2 * 320 =
    // 1000 and 520 + 2 * 120 = 760. The motion to (0, 0) that followed the click shows only in the
    // next frame.
    EXPECT_EQ(input.pointer, Vec2(1000, 760));
    EXPECT_EQ(input.second_finger, Vec2(1000, 1000));
    read();
    EXPECT_EQ(input.pointer, Vec2(360, 520));
}

TEST_F(Events, PadsFindTheirSlotsAndLeaveNothingHeldWhenUnplugged) {
    read();
    if (input.standard_pad.connected || input.generic_pad.connected)
        GTEST_SKIP() << "a real pad is plugged in";
    const int standard = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    const int generic = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);
    read();
    ASSERT_TRUE(input.standard_pad.connected && input.generic_pad.connected);

    const auto device = [](int index) {
        // SDL finds a joystick by its instance only while it is open, so this relies on the reader
        // having opened both pads in the `read` above.
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    };
    SDL_JoystickSetVirtualButton(device(standard), SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(device(generic), 0, SDL_HAT_LEFT);
    read();
    EXPECT_TRUE(input.standard_pad.buttons.pressed(PadButton::face3));
    EXPECT_FALSE(input.generic_pad.buttons.pressed(PadButton::face3));
    EXPECT_TRUE(input.generic_pad.buttons.pressed(PadButton::left));

    // Device indices can shift when a device goes. The pad attached last is detached first, so
    // that `standard` still names the other one.
    SDL_JoystickDetachVirtual(generic);
    read();
    EXPECT_FALSE(input.generic_pad.connected || input.generic_pad.buttons.held(PadButton::left));
    EXPECT_TRUE(input.standard_pad.connected);
    SDL_JoystickDetachVirtual(standard);
}

TEST(FramePacer, KeepsSixtyASecondOnAnyDisplayAndTrueTimeOnASlowMachine) {
    struct Case {
        double refresh_rate, work, frames;
    };
    for (const auto [refresh_rate, work, expected_frames] :
         {Case{60, 0.003, 600}, {75, 0.003, 600}, {144, 0.003, 600}, {1e6, 0.003, 600}, {1e6, 0.05, 200}}) {
        FramePacer pacer(0);
        double now = 0, counted = 0, frames = 0;
        for (; now < 10; ++frames) {
            // A frame is shown at the first refresh after its work is done, hence the rounding up.
            // At 1e6 Hz that hardly delays anything, and the pacer's own wait has to hold the
            // rate.
            now = std::ceil((now + work) * refresh_rate) / refresh_rate;
            const FramePacer::Pace pace = pacer.after_frame(now);
            now += pace.wait;
            counted += pace.frame_seconds;
        }
        EXPECT_NEAR(frames, expected_frames, 1) << refresh_rate;
        // With 0.05 s of work only 200 frames fit into ten seconds, but the time they count must
        // still add up to ten.
        EXPECT_NEAR(counted, now, 0.02) << refresh_rate;
    }
}

TEST(FramePacer, AStallCountsAsNoTimeAndIsNotCaughtUp) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.after_frame(0.3).frame_seconds, 0);
    // Asked again at the same instant, the pacer wants one whole frame of waiting: the schedule
    // starts afresh at 0.3.
    EXPECT_NEAR(pacer.after_frame(0.3).wait, seconds_per_frame, 1e-9);
}

TEST(GameWindow, AWindowOfAnotherShapeGetsBandsRatherThanAStretchedPicture) {
    EXPECT_EQ(undistorted(View(), {640, 480}).port, Rect(0, 0, 1, 1));
    // Twice as wide as the picture needs, the window gives it the middle half, from 0.25 to 0.75.
    EXPECT_EQ(undistorted(View(), {1280, 480}).port, Rect(0.25, 0, 0.75, 1));
}

// Played before the card is opened, as the game does while its first frame is shown.
TEST(SoundCard, ATrackReachesTheDevice) {
    const TemporaryFolder folder;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    SDL_setenv("SDL_DISKAUDIOFILE", text_of_path(folder.path() / "heard").c_str(), 1);
    const DiskStorage data(find_data_folder());
    const Catalog catalog(data);
    // Optional, so that the card can be closed before the test ends.
    std::optional<SoundCard> card(std::in_place, data.folder(), catalog);
    card->play(std::ranges::find(catalog.sounds(), true, &SoundInfo::is_music)->sound, {});
    ASSERT_TRUE(card->open());

    // Windows lets nobody read the file while the device writes it, so the card is closed first.
    const std::filesystem::path heard = folder.path() / "heard";
    constexpr std::uintmax_t a_second = Mixer::samples_per_second * sizeof(StereoSample);
    EXPECT_TRUE(eventually([&] {
        std::error_code error;
        // On failure `file_size` returns the largest possible number, which would pass the
        // comparison, so the error has to be checked too.
        return std::filesystem::file_size(heard, error) > a_second && !error;
    }));
    card.reset();
    // Silence is all zero bytes, so one other byte shows that the track was heard.
    EXPECT_NE(DiskStorage(folder.path()).read("heard").value_or("").find_first_not_of('\0'),
              std::string::npos);
}

} // namespace
} // namespace ossuvel
