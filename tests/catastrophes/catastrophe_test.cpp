/*
 * Plays catastrophes through from start to verdict and checks the clock, the saves, the rotation
 * of themes and what is drawn during the intro. The Catastrophes fixture starts a theme on an
 * emptied desk, then either plays it to a win or lets the time run out, and checks that the
 * ordinary day resumes. IntroOnEveryScreen reads the engine's draw list after a frame, where later
 * entries lie in front of earlier ones, and works out who stands where. Victims brings single
 * clients to the desk and tries their special behaviour.
 */
#include <set>

#include "catastrophes/controller.h"
#include "catastrophes/particles.h"
#include "catastrophes/starters.h"
#include "clients/pools.h"
#include "engine/catalog.h"
#include "engine/engine.h"
#include "stage/popups.h"
#include "stage/stage_fixture.h"
#include "state/saves.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

// The sign that a catastrophe has ended, by a win or by a loss; the helpers below wait for it.
constexpr Kind banner = "opt_catast_ended"_kind;
constexpr Kind medieval = "opt_catast_medieval"_kind;

class Catastrophes : public QuietStage {
protected:
    // The kind must be the controller of a listed theme, because the result of the search is
    // dereferenced as it is.
    static const CatastropheTheme& theme_of(Kind controller) {
        return *std::ranges::find(catastrophe_themes(), controller, &CatastropheTheme::controller);
    }

    // On an emptied desk, as the stage would.
    void begin(const CatastropheTheme& theme) {
        destroy_all(hero_parent::id);
        start_catastrophe(theme);
    }

    // Plays until the banner appears and then checks that it stands for a win, since a loss brings
    // the same banner. A failed ASSERT leaves this helper but not the test that called it.
    void win(const CatastropheTheme& theme) {
        begin(theme);
        autoplay([] { return exists(banner); }, 3000);
        ASSERT_EQ(stage_state().mode_catastrofa, CatastropheMode::won) << theme.controller.name();
    }

    // Gives no verdicts, so the catastrophe's clock runs out. Waiting for the banner alone would
    // not do: with the fatal card a loss ends the day and no banner comes.
    void dither_through(const CatastropheTheme& theme) {
        begin(theme);
        until([] { return exists(banner) || stage_state().stage_end; }, 700);
    }

    // Two more right verdicts show that clients come and are counted again. The one after them
    // must be an ordinary client of the stage, not one left from the catastrophe's queue.
    void expect_the_stage_to_go_on() {
        const int served = stage_state().rightcount;
        autoplay([&] { return stage_state().rightcount == served + 2; }, 900);
        until(ready_for_verdict, 600);
        EXPECT_EQ(client_at_desk()->kind(), "hero_n1"_kind);
        EXPECT_FALSE(stage_state().stage_end);
    }

    // The theme that a starter picks.
    static const CatastropheTheme& started_by(void (*starter)()) {
        // Clears away the catastrophe of an earlier turn, so that the one found afterwards is the
        // starter's choice.
        destroy_all(opt_catast::id);
        starter();
        return first<opt_catast>()->theme();
    }
};

TEST_F(Catastrophes, TheFirstComesHalfwayThroughADayAndItsWinIsRecorded) {
    open(6);
    // Full chance and a count already at half the quota bring the catastrophe on at once, without
    // playing half a day.
    stage_state().chance_catastrofa = 100;
    stage_state().rightcount = stage_state().rightcountmax / 2;
    autoplay([] { return exists("opt_catast_smudgel"_kind); }, 600);
    // Taken when the catastrophe has just appeared; the count and the clock are compared with
    // these after it.
    const int served = stage_state().rightcount;
    const double clock = stage_state().stagetimer;

    call_next_client();
    EXPECT_FALSE(client_at_desk()) << "nobody comes during the intro";
    autoplay([] { return !in_catastrophe(); }, 3000);
    // The day's clock stands still while the catastrophe lasts, however long the play takes.
    EXPECT_NEAR(stage_state().stagetimer, clock, 0.05);
    wait(2);

    // The whole catastrophe is worth ten served clients.
    EXPECT_EQ(stage_state().rightcount, served + 10);
    EXPECT_EQ(onstage().onstage_heroes_unlocked, 16);
    EXPECT_EQ(load(saves::firstcatast), 1);
    EXPECT_EQ(load(saves::catast1count(1)), 1);
    // The first catastrophe is set and not drawn from the rotation, so it leaves no score there.
    EXPECT_FALSE(is_stored(saves::catastrophe_rotation("opt_catast_smudgel")));
    EXPECT_TRUE(is_unlocked(Achievement::eventcatastrof));
    expect_the_stage_to_go_on();

    // The pools are built again to take in what the win has unlocked. The count must be exactly
    // one: the new client is there and is not listed twice.
    scrGlobalListsGenerator();
    EXPECT_EQ(std::ranges::count(hero_pools().hero_list[Pool::neutral], "hero_cat16_h1"_kind), 1);
}

