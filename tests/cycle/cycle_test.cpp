/*
 * Plays the game's day cycle: a stage, its results, promotions, the shop, the calendar and the
 * final. A StageCycle test typically writes values into the slot with store, loads it, ends a
 * stage with counters set by hand, and reads the outcome back with load. Later tests build a
 * TestGame of their own for a language, a display or a pad, and several of them measure the quads
 * of the last drawn frame. The helpers between the tests turn such quads into plate frames, plate
 * faces and boxes of inked pixels.
 */
#include "clients/desk.h"
#include "clients/pools.h"
#include "cycle/board.h"
#include "cycle/calendar_room.h"
#include "cycle/ranks.h"
#include "cycle/shop.h"
#include "engine/canvas.h"
#include "engine/catalog.h"
#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/rooms.h"
#include "platform/folders.h"
#include "platform/typefaces.h"
#include "shell/achievements.h"
#include "shell/caption.h"
#include "shell/text_layout.h"
#include "shell/texts.h"
#include "state/onstage.h"
#include "state/saves.h"
#include "state/stage_state.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

// Puts the slot at a chosen day and ends stages with chosen results, so a test can state its
// clients, skulls and seconds instead of playing for them.
class StageCycle : public GameTest {
protected:
    // A slot with that many days completed with an A.
    void begin_after(int days) {
        // The loop runs one stage past the given days so that the next one is open: begin_after(2)
        // completes stages 1 and 2 and opens 3. The open day gets no mark.
        for (int stage = 1; stage <= days + 1; ++stage) {
            store(saves::day_available(week_of(stage), day_of(stage)),
                  stage <= days ? DayState::completed : DayState::open);
            if (stage <= days) store(saves::day_mark(week_of(stage), day_of(stage)), Mark::a);
        }
        // Loading comes last, so the game starts from the days stored above and from whatever the
        // test stored before the call.
        load_slot();
    }

    // Ends a stage with the given result and waits for the results room. The stage is entered
    // first, since the counters are those of the running stage, and they are set before end_stage,
    // which closes the day with them. Half of the skulls, rounded down, also goes to
    // onstage_bskulls: 20 gives 10, and the default 0 gives none.
    void finish(int number, StageEnd why, int clients, double seconds, int skulls = 0) {
        stage(number);
        onstage().onstage_clients = clients;
        onstage().onstage_skulls = skulls;
        onstage().onstage_bskulls = skulls / 2;
        stage_state().stagetimer = seconds;
        // Surrender is told twice, by this flag and by the reason passed to end_stage, and the two
        // have to agree.
        stage_state().player_surrend = why == StageEnd::surrend;
        end_stage(why);
        until("stageendroom", 230);
    }

    // Adds up the saved reputation of the rivals. The sum lets a test check what they gained
    // without knowing which of them got it.
    static int rivals() {
        int sum = 0;
        for (Horseman rival : rival_horsemen) sum += load(saves::reputation(rival));
        return sum;
    }
};

// Stage 1 is played three times, and the last two are replays because the first completes it.
// Money may still grow then, while experience and death's reputation keep the values of the first
// play.
TEST_F(StageCycle, AFirstPlayPaysInFullAndAReplayOnlyTheRest) {
    finish(1, StageEnd::otpravka, 30, 80.5, 20);
    // 20 skulls and the 10 bskulls that finish derives from them make 30.
    EXPECT_EQ(load(saves::money), 30);
    EXPECT_EQ(load(saves::reaper_exp), 90);
    EXPECT_EQ(load(saves::day_mark(1, 1)), Mark::a);
    EXPECT_EQ(load(saves::day_available(1, 2)), DayState::open);
    EXPECT_EQ(load(saves::reputation(Horseman::death)), 650);
    EXPECT_EQ(rivals(), 0);

    finish(1, StageEnd::otpravka, 30, 70, 28);
    // A worse replay, with 3 clients in 20 seconds and no skulls. It must not lower the mark, put
    // its own 20 in place of the time of 70, or take the day back from completed.
    finish(1, StageEnd::vremya, 3, 20);
    // The better replay's 28 skulls and 14 bskulls come to 42, yet the two replays add only 15 to
    // the 30 already paid.
    EXPECT_EQ(load(saves::money), 45);
    EXPECT_EQ(load(saves::reaper_exp), 90);
    EXPECT_EQ(load(saves::day_mark(1, 1)), Mark::a_plus);
    EXPECT_EQ(load(saves::day_time(1, 1)), 70);
    EXPECT_EQ(load(saves::day_available(1, 1)), DayState::completed);
    EXPECT_EQ(load(saves::reputation(Horseman::death)), 650);
}

