/*
 * Lets the bot play one game from its first stage to the last fate day and checks saves and money
 * on the way. play_the_whole_game() reaches the stages in order, passes the credits and the main
 * menu, then hands the same game to play_fate_days(). There each day starts with a HomeStay, which
 * notes money, food and upgrades when constructed, watches the shopping and compares the money
 * gone with the prices seen. It has to be constructed before the bot acts at home, since its sums
 * are differences from those first values.
 */
#include "play/whole_game.h"

#include <map>

#include "engine/prelude.h"
#include "fate/settlement.h"
#include "home/showroom.h"
#include "play/fate_days.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// `upgrade` is a copy, so raising its level to ask for each next price leaves the game's own
// alone. From level 2 to 4 it adds the prices asked at 2 and 3; equal levels cost 0.
int price_of_levels(Upgrade upgrade, int new_level) {
    int price = 0;
    for (; upgrade.level < new_level; ++upgrade.level) price += upgrade.next_price();
    return price;
}

// A stay at home between two fate days, watched frame by frame: what the bot bought there, at the prices
// that the shops showed.
class HomeStay {
public:
    HomeStay()
        : money_(save_slot().money),
          food_(fate_state().onstage_food),
          timer_(fate_state().upgrade_timer),
          fridge_(fate_state().upgrade_food) {}

    // Goes from the kitchen to Fate's room.
    void play(TestGame& game) {
        game.autoplay(
            [&] {
                // The stopping condition is also the observer: it records on every call and is
                // true only in Fate's room.
                rooms_seen_.insert(current_room());
                // Read only while in the kitchen, so a fridge upgrade bought later does not raise
                // the amount of food expected.
                if (current_room() == "reaper_room1"_room) kitchen_capacity_ = fate_state().onstage_foodmax();
                for (Kind kind : {"reaper_room2_monuments"_kind, "reaper_room3_disk"_kind})
                    watch_exhibits(kind);
                return current_room() == "fateroom"_room;
            },
            frames_for_a_stage);
    }

    int spent() const { return money_ - save_slot().money; }
    int price_of_purchases() const {
        constexpr int meal_price = 5, meal = 10;
        // Meals are worked out from the food gained, rounded up because a meal may add less than
        // its full 10: a gain of 23 means 3 meals, or 15 money.
        const int meals = static_cast<int>(std::ceil((fate_state().onstage_food - food_) / meal));
        int exhibits = 0;
        for (const auto& [kind, worth] : worth_) exhibits += worth.second - worth.first;
        return meals * meal_price + price_of_levels(timer_, fate_state().upgrade_timer.level) +
               price_of_levels(fridge_, fate_state().upgrade_food.level) + exhibits;
    }
    bool saw(std::string_view room) const { return rooms_seen_.contains(Room::named(room)); }
    double kitchen_capacity() const { return kitchen_capacity_; }

private:
    // The worth of the exhibits owned, when the room was entered and when it was last seen.
    void watch_exhibits(Kind kind) {
        // Without this, leaving the exhibits' room would overwrite their last known worth with 0.
        if (!exists(kind)) return;
        int worth = 0;
        for (const Exhibit& item : each<Exhibit>(kind)) worth += item.bought() ? item.price() : 0;
        // Only the first look inserts, setting both numbers; later ones change the second. Owning
        // 30 and then buying for 20 gives {30, 50}, a purchase of 20.
        worth_.try_emplace(kind, worth, worth).first->second.second = worth;
    }

    int money_;
    double food_;
    Upgrade timer_, fridge_;
    std::map<Kind, std::pair<int, int>> worth_;
    std::set<Room> rooms_seen_;
    double kitchen_capacity_ = 0;
};

void play_fate_days(TestGame& game) {
    game.play_fate_mode();
    game.autoplay("reaper_room1");
    EXPECT_TRUE(load(saves::fate_mode));
    EXPECT_TRUE(load(saves::fate_prologue_seen));
    const int level_at_start = load_fate_career().quota_level;

    for (int day = 1; day <= fate_days; ++day) {
        SCOPED_TRACE(testing::Message() << "fate day " << day);
        HomeStay stay;
        stay.play(game);
        EXPECT_EQ(stay.spent(), stay.price_of_purchases());
        EXPECT_GE(fate_state().onstage_food, stay.kitchen_capacity());
        for (const char* room :
             {"reaper_room2", "reaper_room3", "reaper_room4", "reaper_room6", "reaper_room5"})
            EXPECT_TRUE(stay.saw(room)) << room;

        play_a_fate_day(game);
        // Back home before the next HomeStay notes its values, so that the day's own changes do
        // not count as shopping.
        game.autoplay("reaper_room1");
    }
    EXPECT_EQ(load_fate_career().quota_level, level_at_start + fate_days);
    EXPECT_GT(fate_state().upgrade_timer.level, 0);
    EXPECT_GT(fate_state().upgrade_food.level, 0);
    EXPECT_NE(load(saves::chosen_desk), DeskTheme::classic);
}

} // namespace

void play_to_stage(TestGame& game, int stage) {
    game.autoplay([&] { return current_room() == "playroom"_room && current_stage() == stage; },
                  frames_for_a_stage);
}

void play_the_whole_game(TestGame& game) {
    // Reaching a stage means finishing the one before it; the last is finished on the way to the
    // credits.
    for (int stage = 1; stage <= final_stage; ++stage)
        ASSERT_NO_THROW(play_to_stage(game, stage)) << "stage " << stage;
    game.autoplay("creditsroom", frames_for_a_stage);
    game.autoplay("mainmenuroom");
    EXPECT_TRUE(load(saves::gamefinal));
    EXPECT_EQ(ss_calendar().of_stage(last_calendar_stage).ss_day_available, DayState::completed);
    ASSERT_NO_FATAL_FAILURE(play_fate_days(game));
}

} // namespace ossuvel