TEST_F(Catastrophes, ALossByTheClockPleasesTheHorsemanAndLeavesTheClientToBeJudged) {
    open(9);
    const int before = onstage().onstage_war();
    dither_through(theme_of(medieval));

    EXPECT_EQ(onstage().onstage_war(), before + 25);
    // A loss also counts as having met the first catastrophe, but the next line shows that it is
    // not stored as won.
    EXPECT_EQ(load(saves::firstcatast), 1);
    EXPECT_FALSE(load(saves::catastrophe_won(6)));
    EXPECT_TRUE(client_at_desk()->kind().name().starts_with("hero_cat6"));
    expect_the_stage_to_go_on();
    wait(300);
    // Counts cannot be negative, so a sum of zero means that none of the three kinds is left.
    EXPECT_EQ(count(particle_kind) + count(banner) + count("opt_catast_descr"_kind), 0);
}

TEST_F(Catastrophes, TheBannerLeavesTheLastVerdictReadable) {
    open(9);
    win(theme_of(medieval));
    const Instance* praise = first("fine_side_dialog"_kind);
    ASSERT_TRUE(praise) << "the last client of a won catastrophe was judged right";
    // A smaller depth lies nearer to the viewer.
    EXPECT_LT(praise->depth, first(banner)->depth) << "the pop-up stands in front of the banner";
}

TEST_F(Catastrophes, CardsSetTheClockAndTheLength) {
    open(fate_stage, {Card::fast_catastrophe, Card::long_catastrophe});
    begin(theme_of(medieval));
    EXPECT_EQ(first<opt_catast>()->seconds_left(), 3);
    // The stage is opened with both cards, so the short clock and the longer queue are checked to
    // work together.
    EXPECT_EQ(hero_pools().catastherolist.size(), 15u);

    open(fate_stage, {Card::untimed_catastrophe});
    begin(theme_of(medieval));
    // As long as dither_through allows for a loss by the clock. Still being in the catastrophe
    // after it shows that no time runs, and the display stays at 99.
    wait(700);
    EXPECT_TRUE(in_catastrophe());
    EXPECT_EQ(first<opt_catast>()->seconds_left(), 99);
}

TEST_F(Catastrophes, AFatalOneEndsTheDayEitherWayButOnlyAWinGetsABanner) {
    // What both ways of losing must leave behind: the day ends in trouble, the catastrophe is
    // still in force, and nothing is stored. The ASSERT ends the lambda alone, before it reads a
    // trigger that may not exist.
    const auto expect_trouble_unrecorded = [] {
        ASSERT_TRUE(stage_state().stage_end);
        EXPECT_EQ(first<StageEndTrigger>("stageend_trigger"_kind)->type, StageEnd::trouble);
        EXPECT_TRUE(in_catastrophe()) << "never lost as such";
        EXPECT_FALSE(exists(banner));
        EXPECT_FALSE(is_stored(saves::firstcatast));
    };
    open(fate_stage, {Card::fatal_catastrophe});
    dither_through(theme_of(medieval));
    wait(5);
    expect_trouble_unrecorded();

    open(fate_stage, {Card::fatal_catastrophe});
    begin(theme_of(medieval));
    // A verdict needs a client who is ready for it, so the intro and his arrival must pass first.
    until(ready_for_verdict, 600);
    judge_wrong(Destination::hell);
    wait(5);
    expect_trouble_unrecorded();

    // After a win the day ends as well, but by way of the banner, and the win is counted.
    open(fate_stage, {Card::fatal_catastrophe});
    win(theme_of(medieval));
    EXPECT_TRUE(stage_state().stage_end);
    EXPECT_EQ(load(saves::catast1count(7)), 1);
}