TEST_F(StageCycle, ASurrenderOpensTheNextDayButNotTheNextWeek) {
    begin_after(5);
    finish(6, StageEnd::surrend, 10, 33, 10);
    EXPECT_EQ(load(saves::money), 10);
    EXPECT_EQ(load(saves::day_mark(1, 6)), Mark::d);
    // A surrendered day is stored as played, not completed, and that is enough to open the day
    // after it.
    EXPECT_EQ(load(saves::day_available(1, 6)), DayState::played);
    EXPECT_EQ(load(saves::day_available(1, 7)), DayState::open);
    // Open is not the same as playable: day 7 is open here, yet it is refused while day 6 is only
    // played.
    EXPECT_FALSE(can_be_played(7));
    EXPECT_EQ(rivals(), 25);

    // finish does not itself ask can_be_played, so day 7 can be ended here all the same. Its
    // surrender leaves the first day of week 2 locked, although last_stage moves on to 8.
    finish(7, StageEnd::surrend, 0, 1);
    EXPECT_EQ(load(saves::day_available(2, 1)), DayState::locked);
    EXPECT_EQ(load(saves::last_stage), 8);
}

TEST_F(StageCycle, AThemeDayHoldsTheButtonUntilPromotionAndParadeAreOver) {
    // Experience and level have to be in the slot before begin_after, which loads it.
    store(saves::reaper_exp, 180);
    store(saves::reaper_lvl, 2);
    begin_after(6);
    finish(7, StageEnd::otpravka, 30, 70);
    EXPECT_EQ(load(saves::reaper_lvl), 3);
    // With 90 for the day, as 30 clients brought in the first test, 180 becomes 270; the new level
    // takes 190 of it and leaves 80.
    EXPECT_EQ(load(saves::reaper_exp), 80);
    EXPECT_TRUE(is_unlocked(Achievement::promotion1));
    EXPECT_TRUE(load(saves::theme_day_won(1)));
    EXPECT_EQ(load(saves::day_available(2, 1)), DayState::open);
    // autoplay goes on from where the last call stopped, so these calls follow the order of the
    // screens: the unlocked heroes, then speciclientsroom, then its text. The way to that room
    // takes 11 * 60 + 30 = 690, give or take 20.
    autoplay("stageend_heroes_unlock", 450);
    EXPECT_NEAR(autoplay("speciclientsroom"), 11 * 60 + 30, 20);
    EXPECT_EQ(load(saves::speciclient), 1);
    autoplay("speciclient_text1", 120);
    EXPECT_EQ(bodies_unlocked_by(107).size(), 20U);
}

TEST_F(StageCycle, TheShopKeepsItsOfferAndAnUnpaidPenaltyOutlastsAReplay) {
    store(saves::money, 20);
    store(saves::bonus1, Bonus::shield);
    store(saves::penalty1, Penalty::slow_fog);
    store(saves::penalty1bought, false);
    begin_after(2);
    // The second visit clicks the same two buttons again. Money is 8 after both visits, so the
    // purchases take 12 from the 20 just once, and entering the room anew does not charge for them
    // again.
    for (int visit = 0; visit < 2; ++visit) {
        enter("stagebonusroom"_room);
        click(*first("stagebonus_buybutton"_kind));
        click(*first("stagebonus_buy2button"_kind));
        EXPECT_EQ(load(saves::money), 8);
    }
    // Day 1 is completed already, so this is a replay, and the penalty stays in the slot after it.
    // Day 3 is the newest one, and ending it removes the penalty.
    finish(1, StageEnd::vremya, 0, 1);
    EXPECT_TRUE(active(Bonus::shield) && active(Penalty::slow_fog));
    EXPECT_EQ(load(saves::penalty1), Penalty::slow_fog);
    finish(3, StageEnd::vremya, 0, 1);
    EXPECT_FALSE(is_stored(saves::penalty1));
}

