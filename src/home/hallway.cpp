// The fifth room, with the door to Fate.

#include "engine/registry.h"
#include "home/decor.h"
#include "home/home_room.h"
#include "home/hop.h"
#include "home/notes.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"

namespace ossuvel {
namespace {

// A click and the pad's A both end in use, and neither does anything during a pause.
class reaper_room5_door : public Instance {
public:
    static constexpr Kind id = "reaper_room5_door"_kind;

private:
    void on_create() override { sprite = "s_reaper_room5_door"_sprite; }

    void on_press() override {
        if (!frame_clock().paused()) use();
    }

    void on_update() override {
        frame = under_pointer();
        // The pause is tested first, so that take is not even called during one.
        if (!frame_clock().paused() && take(Pad::a)) use();
    }

    static void use() {
        play_menu_click();
        // The first use only puts up the note and stays in the room; a later one goes on to Fate.
        if (introduce_once(saves::room5door, "reaper_room5_sticker"_kind)) return;
        input().clear_keys_and_pointer();
        go_to_room("fateroom"_room);
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        draw_pad_prompt(canvas, Pad::a, position - Vec2{0, 200});
    }
};

// Nobody rings, but it jumps when it is poked.
class reaper_room5_telefon : public Instance {
public:
    static constexpr Kind id = "reaper_room5_telefon"_kind;

private:
    void on_create() override { sprite = "s_reaper_room5_telefon"_sprite; }

    void on_press() override {
        // A hop under way is left to finish: started again at its peak, it would drop the
        // telephone five pixels to the ground at once.
        if (frame_clock().paused() || !hop_.at_rest()) return;
        play_menu_click();
        hop_.start();
    }

    void on_update() override { hop_.update(); }
    void on_draw(Canvas& canvas) override { canvas.sprite(sprite, position + hop_.offset()); }

    Hop hop_;
};

// The glowing sign over the door.
class reaper_room_quit : public Instance {
public:
    static constexpr Kind id = "reaper_room_quit"_kind;

private:
    void on_draw(Canvas& canvas) override {
        constexpr Sprite sign = "s_reaper_room_quit"_sprite;
        canvas.sprite(sign, position);
        // Frame 1 is the glow, laid over the plain sign; halving and shifting the sine keeps its
        // opacity between 0 and 1.
        canvas.sprite(sign, position, {.frame = 1, .alpha = 0.5 + 0.5 * clock_sine(300)});
    }
};

class opt_reaper_room5 : public HomeRoom {
public:
    static constexpr Kind id = "opt_reaper_room5"_kind;

private:
    // The Reaper is putting the day off in one of four ways; in frame 0 he hides in the wardrobe.
    void furnish() override {
        constexpr std::array<Vec2, 4> poses{{{580, 1064}, {780, 1064}, {1140, 1064}, {1100, 1164}}};
        // The pose is both the index into poses and the Reaper's frame, so a new one needs a place
        // and a picture. Pose 0 also turns the wardrobe to frame 1 and stands him at its x, 580.
        const int pose = rng().integer(3);
        put_decor("s_reaper_room5_wardrobe"_sprite, {580, 1200}, pose == 0);
        put_decor("s_reaper_room5_table"_sprite, {920, 1200});
        put_decor("s_reaper_room5_reaper"_sprite, poses[pose], pose);
        create<reaper_room5_telefon>({920, 1072});
        create<reaper_room5_door>({1360, 1180});
        // Shares the door's x, so the two have to be moved together.
        create<reaper_room_quit>({1360, 720});
        create<reaper_room_lamp>({1000, 560});
    }
};

} // namespace

// The room lists its controller alone, and furnish creates the rest. The lamp and the decor are
// registered by register_home_decor.
void register_hallway(Registry& registry) {
    registry.add<opt_reaper_room5, reaper_room5_door, reaper_room5_telefon, reaper_room_quit>();
    registry.add_room("reaper_room5"_room, {{opt_reaper_room5::id, HomeRoom::place}});
}

} // namespace ossuvel