TEST_F(Catastrophes, TheRotationShowsEveryThemeOnceAndNewcomersNext) {
    open(10);
    store(saves::firstcatast, 7); // as good as 1
    std::set<int> seen;
    // Nine turns must fill a set of nine. A set drops repeats, so a theme shown twice would leave
    // another one missing.
    for (int turn = 0; turn < 9; ++turn) seen.insert(started_by(scrCatastStarter).number);
    EXPECT_EQ(seen, (std::set{1, 3, 6, 8, 9, 16, 17, 19, 21}));

    // The later stage lets three more themes in. They have not been shown yet, so the next three
    // turns must be theirs, ahead of the nine already seen.
    stage_state().current_stage = 17;
    seen.clear();
    for (int turn = 0; turn < 3; ++turn) seen.insert(started_by(scrCatastStarter).number);
    EXPECT_EQ(seen, (std::set{31, 33, 34}));

    // The lowest score is next, and of the two at 0.0 the first, at index 1, is taken. Its new
    // score, between 0.6 and 0.7, places it behind the 0.5 and ahead of the 0.9.
    const RotationTurn turn = next_in_rotation(std::array{0.9, 0.0, 0.5, 0.0}, rng());
    EXPECT_EQ(turn.chosen, 1u);
    EXPECT_NEAR(turn.new_score, 0.65, 0.05);
}

// The horseman walks along the foot of the view, where the last verdict's banner stands.
TEST_F(Catastrophes, ItsIntroTakesTheLastVerdictsBannerDown) {
    open(6);
    show_error("the explanation");
    // Without this the last check would also pass if the banners had never been shown.
    ASSERT_TRUE(exists("error_side_dialog"_kind) && exists("error_side_dialog2"_kind));
    begin(theme_of(medieval));
    wait(1);
    EXPECT_FALSE(exists("error_side_dialog"_kind) || exists("error_side_dialog2"_kind));
}

TEST_F(Catastrophes, OfTwoHorsemenCardsPlagueDecides) {
    open(fate_stage);
    activate(Card::hunger_catastrophe);
    activate(Card::plague_catastrophe);
    // Repeated, because a single start could turn out to be plague's by chance.
    for (int turn = 0; turn < 20; ++turn)
        EXPECT_EQ(started_by(scrCatastStarterDLC).horseman, Horseman::plague);
}

using FateDayCatastrophes = GameTest;

// Quotas too high to be met before the day is half done, so that no call home comes first.
TEST_F(FateDayCatastrophes, AHorsemansCardBringsHisOwn) {
    // Goes through a whole fate day for each card instead of starting a catastrophe by hand, so
    // the stage itself must choose the moment and the theme.
    for (const auto& [card, horseman] : {std::pair{Card::hunger_catastrophe, Horseman::hunger},
                                         {Card::war_catastrophe, Horseman::war},
                                         {Card::plague_catastrophe, Horseman::plague}}) {
        stage(fate_stage, {card});
        ASSERT_TRUE(active(card));
        fate_state().fc_max = {99, 99, 99};
        autoplay([] { return exists<opt_catast>(); }, 20000);
        // Half done can mean either thirty right verdicts or half of the day's time, whichever
        // comes first.
        EXPECT_TRUE(stage_state().rightcount >= 30 ||
                    stage_state().stagetimer >= stage_state().stagetimermax / 2);
        EXPECT_EQ(first<opt_catast>()->theme().horseman, horseman)
            << first<opt_catast>()->theme().controller.name();
    }
}

// The queue is what the stage calls to the desk, where a client is expected, so any other kind in
// it would be out of place. The queues are drawn at random, hence thirty from each theme.
TEST_F(Catastrophes, EveryThemeQueuesOnlyClients) {
    for (const CatastropheTheme& theme : catastrophe_themes())
        for (Kind kind : theme.draw_queue(30, rng()))
            EXPECT_TRUE(is_kind_of(kind, hero_parent::id)) << kind.name();
}

