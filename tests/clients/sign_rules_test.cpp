/*
 * Checks which signs a body is dealt for a destination and a stage, and which variants and speech
 * its section of a table gives. Dealing depends on the body, the order and the Random passed in,
 * so those tests need no fixture and measure shares over many deals. Forced signs work through the
 * shared stage state and a wardrobe is picked with the common rng(), so these tests run on
 * ClientTest.
 */
#include "clients/sign_rules.h"

#include "clients/client_test.h"
#include "state/stagebonus.h"

namespace ossuvel {
namespace {

using enum Sign;
using enum Destination;

// Makes a body that can wear just the given signs. The sprite's name does not matter here, only
// that there is one. Blinking eyes also have a flag of their own, which must agree with their
// sprite.
Signs body_with(std::span<const Sign> signs) {
    Signs body;
    for (Sign sign : signs) body[sign].sprite = Sprite::named("any");
    body.p_eyes_blink_enable = static_cast<bool>(body[eyes_blink].sprite);
    return body;
}

const Signs& full_body() {
    static const Signs body = body_with(every<Sign>);
    return body;
}

// The share of many deals that pass a test.
double share_of(const SignOrder& order, const std::function<bool(const DealtSigns&)>& test) {
    // With 4000 deals a true share of 0.5 strays by about 0.008 (one standard deviation), so the
    // tolerance of 0.03 is nearly four times that. Fewer deals would need wider tolerances.
    constexpr int deals = 4000;
    Random random;
    int passed = 0;
    for (int deal = 0; deal < deals; ++deal) passed += test(deal_signs(full_body(), order, random));
    return static_cast<double>(passed) / deals;
}

// Counts the signs dealt, covered ones included, since it asks present() and not visible().
// Bullets are left out, so they never count as a decoy. Without a slot it counts the whole body.
int count_shown(const Signs& signs, std::optional<Slot> slot = {}) {
    return static_cast<int>(std::ranges::count_if(every<Sign>, [&](Sign sign) {
        return signs[sign].present() && sign != bullets && (!slot || slot_of(sign) == slot);
    }));
}

TEST(SignRules, NoSignShowsBeforeTheDayThatExplainsIt) {
    // The maps are compared whole, so a sign that comes late, never comes, or is missing from this
    // list fails as surely as one that comes early.
    const std::map<Sign, int> first_day{
        {horns, 2},   {weapon, 3},   {bodyblood, 4}, {hat, 5},       {floorblood, 6},    {eyes_blink, 11},
        {krest, 13},  {glasses, 15}, {food, 17},     {badkrest, 20}, {neutral_hand, 22}, {booze, 24},
        {wealth, 26}, {crown, 27},   {inhead, 34},   {mask, 41},     {escorts, 43},      {bullets, 44}};
    std::map<Sign, int> first_seen;
    Random random;
    for (int stage = 1; stage <= final_stage; ++stage) {
        for (int deal = 0; deal < 600; ++deal) {
            const Signs signs =
                deal_signs(full_body(), {random.pick(every<Destination>), stage}, random).signs;
            // Stages rise and emplace leaves an existing entry alone, so the first stage that
            // showed the sign stays.
            for (Sign sign : every<Sign>)
                if (signs[sign].present()) first_seen.emplace(sign, stage);
            for (Slot slot : {Slot::hand, Slot::head, Slot::face}) ASSERT_LE(count_shown(signs, slot), 1);
        }
    }
    EXPECT_EQ(first_seen, first_day);
}

TEST(SignRules, DecoysNumberWhatTheOrderAsks) {
    const auto with_decoys = [](int count) {
        // The 1 is the main sign, and the rest are decoys.
        return [count](const DealtSigns& dealt) { return count_shown(dealt.signs) == 1 + count; };
    };
    // The shares fit an even draw from 0 to 3 decoys. Three come in a quarter of the deals; one
    // fewer, stopped at 0, turns both 0 and 1 into none, which is half; one more never leaves
    // none.
    EXPECT_NEAR(share_of({hell, 50}, with_decoys(3)), 0.25, 0.03);
    EXPECT_NEAR(share_of({hell, 50, -1}, with_decoys(0)), 0.5, 0.03);
    EXPECT_EQ(share_of({hell, 50, 1}, with_decoys(0)), 0);
    EXPECT_EQ(share_of({hell, 50, 0, 4}, with_decoys(4)), 1);
    // An order for four is met exactly, but an order for five gives three in each deal.
    EXPECT_EQ(share_of({hell, 50, 0, 5}, with_decoys(3)), 1);
}

TEST(SignRules, CoversFavourWhatTheyHide) {
    const auto hidden = [](Sign sign) {
        return [sign](const DealtSigns& dealt) { return !dealt.signs.visible(sign); };
    };
    EXPECT_EQ(share_of({hell, 5, 0, 1, horns}, hidden(horns)), 1);
    // Without a decoy the horns are seen in each deal, so the share of 1 above comes from the
    // cover and not from horns that were never dealt.
    EXPECT_EQ(share_of({hell, 5, 0, 0, horns}, hidden(horns)), 0);
    EXPECT_NEAR(share_of({hell, 50, 0, 1, horns}, hidden(horns)), 0.77, 0.03);
    EXPECT_NEAR(share_of({hell, 50, 0, 1, eyes_blink}, hidden(eyes_blink)), 0.77, 0.03);
}

TEST(SignRules, RefusalsBeginOnTheirDayAndThenGrowRarer) {
    struct Case {
        Destination door, instead;
        int stage;
        // For example, 9 in 101 is about 0.089 and 5 in 101 about 0.050, far enough apart for the
        // tolerance of 0.015.
        double chances; // in 101
    };
    for (const auto [door, instead, stage, chances] : {Case{purgatory, hell, 17, 0},
                                                       {purgatory, hell, 18, 9},
                                                       {purgatory, hell, 19, 5},
                                                       {heaven, purgatory, 30, 0},
                                                       {heaven, purgatory, 31, 9},
                                                       {heaven, purgatory, fate_stage, 5}}) {
        const auto rerouted = [instead = instead](const DealtSigns& dealt) {
            return dealt.rerouted == instead;
        };
        EXPECT_NEAR(share_of({door, stage, 0, {}, {}, true}, rerouted), chances / 101, 0.015) << stage;
        // Without the last flag of the order no deal is rerouted, whatever the stage.
        EXPECT_EQ(share_of({door, stage}, rerouted), 0);
    }
}

TEST(SignRules, TheExplanationNamesTheSignThatDecides) {
    Random random;
    const auto why = [&](Destination door, Sign main, int stage = 50) {
        // No decoys are ordered, so the main sign alone can account for the answer.
        return deal_signs(full_body(), {door, stage, 0, 0, main}, random).why;
    };
    EXPECT_EQ(number_of(*why(hell, inhead)), 13);
    EXPECT_EQ(number_of(*why(heaven, hat)), 14);
    EXPECT_EQ(number_of(*why(heaven, krest)), 15);
    EXPECT_EQ(number_of(*why(heaven, eyes_blink)), 16);
    // The same sign gave 15 on the way to heaven: the explanation goes by door and sign together.
    EXPECT_EQ(number_of(*why(purgatory, krest)), 22);
    EXPECT_EQ(number_of(*why(purgatory, escorts)), 26);
    EXPECT_FALSE(deal_signs(Signs{}, {hell, 50}, random).why);
}

TEST_F(ClientTest, TheNewSignOfTheDayIsForcedOnceForEachThresholdReached) {
    stage_state().current_stage = 23;
    onstage().onstage_forcesign = {3, {2, 12, 22}};
    EXPECT_FALSE(claim_forced_sign(full_body(), purgatory));

    onstage().onstage_clients = 12;
    // A claim for another door gives nothing and uses nothing up, as the next line shows. Though 2
    // and 12 are both reached by now, only one claim succeeds before 22.
    EXPECT_FALSE(claim_forced_sign(full_body(), hell));
    EXPECT_EQ(claim_forced_sign(full_body(), purgatory), badkrest);
    EXPECT_FALSE(claim_forced_sign(full_body(), purgatory));

    onstage().onstage_clients = 22;
    // This body cannot wear badkrest, so the claim falls to a sign that it has.
    EXPECT_EQ(claim_forced_sign(body_with(std::array{krest}), purgatory), krest);
}

TEST_F(ClientTest, ASectionGivesTheVariantsThatExistAndALine) {
    // Knife and gun both feed the weapon, with or without quotes. Variant 999 does not exist and
    // 0x1 is no number, so neither gives a sign; of "002,00" only the 2 counts. Eyes need exactly
    // 1, so "yes" leaves them off.
    const IniDocument table(
        "[body]\nknife=001,\ngun=\"002,\"\nhat=999,\nfood=0x1,\ncrown=002,00\neyes=\"1\"\n"
        "monolog=0007, ; a comment\n[bare]\neyes=yes\n");
    std::set<std::string_view> weapons;
    for (int pick = 0; pick < 30; ++pick) {
        const auto [signs, speech_row] = pick_wardrobe(table, Sprite::named("body"), rng());
        weapons.insert(signs[weapon].sprite.name());
        EXPECT_EQ(signs[crown].sprite.name(), "s_sign_crown2");
        EXPECT_FALSE(signs.can_wear(hat) || signs.can_wear(food) || signs.can_wear(mask));
        EXPECT_TRUE(signs.can_wear(eyes_blink));
        EXPECT_EQ(speech_row, 7);
    }
    EXPECT_EQ(weapons, (std::set<std::string_view>{"s_sign_gun2", "s_sign_knife1"}));

    const Wardrobe bare = pick_wardrobe(table, Sprite::named("bare"), rng());
    EXPECT_FALSE(bare.signs.can_wear(eyes_blink));
    EXPECT_EQ(bare.speech_row, 0);
    // A row past the end of the table falls back to row 0.
    EXPECT_EQ(speech_line(SignTable::neutral, 9999), speech_line(SignTable::neutral, 0));
}

} // namespace
} // namespace ossuvel