TEST_F(StageCycle, ADoubleClickInTheShopDoesNotStartAStage) {
    load_slot();
    enter("stagebonusroom"_room);
    wait(20);
    // The point is kept before the first click, because the button belongs to the shop and the
    // later clicks must land on the same spot of the room that follows.
    const Vec2 spot = first("stagebonus_playnext"_kind)->position;
    // Whichever click leaves the shop, the rest fall on stageselectroom and must not start a stage
    // there.
    for (int clicks = 0; clicks < 10; ++clicks) click(spot);
    EXPECT_EQ(current_room(), "stageselectroom"_room);
}

TEST_F(StageCycle, TheLastDayPaysTheHiredRivalAndLeadsToTheFinal) {
    store(saves::hireman, Horseman::war);
    begin_after(48);
    // begin_after(48) has left stage 49 open as the newest day, the last one before the final
    // stage.
    finish(49, StageEnd::otpravka, 50, 100);
    EXPECT_EQ(load(saves::reputation(Horseman::war)), 150);
    EXPECT_EQ(load(saves::money), 20);
    autoplay("playroom");
    // The final stage runs in the same playroom as the days do, so only the stage number tells it
    // apart. The steps below make sense for that stage alone, hence the assertion that stops the
    // test.
    ASSERT_EQ(current_stage(), final_stage);
    autoplay("gamefinalroom");
    EXPECT_EQ(load(saves::final_stage_ending), Ending::good);
    // The ending is already stored when gamefinalroom opens, while gamefinal is still false and
    // turns true by the time the sticker is there.
    EXPECT_FALSE(load(saves::gamefinal));
    autoplay("gamefinal_sticker", 600);
    EXPECT_TRUE(load(saves::gamefinal));
    autoplay("creditsroom", 60);
}

TEST_F(StageCycle, AnEpilogueComesBeforeTheResults) {
    stage(1);
    // The last screen is set while the stage runs, before end_stage leads on to the next room.
    // finish does not fit here: it allows 230 until the results, and the epilogue alone lasts 300.
    onstage().onstage_unique_lastscreen = "uniq26.bad";
    end_stage(StageEnd::vremya);
    until("afterplayroom", 230);
    EXPECT_TRUE(exists("hero_uniq26_after"_kind));
    EXPECT_EQ(until("stageendroom"), 300);
}

TEST_F(StageCycle, TheResultsSayHowTheDayEnded) {
    // Pairs a reason for the end with the row of tr_text_stageend that the results page must show.
    // The rows do not run in sequence, so a new reason needs its own row looked up in the table.
    const std::pair<StageEnd, int> reasons[] = {
        {StageEnd::otpravka, 2},        {StageEnd::zdorovyelift, 3}, {StageEnd::vremya, 4},
        {StageEnd::zdorovyaguards, 14}, {StageEnd::surrend, 15},     {StageEnd::porajenie, 19},
    };
    // Clients and seconds stay the same from one reason to the next, so the text can differ only
    // through the reason.
    for (const auto& [why, row] : reasons) {
        finish(1, why, 10, 60);
        EXPECT_EQ(first<BoardText>("stageend_pagefinish2"_kind)->text(),
                  styled(TextStyle::plain, tr_text_stageend(row)))
            << row;
    }
}

TEST_F(StageCycle, TheShopsDescriptionsEndAboveTheirButtons) {
    load_slot();
    // Lays out column 1 of each row as plain text on the small grid. A translation that needs a
    // fourth line fails here, and the row is printed to show which one it is.
    for (const TextTable& table : {tr_text_bonus, tr_text_penalty})
        for (int row = 0; row < table.height(); ++row)
            EXPECT_LE(Caption(grids::small, styled(TextStyle::plain, table(row, 1))).lines(), 3)
                << table(row);
}