TEST_F(Catastrophes, SoakEveryThemeIsWonAndLost) {
    for (const CatastropheTheme& theme : catastrophe_themes()) {
        SCOPED_TRACE(theme.controller.name());
        open(43);
        win(theme);
        EXPECT_TRUE(load(saves::catastrophe_won(theme.number)));
        expect_the_stage_to_go_on();

        // The stage is opened afresh, so that the loss does not start from what the win has left.
        open(43);
        dither_through(theme);
        EXPECT_EQ(stage_state().mode_catastrofa, CatastropheMode::lost);
        expect_the_stage_to_go_on();
    }
}

// Runs the intro once for each screen shape and judges it by what was drawn rather than by the
// positions of the objects.
class IntroOnEveryScreen : public QuietStage, public testing::WithParamInterface<Screen> {
protected:
    IntroOnEveryScreen()
        : QuietStage({.display = GetParam().display,
                      .system = GetParam().system,
                      .fullscreen = GetParam().fullscreen}) {}

    // Where a standing horseman was drawn in the last frame: the top of his head, his middle and his feet,
    // how far he reaches to each side, and whether he lay in front of the card's words and logo.
    struct Figure {
        double head, middle, feet, left, right;
        bool in_front = false;
    };
    // War's head is a sprite of its own. The card's words are the letters drawn within its box.
    std::optional<Figure> drawn_figure(Sprite logo, const Rect& card) {
        std::optional<Figure> figure;
        // Becomes true once a letter inside the card has been drawn. A horseman who comes later in
        // the list therefore lies in front of the words.
        bool behind_words = false;
        std::vector<Rect> logos;
        for (const auto& entry : engine().draw_list()) {
            const auto* quad = std::get_if<Quad>(&entry);
            if (quad && std::holds_alternative<GlyphFill>(quad->fill)) {
                const Rect letter = bounds_of(quad->corners);
                // Two boxes overlap when each begins before the other ends, in both directions.
                // Boxes that merely touch do not count.
                if (card.left < letter.right && letter.left < card.right && card.top < letter.bottom &&
                    letter.top < card.bottom)
                    behind_words = true;
            }
            const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
            if (!fill) continue;
            const SpriteInfo& sprite = *fill->sprite;
            if (sprite.sprite == logo) logos.push_back(bounds_of(quad->corners));
            if (!sprite.sprite.name().starts_with("s_apoc_")) continue;
            const Vec2 top_left = quad->corners[0];
            // The size on screen of one sprite pixel. A part 50 pixels high drawn 200 high gives
            // 4, so a point 10 pixels below the top of the part lands 40 below the top left
            // corner. This carries the mask and the origin over to the view.
            const double pixel = (quad->corners[3].y - top_left.y) / fill->part.height();
            const auto at = [&](Vec2 point) { return top_left + (point - fill->part.top_left()) * pixel; };
            const Vec2 head = at({sprite.mask.left, sprite.mask.top});
            const Vec2 foot = at({sprite.mask.right, sprite.mask.bottom});
            if (sprite.sprite == "s_apoc_war_head"_sprite) {
                // The head only widens a figure already found, so it counts when it is drawn after
                // the body.
                if (!figure) continue;
                figure->head = std::min(figure->head, head.y);
                figure->left = std::min(figure->left, head.x);
                figure->right = std::max(figure->right, foot.x);
            } else if (sprite.sprite.name().ends_with("_stand")) {
                // Starts the figure anew, so if several are drawn the last one is reported.
                figure = Figure{head.y, at(sprite.origin).y, foot.y, head.x, foot.x, behind_words};
            }
        }
        // The logo is compared at the end, because it may be drawn before or after him. Any
        // overlap counts against him, whichever of the two lies in front.
        if (figure)
            for (const Rect& drawn : logos)
                if (drawn.left < figure->right && figure->left < drawn.right && drawn.top < figure->feet &&
                    figure->head < drawn.bottom)
                    figure->in_front = false;
        return figure;
    }

