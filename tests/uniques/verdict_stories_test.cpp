// The stories that are told by verdicts alone.

#include <set>

#include "clients/kind_list.h"
#include "uniques/story_fixture.h"

namespace ossuvel {
namespace {

using enum Destination;

// One story as a row of data: who comes, what the player decides, and what must be on record
// afterwards. The rows are filled by position, so a new field belongs at the end with a default,
// or each row has to change.
struct Telling {
    std::string name;
    std::vector<std::string> clients;  // the first is brought in; the others must come by themselves
    std::vector<Destination> verdicts; // a lone client comes once for each
    int story;
    // Empty when the verdicts must leave the story open.
    std::optional<Ending> ending;
    // Empty when none may be unlocked.
    std::optional<Achievement> achievement;
    int epilogue_row = 0; // 0: no epilogue
    PerHorseman<int> reputation{};
    int skulls = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing row instead
// of its raw bytes.
void PrintTo(const Telling& telling, std::ostream* out) {
    *out << telling.name;
}

// Neighbouring rows often differ in a single verdict, which pins down the step that decides. Three
// takes leave the story of hero_uniq19 open, for instance, and a fourth closes it. GuidebookPutOff
// lists three clients but two verdicts, because the last critic must not come at all.
std::vector<Telling> tellings() {
    using enum Ending;
    using enum Achievement;
    const std::vector<std::string> horse{"hero_uniq4", "hero_uniq3"};
    const std::vector<std::string> critics{"hero_uniq5", "hero_uniq6", "hero_uniq7"};
    // clang-format off
    return {
        {"HunterSpared", {"hero_uniq1"}, {purgatory}, 1, bad, {}},
        {"BribeTaken", {"hero_uniq2"}, {hell, hell, heaven}, 2, good, questuniq2, 1093, {}, 5},
        {"BribeRefused", {"hero_uniq2"}, {hell, purgatory, hell, hell, hell}, 2, {}, questuniq2},
        {"HorseReunited", horse, {purgatory, purgatory}, 3, good, questuniq4, 1098, {0, 0, 100, 0}},
        {"HorseParted", horse, {heaven, hell}, 3, bad, questuniq4, 1103, {20, 0, 0, 0}, 20},
        {"GuidebookDone", critics, {hell, purgatory, heaven}, 7, good, questuniq7, 1196, {50, 0, 0, 0}, 10},
        {"GuidebookSpoilt", critics, {hell, purgatory, hell}, 7, bad, {}},
        {"GuidebookPutOff", critics, {hell, heaven}, 7, {}, {}},
        {"AuditFiled", {"hero_uniq13"}, {heaven}, 13, good, questuniq13, 1226, {-100, -100, -100, -100}},
        {"AuditBurnt", {"hero_uniq13"}, {hell}, 13, bad, {}, 1227, {200, 100, 100, 100}},
        {"AuditShelved", {"hero_uniq13"}, {purgatory}, 13, medium, {}, 1228},
        {"DemonsStrike", {"hero_uniq14"}, {hell}, 14, bad, questuniq14, 1230},
        {"AngelsStrike", {"hero_uniq14"}, {heaven}, 14, bad, questuniq14, 1231},
        {"NoStrike", {"hero_uniq14"}, {purgatory}, 14, good, {}, 1232},
        {"CourtObeyed", {"hero_uniq17"}, {heaven, purgatory, hell}, 17, good, questuniq17, 1255},
        {"HearingPassed", {"hero_uniq17"}, {heaven}, 17, {}, {}, 1253},
        {"Mistrial", {"hero_uniq17"}, {heaven, hell}, 17, bad, {}, 1256},
        {"ThreeTakes", {"hero_uniq19"}, {hell, heaven, hell}, 19, {}, {}},
        {"FourTakes", {"hero_uniq19"}, {hell, heaven, hell, purgatory}, 19, good, questuniq19, 1267},
    };
    // clang-format on
}

class VerdictStory : public StoryStage, public testing::WithParamInterface<Telling> {};

TEST_P(VerdictStory, LeavesItsRecord) {
    const Telling& telling = GetParam();
    open(9);
    for (std::size_t turn = 0; turn < telling.verdicts.size(); ++turn) {
        // In HorseReunited the second turn awaits hero_uniq3, whom the first verdict has to bring.
        // In BribeTaken there is one client, so each turn calls hero_uniq2 again.
        const bool sequel = turn > 0 && telling.clients.size() > 1;
        send(sequel ? await(telling.clients[turn]) : meet(telling.clients.front()), telling.verdicts[turn]);
    }

    EXPECT_EQ(load(saves::uniq_done(telling.story)), telling.ending);
    EXPECT_EQ(onstage().rep_change, telling.reputation);
    EXPECT_EQ(onstage().onstage_b2skulls, telling.skulls);
    // For a chain this shows that the last client is not left waiting in the queue; for a lone
    // client, that he has not queued himself again.
    EXPECT_FALSE(is_queued(telling.clients.back()));
    // An empty optional equals no achievement, so a row without one demands that all nineteen stay
    // locked. A row with one demands that no other is unlocked beside it.
    for (auto one = Achievement::questuniq1; one <= Achievement::questuniq19; one = offset(one, 1))
        EXPECT_EQ(is_unlocked(one), one == telling.achievement) << number_of(one);
    // Stops here on a mismatch, so that no epilogue is created where none is owed or expected.
    ASSERT_EQ(onstage().onstage_unique_lastscreen.empty(), telling.epilogue_row == 0);
    if (telling.epilogue_row != 0) {
        EXPECT_EQ(epilogue_line(), tr_text_herospeech(telling.epilogue_row));
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, VerdictStory, testing::ValuesIn(tellings()));

using Stories = StoryStage;

// The client is created straight at the desk, read and destroyed, with no queue or verdict
// involved. Forty visits give each permitted door a chance to turn up, and the exact comparison
// also fails on a door that should still be shut.
TEST_F(Stories, SomeHaveFewerDoorsBeforePurgatoryOpens) {
    struct Case {
        std::string_view kind;
        int stage;
        std::set<Destination> doors;
    };
    enter_empty_room();
    for (const auto& [kind, stage, doors] : {Case{"hero_uniq14", 1, {heaven}},
                                             {"hero_uniq14", 2, {hell, heaven}},
                                             {"hero_uniq14", 40, {hell, heaven}},
                                             {"hero_uniq19", 1, {heaven}},
                                             {"hero_uniq19", 7, {heaven}},
                                             {"hero_uniq19", 12, {hell, heaven, purgatory}},
                                             {"hero_uniq11", 1, {hell, heaven}},
                                             {"hero_uniq11", 7, {hell, heaven}},
                                             {"hero_uniq11", 43, {hell, heaven, purgatory}},
                                             {"hero_uniq18", 1, {heaven}},
                                             {"hero_uniq18", 7, {hell, heaven}}}) {
        stage_state().current_stage = stage;
        std::set<Destination> met;
        for (int visit = 0; visit < 40; ++visit) {
            Instance& client = *create(Kind::named(kind), desk_spot);
            met.insert(dynamic_cast<hero_parent&>(client).p_where);
            client.destroy();
        }
        EXPECT_EQ(met, doors) << kind << " on stage " << stage;
    }
}

TEST_F(Stories, TheFifthHuntMakesTheDemonHunterALegend) {
    open(9);
    // Starting from three makes the two visits below the fourth and the fifth. The fourth sets
    // uniq1_no_demons and owes an epilogue but leaves the story open; the fifth ends it.
    store(saves::uniq_count(story::demon_hunter), 3);
    send(meet("hero_uniq1"), hell);
    EXPECT_TRUE(load(saves::uniq1_no_demons));
    EXPECT_FALSE(load(saves::uniq_done(story::demon_hunter)));
    EXPECT_NE(epilogue_line(), "");

    send(meet("hero_uniq1"), hell);
    EXPECT_EQ(load(saves::uniq_done(story::demon_hunter)), Ending::good);
    EXPECT_EQ(onstage().onstage_war(), 50);
    EXPECT_TRUE(is_unlocked(Achievement::questuniq1));
}

TEST_F(Stories, ATouchCallsTheBribeOff) {
    open(9);
    store(saves::uniq_count(story::briber), 4);
    hero_parent& briber = meet("hero_uniq2");
    // The end of the phrase shows whether the offer stands. After the click it is gone, and the
    // verdict for heaven then brings no skulls and no ending.
    EXPECT_TRUE(briber.phrase.ends_with("\\69."));
    click(briber.position);
    EXPECT_FALSE(briber.phrase.ends_with("\\69."));
    send(briber, heaven);
    EXPECT_EQ(onstage().onstage_b2skulls, 0);
    EXPECT_FALSE(load(saves::uniq_done(story::briber)));
}

TEST_F(Stories, TheLawyersCallBringsTheConvictEvenWithAWildCount) {
    open(33);
    // A count far beyond the visits of the story must still lead to a valid row, here 1252.
    store(saves::uniq_count(story::convict), 4000);
    next("hero_uniq17_phone"_kind);
    EXPECT_EQ(await("hero_uniq17").phrase, tr_text_herospeech(1252));
    EXPECT_FALSE(exists("hero_uniq17_phone"_kind));
}

TEST_F(Stories, TheTravellerNamesEachNextMeetingAndOwesNothingBeforeTheLast) {
    open(36);
    for (int visit = 0; visit < 4; ++visit) {
        hero_parent& traveller = meet("hero_uniq12");
        // The row moves on with each visit, from 1216 to 1219. He is sent through his own right
        // door each time, yet four visits neither end the story nor owe an epilogue.
        EXPECT_EQ(traveller.phrase, tr_text_herospeech(1216 + visit));
        send(traveller, traveller.p_where);
    }
    EXPECT_EQ(load(saves::uniq_count(story::time_traveller)), 4);
    EXPECT_FALSE(load(saves::uniq_done(story::time_traveller)));
    EXPECT_EQ(onstage().onstage_unique_lastscreen, "");
}

TEST_F(Stories, TheWardenLosesTheDayUnlessJudgedAndThenTheTravellerComes) {
    const auto visits = saves::uniq_count(story::time_traveller);
    open(32);
    // With four visits on record, judging the angel brings the traveller to the desk, and his
    // coming raises the count to 5 and ends the story.
    store(visits, 4);
    send(meet("hero_uniq12_angel"), hell);
    ASSERT_TRUE(client_at_desk()->is_a("hero_uniq12"_kind));
    EXPECT_EQ(load(visits), 5);
    EXPECT_EQ(load(saves::uniq_done(story::time_traveller)), Ending::good);
    EXPECT_TRUE(is_unlocked(Achievement::questuniq12));
    EXPECT_EQ(epilogue_line(), tr_text_herospeech(1221));

    // The second angel gets no verdict, and the stage has to end within 600 frames.
    meet("hero_uniq12_angel");
    until([] { return stage_state().stage_end; }, 600);
}

// The time traveller is left out: his visit counts as soon as he comes.
TEST_F(Stories, ASurrenderRecordsNothingAndLeavesTheNextStageClean) {
    for (Kind kind : kinds_in("hero_uniq{1-11,13-19} hero_uniq12_angel")) {
        SCOPED_TRACE(kind.name());
        // Each kind starts from a fresh game, so that records of the one before cannot hide or
        // cause a difference.
        restart();
        open(9);
        // Reads the file anew at each call. The first reading is taken before the client comes, so
        // anything written during the visit or the surrender shows up.
        const auto records = [&] { return save_folder().read("uniq_generator100.ini"); };
        const auto before = records();
        click(meet(kind.name()).position + Vec2{0, 200});
        surrender();
        wait(120);
        EXPECT_EQ(records(), before);

        open(9);
        judge_right(hell);
        // Exactly one right verdict and a running clock show that the abandoned story has left
        // neither a count nor a stopped timer behind.
        EXPECT_EQ(stage_state().rightcount, 1);
        EXPECT_GT(stage_state().stagetimer, 0);
    }
}

TEST_F(Stories, TheLastClientOfTheDayStillGetsHisEpilogue) {
    open(9);
    hero_parent& auditor = meet("hero_uniq13");
    // One short of the day's quota, so the auditor's own verdict completes it. The end of the day
    // must still lead to his epilogue scene.
    stage_state().rightcount = stage_state().rightcountmax - 1;
    send(auditor, heaven);
    until("hero_uniq13_after", 900);
}

} // namespace
} // namespace ossuvel
