// The first room, where skulls buy food.

#include "engine/registry.h"
#include "home/decor.h"
#include "home/home_room.h"
#include "home/hop.h"
#include "home/notes.h"
#include "home/price_tags.h"
#include "shell/achievements.h"
#include "shell/lamp_light.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"

namespace ossuvel {
namespace {

constexpr int meal_price = 5;
constexpr int meal_size = 10;

// Decides whether a meal can be bought, whether the achievement is due and when the price tag
// goes.
bool fridge_is_full() {
    return fate_state().onstage_food >= fate_state().onstage_foodmax();
}

// "Holodilnik": the fridge. Frame 0 is shut, 1 open, and each later one a dish on its shelves.
class reaper_room1_holodilnik : public Instance {
public:
    static constexpr Kind id = "reaper_room1_holodilnik"_kind;

    // The frame is the only record of the door's state, and nothing here shuts it again.
    bool is_open() const { return frame == 1; }

private:
    static constexpr int dishes = 18;

    void on_create() override {
        sprite = "s_reaper_room1_holodilnik"_sprite;
        // The flag of the first visit's note doubles as the frame, so a fridge opened on an
        // earlier visit starts open.
        frame = load(saves::room1holod);
    }

    void on_pointer_enter() override {
        if (!is_open() && hop_.at_rest()) hop_.start();
    }

    void on_press() override {
        if (!frame_clock().paused()) use();
    }

    void on_update() override {
        if (!frame_clock().paused() && take(Pad::a)) use();
        // The shut fridge stays solid and breathes a shine instead, full while it is pointed at.
        shine_ = is_open() ? 0 : under_pointer() ? 1 : 0.5 + 0.5 * clock_sine(300);
        hop_.update();
    }

    // The first use opens the door and shows the note without selling anything; later ones buy a
    // meal.
    void use() {
        frame = 1;
        if (introduce_once(saves::room1holod, "reaper_room1_sticker"_kind)) return;
        // Fullness is tested before pay, so that a full fridge takes no skulls.
        if (fridge_is_full() || !pay(meal_price)) return;

        scrSoundPlay("sound_home_food"_sound);
        scrSoundPlay("sound_coins"_sound);
        // The last meal is cut to what fits: with room for 4, it adds 4 of its 10 and still costs
        // 5.
        set_food(std::min<double>(fate_state().onstage_food + meal_size, fate_state().onstage_foodmax()));
        // Asked again after set_food, so that the very meal that fills the fridge counts.
        if (fridge_is_full()) post(Achievement::buymorefood);
        hop_.start();
    }

    void on_draw(Canvas& canvas) override {
        const Vec2 at = position + hop_.offset();
        canvas.sprite(sprite, at, look());
        if (shine_ > 0) canvas.sprite("s_reaper_room1_holodilnik_shine"_sprite, at, {.alpha = shine_});
        // The dishes show the share of food left: a half-full fridge has 9 of the 18, in frames 2
        // to 10. The count is capped at 18, as the last dish is frame 19.
        const int stocked = whole(dishes * fate_state().onstage_food / fate_state().onstage_foodmax());
        for (int dish = 0; is_open() && dish < std::min(stocked, dishes); ++dish)
            canvas.sprite(sprite, at, {.frame = 2 + dish});
        draw_pad_prompt(canvas, Pad::a, position - Vec2{0, 160});
    }

    Hop hop_;
    double shine_ = 0; // opacity of the shine
};

class reaper_room1_price : public PriceTag {
public:
    static constexpr Kind id = "reaper_room1_price"_kind;

private:
    int amount() const override { return meal_price; }
    void on_update() override {
        // The fridge has to exist whenever the tag updates, since the result of first is used
        // unchecked; furnish creates it before the tag.
        visible = first<reaper_room1_holodilnik>()->is_open();
        // Once gone, the tag does not come back during this visit, even if food is used up.
        if (fridge_is_full()) destroy();
    }
};

// The sofa, with the Reaper in front of the television. He blinks now and then.
class reaper_room1_divan : public Instance {
public:
    static constexpr Kind id = "reaper_room1_divan"_kind;

private:
    void on_create() override {
        sprite = "s_reaper_room1_divan"_sprite;
        depth = furniture_depth;
    }

    // The blink is timed here, not in an update, so it advances only when the sofa is drawn. After
    // the wait, nine draws lay frames 1.2 to 2.8 over the sofa in steps of 0.2; the tenth reaches
    // 1.9, draws nothing more and starts a wait of 2 seconds.
    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        if (!count_down(until_blink_)) return;
        if (!ramp(blink_, 1.9, 0.2)) return canvas.sprite(sprite, position, {.frame = 1 + blink_});
        blink_ = 0;
        until_blink_ = 2;
    }

    double until_blink_ = 4; // seconds
    double blink_ = 0;
};

class opt_reaper_room1 : public HomeRoom {
public:
    static constexpr Kind id = "opt_reaper_room1"_kind;

private:
    // HomeRoom calls this before it adds the icon bar and the purse.
    void furnish() override {
        if (first_time(saves::fate_prologue_seen)) create<effect_screenblack>();
        create<reaper_room1_holodilnik>({1300, 1020});
        create<reaper_room1_price>({1104, 756});
        create<reaper_room1_divan>({800, 1200});
        switch_on_television();
        create<reaper_room_lamp>({1040, 560}, reaper_room_lamp::Status::off);
        put_cat({1552, 1176});
        hang_rank_badges();
    }

    static void switch_on_television() {
        auto& light = create<prolog_svet>({520, 1060}, "s_reaper_room1_svet"_sprite);
        // One nearer than the furniture, so that the light falls over the sofa.
        light.depth = furniture_depth - 1;
        light.iastart = 0.6;
        light.iastep = 600;
    }

    static void hang_rank_badges() {
        // The rank is also the badge's frame and its place in the row: level 12 hangs three, at x
        // 600, 672 and 744.
        constexpr std::array promotion_levels{3, 7, 12, 17, 22, 23};
        for (int rank = 0; rank < std::ssize(promotion_levels); ++rank) {
            if (save_slot().reaper_lvl < promotion_levels[rank]) continue;
            put_decor("s_reaper_room1_ranks"_sprite, {600.0 + 72 * rank, 820}, rank).set_scale(3);
        }
    }
};

} // namespace

void register_kitchen(Registry& registry) {
    registry.add<opt_reaper_room1, reaper_room1_holodilnik, reaper_room1_price, reaper_room1_divan>();
    registry.add_room("reaper_room1"_room, {{opt_reaper_room1::id, HomeRoom::place}});
}

} // namespace ossuvel