    // The omens, the theme's particles, drawn in the last frame after the top bar and over it.
    std::string over_the_top_bar() {
        std::string found;
        // Omens listed before the bar are hidden by it and do no harm; those after it are
        // collected by name, so that a failure tells which they were.
        bool bar_drawn = false;
        const double bar_foot = camera().top + 100;
        for (const auto& entry : engine().draw_list()) {
            const auto* quad = std::get_if<Quad>(&entry);
            if (!quad) continue;
            const Rect box = bounds_of(quad->corners);
            // The bar is known by its shape: a solid fill across the whole view whose lower edge
            // lies within 1 of 100 below the top.
            if (std::holds_alternative<SolidFill>(quad->fill) && box.left <= camera().left &&
                box.right >= camera().right && std::abs(box.bottom - bar_foot) < 1)
                bar_drawn = true;
            const auto* fill = std::get_if<SpriteFill>(&quad->fill);
            if (bar_drawn && fill && fill->sprite->sprite.name().starts_with("s_catast_") &&
                box.top < bar_foot - 1 && box.bottom > camera().top && box.right > camera().left &&
                box.left < camera().right)
                found += std::string(fill->sprite->sprite.name()) + ' ';
        }
        return found;
    }

    // Whether, after the last horseman drawn, something solid across the whole view covers the view's foot
    // from above his feet: an edge that he stands behind, rather than the screen's end cutting him.
    bool stands_behind_an_edge() {
        bool after_him = false, edge = false;
        double feet = 0;
        for (const auto& entry : engine().draw_list()) {
            const auto* quad = std::get_if<Quad>(&entry);
            if (!quad) continue;
            const Rect box = bounds_of(quad->corners);
            if (const auto* fill = std::get_if<SpriteFill>(&quad->fill);
                fill && fill->sprite->sprite.name().ends_with("_stand")) {
                after_him = true;
                // Whatever was found for an earlier horseman no longer counts; the edge must come
                // after the last one.
                edge = false;
                feet = box.bottom;
            } else if (after_him && std::holds_alternative<SolidFill>(quad->fill) &&
                       box.left <= camera().left && box.right >= camera().right &&
                       box.top < camera().bottom && box.top < feet && box.bottom >= camera().bottom) {
                edge = true;
            }
        }
        return edge;
    }
};