// A press lands where the plate is seen: the press box of each line's button is its picture's, below the
// description's last line and above the back button.
TEST_F(StageCycle, TheShopsButtonsArePressedWhereTheirPlatesAre) {
    load_slot();
    store(saves::bonus1, Bonus{0});
    store(saves::penalty1, Penalty{3});
    enter("stagebonusroom"_room);
    const SpriteInfo& plate = *sprite_info("s_stagebonus_button"_sprite);
    for (const Kind kind : {"stagebonus_buybutton"_kind, "stagebonus_buy2button"_kind}) {
        const Instance& button = *first(kind);
        // A position marks the picture's origin, not its corner, and origin and mask are counted
        // in art pixels. So an origin x of 10 and a mask left of 2 put the picture's left edge at
        // position.x - 8 * art_scale.
        const Vec2 corner = button.position - plate.origin * art_scale;
        const Rect picture{corner.x + plate.mask.left * art_scale, corner.y + plate.mask.top * art_scale,
                           corner.x + plate.mask.right * art_scale, corner.y + plate.mask.bottom * art_scale};
        EXPECT_EQ(button.bounds(), picture);
    }
    // Counts the full shop_description_lines, whatever the offer's own text needs, so the check
    // also covers descriptions longer than the one on show.
    const double description_foot = first("stagebonus_bonusdescr"_kind)->position.y +
                                    shop_description_lines * shop_description_grid().line_height;
    EXPECT_LT(description_foot, first("stagebonus_buybutton"_kind)->bounds()->top);
    EXPECT_LT(first("stagebonus_buy2button"_kind)->bounds()->bottom,
              first("stagebonus_playback"_kind)->bounds()->top);
}

// The frame of the button plate drawn over a point in the last frame.
int drawn_plate_frame(const Engine& engine, Vec2 over) {
    const SpriteInfo* plate = sprite_info("s_stagebonus_button"_sprite);
    for (const auto& entry : engine.draw_list()) {
        const auto* quad = std::get_if<Quad>(&entry);
        const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
        // Sprites are matched by the address of their catalogue entry. Corners 0 and 2 lie
        // opposite each other, so they give the whole rectangle of a quad that is drawn upright.
        // The first match in the draw list is returned.
        if (fill && fill->sprite == plate &&
            Rect(quad->corners[0].x, quad->corners[0].y, quad->corners[2].x, quad->corners[2].y)
                .contains(over))
            return fill->frame;
    }
    // This is neither the idle frame 0 nor the lit frame 1, so a plate that was not drawn fails
    // the comparison too.
    return -1;
}

// The plate lights up under the pointer just where a press would buy: inside its press box, and not beside
// it over the price.
TEST_F(StageCycle, TheShopsPlateLightsUpJustWhereItIsPressed) {
    load_slot();
    save_slot().money = 1000;
    store(saves::bonus1, Bonus{0});
    store(saves::penalty1, Penalty{3});
    enter("stagebonusroom"_room);
    wait(60);
    const Rect box = *first("stagebonus_buybutton"_kind)->bounds();
    const int idle = 0, lit = 1;
    // Two points lie inside the box and two outside: 1 in from the right edge must still light the
    // plate, while 40 past that edge or 8 below the bottom must not. The frame is read at the
    // box's centre for all four, since the plate is being watched and not the pointer.
    for (const auto& [point, frame] : {std::pair{box.centre(), lit},
                                       {Vec2{box.right - 1, box.centre().y}, lit},
                                       {Vec2{box.right + 40, box.centre().y}, idle},
                                       {Vec2{box.left + 1, box.bottom + 8}, idle}}) {
        point_at(point);
        EXPECT_EQ(drawn_plate_frame(engine(), box.centre()), frame) << point.x << " " << point.y;
    }
}

// The face of a button's plate, inside its rim of two art pixels.
Rect plate_face(const Instance& button) {
    // The rim comes off all four sides, so the face is 4 art pixels narrower and 4 lower than the
    // mask.
    constexpr double rim = 2 * art_scale;
    const SpriteInfo& plate = *sprite_info("s_stagebonus_button"_sprite);
    const Vec2 corner = button.position - plate.origin * art_scale;
    return {corner.x + plate.mask.left * art_scale + rim, corner.y + plate.mask.top * art_scale + rim,
            corner.x + plate.mask.right * art_scale - rim, corner.y + plate.mask.bottom * art_scale - rim};
}

// Where the inked pixels of a letter's cell land in the room, or nothing for a blank.
std::optional<Rect> inked_part(const Typefaces& typefaces, const Quad& quad) {
    // The quad must carry a GlyphFill, or std::get throws; callers check this first.
    const auto& glyph = std::get<GlyphFill>(quad.fill);
    const Image cell = typefaces.draw(glyph.face, glyph.character);
    // Grows a box around the pixels with any opacity at all. Its right and bottom edges lie one
    // past the last pixel, so inked columns 1 to 5 give 1 to 6.
    std::optional<Rect> inked;
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            if (cell.at(x, y).a > 0)
                inked = inked ? Rect{std::min(inked->left, double(x)), std::min(inked->top, double(y)),
                                     std::max(inked->right, x + 1.0), std::max(inked->bottom, y + 1.0)}
                              : Rect{double(x), double(y), x + 1.0, y + 1.0};
    if (!inked) return std::nullopt;
    const Rect box = bounds_of(quad.corners);
    // The size of one cell pixel in the room. A cell 8 wide drawn 16 wide gives 2, so ink from 1
    // to 6 lands between box.left + 2 and box.left + 12.
    const Vec2 pixel{box.width() / cell.width, box.height() / cell.height};
    return Rect{box.left + inked->left * pixel.x, box.top + inked->top * pixel.y,
                box.left + inked->right * pixel.x, box.top + inked->bottom * pixel.y};
}

