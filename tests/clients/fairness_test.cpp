// The game is fair if somebody who knows Death's briefings, and sees only what is drawn, is always right.

#include "clients/client_test.h"
#include "clients/kind_list.h"
#include "clients/pools.h"
#include "clients/queue.h"
#include "state/speciclient.h"

namespace ossuvel {
namespace {

using enum Sign;
using enum Destination;

std::optional<Destination> door_by_costume(Pool family) {
    switch (family) {
        case Pool::neutral:
        case Pool::skorohod:
        case Pool::priest: return std::nullopt;
        case Pool::kupidon:
        case Pool::angel:
        case Pool::arhangel: return heaven;
        default: return hell;
    }
}

class Judge {
public:
    Judge(Playtest& game, hero_parent& client) : game_(game), client_(client) {}

    Destination verdict(Pool family) {
        if (const auto door = door_by_costume(family)) return *door;
        examine();
        const Destination door = door_by_signs();
        if (family == Pool::priest) return door == heaven ? heaven : hell;
        if (client_.refuses(door)) return door == heaven ? purgatory : hell;
        return door;
    }

private:
    // The escorts take the first press, and a hat may take one that was meant for the face.
    void examine() {
        look();
        if (seen_[escorts]) {
            game_.click(client_.position);
            game_.wait(20);
        }
        for (Zone zone : {Zone::head, Zone::face, Zone::chest, Zone::hands, Zone::feet}) {
            game_.click(client_.position + client_.press_zone(zone).box.centre());
            look();
        }
    }

    // As if after waiting for the fog and the flying pieces to go.
    void look() {
        for (Instance& other : every_instance())
            if (&other != &client_ && !other.persistent) other.destroy();
        game_.wait();
        for (Sign sign : every<Sign>) {
            stayed_[sign] = is_drawn(game_, client_.signs[sign].sprite);
            seen_[sign] |= stayed_[sign];
        }
    }

    Destination door_by_signs() const {
        const auto stayed = [&](Sign sign) { return stayed_[sign]; };
        const auto came_off = [&](Sign sign) { return seen_[sign] && !stayed_[sign]; };
        constexpr Sign sins[] = {weapon, floorblood, food, badkrest, booze, wealth, crown, mask, escorts};

        if (std::ranges::any_of(sins, stayed) || stayed(horns) || stayed(inhead) || stayed(bodyblood))
            return hell;
        if (is_drawn(game_, "s_sign_eyes_hell"_sprite)) return hell;
        if (std::ranges::any_of(sins, came_off) || came_off(krest)) return purgatory;
        if (came_off(bodyblood) && !stayed(bullets)) return purgatory;
        return is_drawn(game_, "s_sign_eyes_purgatory"_sprite) ? purgatory : heaven;
    }

    Playtest& game_;
    hero_parent& client_;
    EnumTable<Sign, bool> seen_, stayed_;
};

class Fairness : public GameTest {
protected:
    Fairness() {
        enter_empty_room();
        win_everything();
        speciclient().speciclient = SpecialClients::speciclientmax;
    }

    // Judges clients of the kind until each door it can belong to has come up.
    void judge_kind(Kind kind, Pool family) {
        std::set<Destination> possible, met;
        do {
            auto& client = dynamic_cast<hero_parent&>(*create(kind, desk_spot));
            const ClientTemplate& pattern = client.pattern();
            // With neither signs nor a costume to go by, it tells by a trick of its own.
            if (!pattern.wears_signs && !pattern.why) return client.destroy();
            for (int roll = 0; roll < 30; ++roll)
                possible.insert(pattern.destination_on(current_stage(), rng()));

            client.alpha = 1;
            EXPECT_EQ(name_of(Judge(*this, client).verdict(family)), name_of(client.p_where))
                << kind.name() << " on stage " << current_stage();
            met.insert(client.p_where);
            client.destroy();
        } while (!std::ranges::includes(met, possible) && !HasFailure());
    }

    void judge_stage(int number) {
        stage_state().current_stage = number;
        if (is_theme_day(number)) {
            scrGlobalListsGenerator_Themes(number);
        } else {
            number == fate_stage ? scrGlobalListsGeneratorDLC() : scrGlobalListsGenerator();
        }
        for (Pool family : every<Pool>) {
            if (number < opening_stage(family)) continue;
            for (Kind kind : hero_pools().hero_list[family]) judge_kind(kind, family);
        }
    }
};

TEST_F(Fairness, OnTheDayThatPurgatoryOpens) {
    judge_stage(first_purgatory_stage);
}

TEST_F(Fairness, OnAFateDayWithItsVisitorsAndEveryDecoy) {
    activate(Card::four_signs);
    judge_stage(fate_stage);
    for (Kind kind : kinds_in("hero_n{400-410} hero_n308_{1-3} hero_skor{5,7}"))
        judge_kind(kind, Pool::neutral);
}

TEST_F(Fairness, ForTheStoryClientsOnEveryStageThatCanBringThem) {
    for (int number = 5; number < last_calendar_stage; ++number) {
        stage_state().current_stage = number;
        for (Kind kind : kinds_in(number < 9 ? "hero_uniq12" : "hero_uniq{1-8,10-15,18,19}"))
            judge_kind(kind, Pool::neutral);
    }
}

// The pools pass over a kind that the game lacks, so a slip in a name would go unnoticed.
TEST(Content, EveryClientThatCanBeWonExists) {
    const TestGame game;
    for (Kind kind : kinds_to_be_won()) EXPECT_TRUE(is_registered(kind)) << kind.name();
}

TEST_F(Fairness, SoakOnEveryStage) {
    for (int number = 1; number <= final_stage; ++number) judge_stage(number);
}

} // namespace
} // namespace ossuvel