// Under the card he rises as far as it lets him, behind the bottom bar's front edge. Where the view is too
// short for the whole of him there, he steps in front of the card and stands whole beside its words, over the
// bottom bar; the scenes of covered words check that he lies over none of them.
TEST_P(IntroOnEveryScreen, TheHorsemanShowsUnderTheCardOrStandsWholeBesideIt) {
    open(6);
    for (Kind theme : {"opt_catast_1812"_kind, "opt_catast_smudgel"_kind, "opt_catast_pizza"_kind,
                       "opt_catast_halloween"_kind}) {
        SCOPED_TRACE(theme.name());
        destroy_all(opt_catast::id);
        destroy_all(hero_parent::id);
        const CatastropheTheme& played =
            *std::ranges::find(catastrophe_themes(), theme, &CatastropheTheme::controller);
        start_catastrophe(played);
        // As the intro's omens come in, at its middle, and as he fades at its end.
        for (const int frames : {30, 70, 120, 15}) {
            wait(frames);
            const std::optional<Rect> card = first<opt_catast>()->card();
            ASSERT_TRUE(card);
            EXPECT_EQ(over_the_top_bar(), "") << "what flies in lies over the top bar";
            const auto figure = drawn_figure(played.logo.sprite, *card);
            ASSERT_TRUE(figure);
            const auto [head, middle, feet, left, right, in_front] = *figure;
            // Downwards is positive. This is where his head would be with his feet 100 below the
            // view's foot: with head 500, feet 900 and the view ending at 720, 500 - (900 - 820) =
            // 420.
            const double standing = head - (feet - (camera().bottom + 100)); // his feet on the walk's line
            const bool short_view = GetParam().system != System::gnu_linux;
            if (!short_view) {
                EXPECT_GE(head, card->bottom) << "his head lies under the card";
                EXPECT_LE(head + (middle - head) / 2, camera().bottom) << "less than his upper half shows";
                // His head may lie up to 16 under the card, or lower if that is where it comes
                // when he stands on the walk's line; the 1 allows for rounding.
                EXPECT_LE(head, std::max(card->bottom + 16, standing) + 1)
                    << "he stays lower than the card lets him";
                // Feet inside the view are cut by nothing, so an edge is asked for only when they
                // lie below it.
                if (feet > camera().bottom) {
                    EXPECT_TRUE(stands_behind_an_edge())
                        << "the screen's foot cuts him, not the stage's edge";
                }
                continue;
            }
            EXPECT_LT(head, card->bottom) << "the card leaves him room under it";
            // The frame reaches art_scale beyond the card's box, so that much is added before
            // comparing with the bar, which is 100 high.
            EXPECT_GE(card->top - art_scale, camera().top + 100) << "the card's frame lies over the top bar";
            EXPECT_TRUE(in_front) << "the card or the logo hides him";
            EXPECT_GE(head, camera().top + 100) << "the top bar cuts his head";
            EXPECT_LE(feet, camera().bottom) << "the screen's foot cuts him";
            // Together with the check above, his feet must lie within the height of the bottom
            // bar, give or take 1.
            EXPECT_GE(feet, camera().bottom - 100 - 1) << "he floats over the bottom bar";
            EXPECT_GE(left, card->right) << "he stands over the card's frame";
            EXPECT_LE(right, camera().right) << "the screen's edge cuts him";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, IntroOnEveryScreen, testing::ValuesIn(screens),
                         [](const auto& test) { return std::string(test.param.name); });

// Brings one chosen client at a time to the desk of a fate stage and tries what is peculiar to
// him.
class Victims : public QuietStage {
protected:
    Victims() { open(fate_stage); }

    // Waits until the client has fully appeared, as clicks and steps are measured from the desk. A
    // kind that is not a client makes the cast throw. The reference is good until the client is
    // destroyed, as the next call does.
    hero_parent& bring(Kind kind) {
        destroy_all(hero_parent::id);
        auto& client = dynamic_cast<hero_parent&>(*create(kind, desk_spot));
        until([&] { return client.fully_shown(); }, 120);
        return client;
    }
};

TEST_F(Victims, TheHooliganEndsTheDayWithHisThirteenthStep) {
    const hero_parent& hooligan = bring("hero_cat10_h2_agr"_kind);
    // The limit allows 30 frames for each of 13 steps. The steps are 15 wide, so he must stop 195
    // to the right of the desk.
    until([] { return stage_state().stage_end; }, 390);
    EXPECT_EQ(hooligan.position.x, desk_spot.x + 13 * 15);
}

TEST_F(Victims, APressFreesOneBalloonAndTheVerdictTheRest) {
    constexpr Kind balloon = "hero_cat35_balloon"_kind;
    bring("hero_cat35_h1_clown"_kind);
    // Lets the balloons be created and placed before one is looked up for its bounds.
    wait();
    click(first(balloon)->bounds()->centre());
    wait(150);
    EXPECT_EQ(count(balloon), 4);
    press(Destination::hell);
    wait(150);
    EXPECT_EQ(count(balloon), 0);
}

TEST_F(Victims, TheShirtComesOffOnceAndShowsTheTruth) {
    constexpr Kind shirt = "hero_cat25_h7_shirt"_kind;
    std::set<Destination> met;
    // Which destination is the true one varies from one man to the next, so men are brought until
    // both have been seen.
    while (met.size() < 2) {
        // A fallen shirt is an object of its own and stays when its owner is cleared away; it
        // would spoil the count for the next man.
        destroy_all(shirt);
        const hero_parent& man = bring("hero_cat25_h7"_kind);
        // The second pull must do nothing, so there is still one shirt.
        for (int pull = 0; pull < 2; ++pull) click(desk_spot + Vec2{0, 50});
        EXPECT_EQ(count(shirt), 1);
        EXPECT_EQ(man.frame, man.p_where == Destination::hell ? 2 : 1);
        met.insert(man.p_where);
    }
}

} // namespace
} // namespace ossuvel