// Goes by the top left colour alone, so a letter that is black there counts as a shadow.
bool is_shadow(const Quad& quad) {
    return quad.colors.top_left == colors::black;
}

// Each state of a button's label stands on the face of its plate, in Latin, Cyrillic, Chinese and Korean
// letters; only their shadows fall on the rim. Under the pointer the letters wave, and reach into the rim at
// the crests of the waves, but never past it. Before the first letter the face shows as much as above it.
TEST(Shop, TheLabelsStayOnTheirPlates) {
    // A separate set of typefaces supplies the pixels of the glyphs, since the draw list holds
    // only their face and character.
    const Typefaces typefaces(find_data_folder() / "fonts");
    for (const std::string_view language : {"en", "ru", "uk", "zh", "ko"}) {
        TestGame game({.language = std::string(language)});
        game.load_slot();
        // The two passes bring up different labels: no money with the penalty unbought, then 1000
        // with the penalty already bought.
        for (const bool rich : {false, true}) {
            save_slot().money = rich ? 1000 : 0;
            store(saves::bonus1, Bonus{0});
            store(saves::bonus1bought, false);
            store(saves::penalty1, Penalty{3});
            store(saves::penalty1bought, rich);
            game.enter("stagebonusroom"_room);
            game.wait(30);
            const Rect bonus = *first("stagebonus_buybutton"_kind)->bounds();
            for (const bool pointed : {false, true}) {
                // The idle pointer rests 80 above the bonus button, outside its press box.
                game.point_at(pointed ? bonus.centre() : Vec2{bonus.centre().x, bonus.top - 80});
                int letters = 0;
                // The letters move under the pointer, so one frame would show them at one point of
                // the wave only.
                for (int frame = 0; frame < 40; ++frame) {
                    game.wait(1);
                    for (const Kind kind : {"stagebonus_buybutton"_kind, "stagebonus_buy2button"_kind}) {
                        const Instance& button = *first(kind);
                        const Rect plate = *button.bounds();
                        // Only the bonus button is pointed at, so only its letters may use the
                        // plate beyond the face, less one art pixel at the bottom. The other
                        // button is held to its face in both passes.
                        const Rect room =
                            pointed && kind == "stagebonus_buybutton"_kind
                                ? Rect{plate.left, plate.top, plate.right, plate.bottom - art_scale}
                                : plate_face(button);
                        for (const auto& entry : game.engine().draw_list()) {
                            const auto* quad = std::get_if<Quad>(&entry);
                            if (!quad || !std::holds_alternative<GlyphFill>(quad->fill) || is_shadow(*quad))
                                continue;
                            const auto ink = inked_part(typefaces, *quad);
                            // Blanks have no ink to measure, and ink centred outside the plate
                            // belongs to other text in the room.
                            if (!ink || !plate.contains(ink->centre())) continue;
                            ++letters;
                            // 3 art pixels inside the face are 5 from the plate's edge, as the rim
                            // takes 2. This holds under the pointer as well.
                            EXPECT_GE(ink->left, plate_face(button).left + 3 * art_scale)
                                << language << " " << kind.name() << ": ink " << ink->left;
                            EXPECT_TRUE(room.left <= ink->left && ink->right <= room.right &&
                                        room.top <= ink->top && ink->bottom <= room.bottom)
                                << language << " " << kind.name() << (pointed ? " pointed" : "") << ": ink "
                                << ink->left << " " << ink->top << " " << ink->right << " " << ink->bottom
                                << ", room " << room.left << " " << room.top << " " << room.right << " "
                                << room.bottom;
                        }
                    }
                }
                // Keeps the test from passing with nothing measured: 40 frames with 4 letters in
                // each, both buttons together, make 160.
                EXPECT_GE(letters, 40 * 4) << language;
            }
        }
    }
}

