/*
 * Runs a real Engine over a small made-up world and checks what happens in a frame, and in which
 * order. Probe instances add a line to a shared Log record when a handler they were told to watch
 * runs. Free functions such as go_to_room and count act on the engine that the fixture has
 * started. frames() moves time on and empties the log, so a comparison covers what has happened
 * since the one before.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/content_faults.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/storage.h"

namespace ossuvel {
namespace {

// Made-up names, kept out of the literals that the content check reads.
const Kind animal = Kind::named("animal");
const Kind cat = Kind::named("cat");
const Kind rock = Kind::named("rock");
const Room yard = Room::named("yard");
const Room shed = Room::named("shed");
const Room attic = Room::named("attic");
const Sprite box = Sprite::named("box");
const Sound bell = Sound::named("bell");

using Log = std::vector<std::string>;

// Logs the handlers that the test has given a reaction, as "<handler> <label>".
class Probe : public Instance {
public:
    explicit Probe(std::string label = "placed") : label_(std::move(label)) {}

    // Naming a handler again replaces its reaction. The probe is returned so that calls chain and
    // a field can be set at the end.
    Probe& on(
        const std::string& handler, std::function<void()> reaction = [] {}) {
        reactions_[handler] = std::move(reaction);
        return *this;
    }

private:
    void run(const std::string& handler) {
        if (!reactions_.contains(handler)) return;
        // Logged before the reaction runs, so "update a" stands ahead of the "destroy a" that the
        // reaction causes.
        record<Log>().push_back(handler + " " + label_);
        reactions_[handler]();
    }

    void on_destroy() override { run("destroy"); }
    void on_room_start() override { run("start"); }
    void on_room_end() override { run("end"); }
    void on_early_update() override { run("early"); }
    void on_timer(int) override { run("timer"); }
    void on_key_press(Key) override { run("key"); }
    void on_pointer_enter() override { run("enter"); }
    void on_pointer_leave() override { run("leave"); }
    void on_press() override { run("press"); }
    void on_update() override { run("update"); }
    void on_path_end() override { run("path"); }
    void on_collisions() override { run("collide"); }
    void on_late_update() override { run("late"); }
    void on_animation_end() override { run("animation"); }
    void on_draw(Canvas&) override { run("draw"); }

    std::string label_;
    std::map<std::string, std::function<void()>> reactions_;
};

class EngineContract : public testing::Test {
protected:
    EngineContract() { engine.start(yard); }

    static Probe& probe(const char* label, Kind kind = cat) { return create_as<Probe>(kind, {}, label); }
    Log frames(int count = 1) {
        while (count-- > 0) engine.run_frame();
        return std::exchange(record<Log>(), {});
    }
    // The change happens within the one frame run here, so the log holds the old room's end and
    // the new room's start.
    Log visit(Room room) {
        go_to_room(room);
        return frames();
    }

    // The engine is built from the registry, the content and the files, so these are declared
    // before it and outlive it.
    const Registry registry = [] {
        Registry all;
        all.add_kind(animal);
        all.add_kind(cat, animal);
        all.add_kind(rock, {}, [] { return std::make_unique<Probe>(); });
        all.add_room(yard, {});
        all.add_room(shed, {{rock, {1, 2}}});
        all.add_room(attic, {});
        return all;
    }();
    const Catalog content = [] {
        Catalog all;
        all.add(SpriteInfo{
            .sprite = box, .size = {10, 10}, .frames = 2, .origin = {2, 0}, .mask = {0, 0, 10, 10}});
        all.add(SoundInfo{.sound = bell, .seconds = 1});
        return all;
    }();
    MemoryStorage files;
    Engine engine{{files, files}, content, registry};
};

TEST_F(EngineContract, StepsRunInOrderAndOldestFirst) {
    Probe& a = probe("a");
    // The handlers are switched on in the reverse of the expected order, so the log cannot owe its
    // order to this loop.
    for (const char* handler : {"draw", "animation", "late", "collide", "update", "key", "timer", "early"})
        a.on(handler);
    probe("b").on("update").on("early");
    a.start_timer(3, 1);
    // At two frames a step the two-frame box passes its end in the first step.
    a.animate(box, 2);
    input().keys.tap(Key::space);

    EXPECT_EQ(frames(), (Log{"early a", "early b", "timer a", "key a", "update a", "update b", "collide a",
                             "late a", "animation a", "draw a"}));
}

TEST_F(EngineContract, DrawingGoesFromTheHighestDepthOldestFirst) {
    probe("front").on("draw").depth = -1;
    probe("old").on("draw");
    probe("hidden").on("draw").visible = false;
    probe("new").on("draw");
    probe("back").on("draw").depth = 5;
    EXPECT_EQ(frames(), (Log{"draw back", "draw old", "draw new", "draw front"}));
}

TEST_F(EngineContract, ANewInstanceJoinsAtTheNextStep) {
    // The probe made in the update step gets no update in that frame, but it does take part in the
    // late step.
    probe("maker").on("update", [] { probe("made").on("update").on("late"); });
    EXPECT_EQ(frames(), (Log{"update maker", "late made"}));
}

TEST_F(EngineContract, ADestroyedInstanceStopsExistingAtOnce) {
    Probe& a = probe("a").on("destroy").on("late");
    const Handle<Probe> b = probe("b").on("update");
    // b is destroyed before its turn, so its update does not show. The second destroy() on a adds
    // no second line, and a's late step is skipped.
    a.on("update", [&] {
        a.destroy();
        a.destroy();
        b->destroy();
        EXPECT_FALSE(b);
        EXPECT_EQ(count(animal), 0);
    });
    EXPECT_EQ(frames(2), (Log{"update a", "destroy a"}));
    EXPECT_THROW(b->destroy(), std::logic_error);
}

TEST_F(EngineContract, QueriesIncludeChildrenAndSkipWhatIsDestroyedMeanwhile) {
    Probe& near = probe("near", animal);
    Probe& far = probe("far", cat);
    probe("other", rock);
    far.position = {100, 0};
    EXPECT_EQ(count(animal), 2);
    EXPECT_EQ(first(cat), &far);
    EXPECT_EQ(nearest(animal, {40, 0}), &near);

    // The loop destroys an instance that is still ahead of it, which must then not be handed out.
    for (Instance& one : each(animal)) {
        EXPECT_EQ(&one, &near);
        far.destroy();
    }
}

TEST_F(EngineContract, LeavingARoomRunsNoDestructionAndKeepsPersistentInstances) {
    const Handle<Probe> gone = probe("gone").on("destroy").on("end");
    probe("kept").on("start").on("end").persistent = true;
    // There is no "destroy gone" line, although the handle is empty afterwards.
    EXPECT_EQ(visit(shed), (Log{"end gone", "end kept", "start kept"}));
    EXPECT_FALSE(gone);
    EXPECT_EQ(first(rock)->position, Vec2(1, 2));
}

TEST_F(EngineContract, SeveralRoomsFreezeUnseenAndResume) {
    const Handle<Probe> sleeper = probe("sleeper").on("start").on("timer");
    sleeper->start_timer(0, 2);
    set_room_persistent(yard, true);
    set_room_persistent(shed, true);
    visit(shed);
    first(rock)->position = {7, 7};
    visit(attic);
    EXPECT_EQ(frames(5), Log{});
    // While their rooms are frozen, instances can be reached neither by handle nor by query, even
    // though they come back later.
    EXPECT_FALSE(sleeper || exists(cat) || exists(rock));

    visit(shed);
    EXPECT_EQ(count(rock), 1);
    EXPECT_EQ(first(rock)->position, Vec2(7, 7));
    EXPECT_EQ(visit(yard), Log{"start sleeper"});
    // The timer was set for two steps and fires on the first frame after the return, so the five
    // frames in the attic took nothing from it.
    EXPECT_EQ(frames(), Log{"timer sleeper"});

    set_room_persistent(shed, false);
    visit(shed);
    EXPECT_EQ(first(rock)->position, Vec2(1, 2));
}

TEST_F(EngineContract, ARoomRequestYieldsToARealChange) {
    int honoured = 0;
    // The change wins and the request is dropped, not kept: the second frame still finds the shed
    // and the callback has not run.
    go_to_room(shed);
    request_room(attic, [&] { ++honoured; });
    frames(2);
    EXPECT_EQ(current_room(), shed);
    EXPECT_EQ(honoured, 0);

    request_room(attic, [&] { ++honoured; });
    frames();
    EXPECT_EQ(current_room(), attic);
    EXPECT_EQ(honoured, 1);
}

TEST_F(EngineContract, APressReachesEveryMaskUnderItUntilTaken) {
    probe("missed").on("press").sprite = box;
    for (Probe* one :
         {&probe("a").on("press").on("enter").on("leave"),
          &probe("taker").on("press", [] { take_pointer_press(); }), &probe("late").on("press")}) {
        one->sprite = box;
        // With origin 2 and scale -4 the box spans x from 8 down to -32, so -30 is on it and -40
        // is off. The unscaled probe covers just -2 to 8.
        one->scale = {-4, 4};
    }
    input().pointer = {-30, 20};
    input().mouse.tap(MouseButton::left);
    EXPECT_EQ(frames(2), (Log{"enter a", "press a", "press taker"}));
    input().pointer = {-40, 20};
    EXPECT_EQ(frames(), Log{"leave a"});
}

TEST_F(EngineContract, NoPressSurvivesARoomChange) {
    probe("kept").on("start", [] { EXPECT_FALSE(pointer_pressed()); }).persistent = true;
    input().mouse.press(MouseButton::left);
    EXPECT_EQ(visit(shed), Log{"start kept"});
}

TEST_F(EngineContract, FramesWrapBothWaysAndWhenSteppedByHand) {
    Probe& a = probe("a").on("animation");
    // At 0.1 a step the two frames last 20 steps.
    a.animate(box, 0.1);
    EXPECT_EQ(frames(19), Log{});
    EXPECT_EQ(frames(), Log{"animation a"});

    // Going back from 0 by 0.5 wraps to 1.5.
    a.animate(box, -0.5);
    EXPECT_EQ(frames(), Log{"animation a"});
    EXPECT_DOUBLE_EQ(a.frame, 1.5);

    a.frame_speed = 0;
    // The last frame is 1, so a 2 set by hand wraps even without speed, and does so once.
    a.frame = 2;
    EXPECT_EQ(frames(2), Log{"animation a"});
}

TEST_F(EngineContract, APathEndsOnItsLastPoint) {
    const Path corner({{0, 0}, {30, 0}, {30, 20}}, {.smooth = false});
    Probe& a = probe("a").on("path");
    // The path is 50 long. Four steps of 10 cover 30 along and 10 down, and the fifth reaches the
    // end.
    a.follow(corner, 10);
    EXPECT_EQ(frames(4), Log{});
    EXPECT_NEAR(a.position.y, 10, 1e-6);
    EXPECT_EQ(frames(3), Log{"path a"});
    EXPECT_EQ(a.position, Vec2(30, 20));
}

TEST_F(EngineContract, SoundsKnowTheirLengthWithoutADevice) {
    audio().play(bell, {.pitch = 2});
    audio().fade(bell, 0, 1);
    // One second at double pitch lasts 30 frames, and by then the one-second fade is half done.
    frames(29);
    EXPECT_TRUE(audio().is_playing(bell));
    frames();
    EXPECT_FALSE(audio().is_playing(bell));
    EXPECT_NEAR(audio().level(bell), 0.5, 1e-9);
}

TEST_F(EngineContract, MissingContentIsReportedByName) {
    Canvas canvas;
    // Looping brings frame 3 back into the two-frame sprite, so it is no fault.
    canvas.sprite(box, {}, {.frame = 3, .loop = true});
    canvas.sprite(box, {}, {.frame = 2});
    canvas.sprite(Sprite::named("ghost"), {});
    EXPECT_EQ(content_faults(), (std::set<std::string>{"no sprite ghost", "sprite box has no frame 2"}));
}

TEST(Ramp, TenStepsOfATenthArriveOnTheTenth) {
    for (const double limit : {1.0, -1.0}) {
        // Ten times 0.1 adds up to slightly less than 1 in doubles, so ramp() has to allow for
        // rounding to arrive on the tenth step.
        double value = 0;
        for (int step = 1; step <= 10; ++step) EXPECT_EQ(ramp(value, limit, 0.1), step == 10);
    }
}

// The literal below is only ever evaluated by the compiler.
TEST(Names, LiteralsInConstantTablesAreListedForTheContentCheck) {
    static constexpr std::array table{"playroom"_room};
    EXPECT_EQ(table[0], Room::named("playroom"));
    EXPECT_EQ(std::ranges::count(names_in_code(NameSpace::room), std::string_view("playroom")), 1);
}

} // namespace
} // namespace ossuvel