// The words that end a day stand on a plaque that holds them all, in the middle of any screen.
TEST(StageEnd, TheBannersPlaqueHoldsItsWordsInTheMiddle) {
    // The screens run from 4:3 through 16:9 to one wider still, where a plaque placed for a single
    // shape would miss the middle.
    for (const auto& [language, display] :
         {std::pair{"en", Vec2{1280, 960}}, {"ru", Vec2{1920, 1080}}, {"zh", Vec2{2560, 1080}}}) {
        TestGame game({.display = display, .fullscreen = true, .language = language});
        game.stage(3);
        game.wait(60);
        game.surrender();
        game.wait(40);
        const auto [left, right] = drawn_span(game.engine(), "s_stageend_plaque"_sprite);
        EXPECT_NEAR((left + right) / 2, camera().centre().x, 0.5) << language;
        const double words = Caption(grids::medium, tr_text_common(37, 5)).width();
        // The plaque must exceed the words by 48 art pixels, which is 24 on either side when they
        // are centred on it.
        EXPECT_GT(right - left, words + 2 * 24 * art_scale) << language;
    }
}

// The skulls that a board shows end four cells from their left in every script, as near their skull in
// Chinese, whose blanks and figures are narrower than the cells, as in English.
TEST(StageSelect, TheMoneyEndsAsNearItsSkullInEveryScript) {
    std::vector<double> gaps;
    for (const char* language : {"en", "zh", "ko"}) {
        TestGame game({.language = std::string(language)});
        game.load_slot();
        // The sum ends in 5, so its last figure can be found in the draw list by that character.
        save_slot().money = 45;
        game.enter("stageselectroom"_room);
        game.wait(30);
        const SpriteInfo* skull_picture = sprite_info("s_stageselect_skull"_sprite);
        std::optional<Corners> skull;
        std::vector<Corners> fives;
        for (const auto& entry : game.engine().draw_list()) {
            const auto* quad = std::get_if<Quad>(&entry);
            if (!quad) continue;
            if (const auto* fill = std::get_if<SpriteFill>(&quad->fill);
                fill && fill->sprite == skull_picture)
                skull = quad->corners;
            if (const auto* glyph = std::get_if<GlyphFill>(&quad->fill); glyph && glyph->character == U'5')
                fives.push_back(quad->corners);
        }
        ASSERT_TRUE(skull) << language;
        // Other fives may be on the screen. The one wanted is within 60 of the skull's height and
        // ends to the left of it, and the rightmost such edge is where the money ends.
        double figure = std::numeric_limits<double>::lowest();
        for (const Corners& five : fives)
            if (std::abs(five[0].y - (*skull)[0].y) < 60 && five[1].x < (*skull)[0].x)
                figure = std::max(figure, five[1].x);
        gaps.push_back((*skull)[0].x - figure);
    }
    // English, at index 0, is the measure for the other two.
    EXPECT_NEAR(gaps[1], gaps[0], 10);
    EXPECT_NEAR(gaps[2], gaps[0], 10);
}

TEST(Ranks, ANameOnOneLineJoinsItsHalvesAsTheLanguageWrites) {
    // English puts a space between the two halves of the name, Chinese puts nothing.
    for (const auto& [language, name] : {std::pair{"en", "Grim Consultant"}, {"zh", "资深阴间顾问"}}) {
        TestGame game({.language = std::string(language)});
        game.wait();
        EXPECT_EQ(rank_name(17), name);
    }
}

TEST(CalendarDays, FollowOneAnotherByMouseAndByPad) {
    for (const bool by_pad : {false, true}) {
        TestGame game;
        if (by_pad) game.use_pad();
        game.load_slot();
        game.enter("stageselectroom"_room);
        // No stage is ended by hand here: autoplay gets through day 1 by itself, and the check
        // below shows that it completed the day.
        game.autoplay("speciclient_text1");
        EXPECT_EQ(load(saves::day_available(1, 1)), DayState::completed);
        // Turns the calendar to a week that does not hold day 2, so autoplay has to find its way
        // to that day from there.
        ss_calendar().ss_current_week = 3;
        game.autoplay("apocalypseroom", 220);
        game.autoplay("stagebonusroom", 2000);
        game.autoplay("playroom", 200);
        EXPECT_EQ(current_stage(), 2);
    }
}

} // namespace
} // namespace ossuvel
