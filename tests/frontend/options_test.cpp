#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/utf8.h"
#include "frontend/options/help_pages.h"
#include "frontend/options/help_scroller.h"
#include "frontend/options/menu.h"
#include "shell/music.h"
#include "shell/texts.h"
#include "state/room_return.h"
#include "state/saves.h"
#include "state/stage_state.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

constexpr int fade_frames = 12;
constexpr Vec2 back_button{730, 1280};
constexpr double scroller_line = 1222; // of the help book

void open_from(TestGame& game, Room opener, Room screen = options_hub_room) {
    room_return().optmain_prevroom = opener;
    game.enter(screen);
    game.wait(fade_frames);
}

std::string hub_items() {
    std::string items;
    for (const Instance& item : every_instance()) {
        if (dynamic_cast<const MenuItem*>(&item))
            items += std::string(item.kind().name().substr(std::size("optionsmain"))) + " ";
    }
    return items;
}

const std::string& text_of(Kind kind) {
    return first<MenuText>(kind)->caption.text();
}

class Options : public GameTest {
protected:
    using GameTest::GameTest;

    void open(Room screen) { open_from(*this, "gameselectroom"_room, screen); }
    void press(Kind item) { click(*first(item)); }
    void pause_a_stage() {
        stage(3);
        autoplay([] { return stage_state().rightcount == 1; });
        key(Key::escape);
        wait(fade_frames);
    }
};

TEST(OptionsHub, OffersWhatFitsTheRoomThatOpenedIt) {
    const std::tuple<Room, System, std::string> cases[] = {
        {"playroom"_room, System::gnu_linux, "continue helpbook settings surrend "},
        {"lockpickroom"_room, System::gnu_linux, "continue helpbook settings "},
        {"reaper_room4"_room, System::gnu_linux, "continue helpbook settings mainmenugo gameexit "},
        {"stagebonusroom"_room, System::ios, "continue helpbook settings mainmenugo "},
        {"gameselectroom"_room, System::gnu_linux, "continue settings gameexit "},
        {"gameselectroom"_room, System::ios, "continue settings "},
    };
    for (const auto& [opener, system, items] : cases) {
        TestGame game({.system = system});
        open_from(game, opener);
        EXPECT_EQ(hub_items(), items) << opener.name();
    }
}

// Phones and tablets have no Esc key: the hub and Fate's room keep a corner that leads to the options.
TEST(OptionsHub, OnAPhoneTheHubAndFatesRoomOpenItFromTheirCorner) {
    const std::pair<Room, Kind> corners[] = {{"apocalypseroom"_room, "apoc_notemenu"_kind},
                                             {"fateroom"_room, "fateroom_menu"_kind}};
    for (const auto& [room, corner] : corners) {
        TestGame game({.system = System::android});
        game.load_slot();
        store(saves::fate_helper(load(saves::quota_level)), true); // Fate has no lesson to give
        game.enter(room);
        game.wait(fade_frames);
        ASSERT_TRUE(exists(corner)) << room.name();
        game.click(*first(corner));
        game.wait(fade_frames);
        EXPECT_EQ(current_room(), options_hub_room) << room.name();
        EXPECT_EQ(room_return().optmain_prevroom.name(), room.name());
    }
    TestGame desktop;
    desktop.load_slot();
    desktop.enter("apocalypseroom"_room);
    desktop.wait(fade_frames);
    EXPECT_FALSE(exists("apoc_notemenu"_kind));
}

TEST_F(Options, AStageStandsStillThroughEveryScreenAndResumes) {
    pause_a_stage();
    const double clock = stage_state().stagetimer;
    for (Kind item : {"optionsmain_helpbook"_kind, "optionsmain_settings"_kind, "optionsmain_surrend"_kind}) {
        press(item);
        ASSERT_NE(current_room(), options_hub_room) << item.name();
        key(Key::escape);
        const bool fades_in = exists("effect_screenblack"_kind);
        EXPECT_EQ(fades_in, item == "optionsmain_helpbook"_kind);
        if (fades_in) press("optionsmain_continue"_kind); // too early to count
        wait(fade_frames);
    }
    press("optionsmain_continue"_kind);
    EXPECT_EQ(current_room(), "playroom"_room);
    EXPECT_EQ(stage_state().stagetimer, clock);
    EXPECT_EQ(stage_state().rightcount, 1);
    EXPECT_FALSE(stage_state().player_surrend);
}

TEST_F(Options, ThePadSurrendersOnlyOnYes) {
    pause_a_stage();
    use_pad();
    const auto ask = [&] {
        for (int step = 0; step < 6; ++step) pad(PadButton::down); // the cursor stops on the last item
        pad(pad_a);
        ASSERT_EQ(current_room(), surrender_question_room);
    };
    ask();
    pad(PadButton::down);
    pad(pad_a);
    EXPECT_EQ(current_room(), options_hub_room);
    ask();
    pad(pad_a);
    wait();
    EXPECT_TRUE(stage_state().stage_end);
}

TEST_F(Options, TheWaysOutOfACareerAskFirst) {
    load_slot();
    open_from(*this, "stageselectroom"_room);
    press("optionsmain_gameexit"_kind);
    press("optionsreallyexit_no"_kind);
    press("optionsmain_mainmenugo"_kind);
    press("optionsmainmenugo_yes"_kind);
    ASSERT_EQ(current_room(), "gameselectroom"_room);

    key(Key::escape);
    until("optionsmainroom", 30);
    wait(fade_frames);
    press("optionsmain_gameexit"_kind);
    press("optionsreallyexit_yes"_kind);
    EXPECT_EQ(current_room(), "gameexitroom"_room);
}

TEST_F(Options, LevelsLandOnTheirEndsAndEverySettingSurvivesTwoRestarts) {
    constexpr Vec2 sound_minus{930, 920}, music_plus{1330, 1000};
    open(settings_room);
    for (int press = 0; press < 10; ++press) click(sound_minus);
    EXPECT_EQ(settings().sound_vol, 0);
    for (int press = 0; press < 8; ++press) click(music_plus);
    const bool was_fullscreen = window().fullscreen;
    press("optionsSFX_fullscreen"_kind);
    press("optionsSFX_controls"_kind);
    press("optionsCONTROL_keyleft"_kind);
    key('q');

    for (int run = 0; run < 2; ++run) {
        restart();
        wait(2);
        EXPECT_EQ(settings().sound_vol, 0);
        EXPECT_EQ(settings().music_vol, 0.5);
        EXPECT_NE(window().fullscreen, was_fullscreen);
        EXPECT_EQ(settings().button_key[Binding::left], 'Q');
    }
}

// Each system's rows stand one under another from the top, with no gap for a row that it lacks, and the
// full-screen row's box is ticked exactly while the game asks for full screen.
TEST(OptionsSettings, TheRowsCloseUpAndTheFullScreenBoxShowsItsState) {
    const std::pair<System, std::vector<std::string>> cases[] = {
        {System::gnu_linux, {"controls", "sound", "music", "fullscreen"}},
        {System::xbox_one, {"controls", "sound", "music"}},
        {System::android, {"sound", "music"}},
    };
    for (const auto& [system, rows] : cases) {
        TestGame game({.system = system});
        open_from(game, "gameselectroom"_room, settings_room);
        std::vector<std::string> found;
        for (const Instance& item : every_instance()) {
            if (!dynamic_cast<const MenuItem*>(&item) || item.kind() == "optionsSFX_back"_kind) continue;
            EXPECT_EQ(item.position.y, menu_corner.y + 300 + 80 * std::ssize(found)) << item.kind().name();
            found.emplace_back(item.kind().name().substr(std::size("optionsSFX")));
        }
        EXPECT_EQ(found, rows);
        EXPECT_EQ(exists("optionsSFX_switch"_kind), system == System::gnu_linux);
        if (system != System::gnu_linux) continue;
        for (int press = 0; press < 2; ++press) {
            const bool asked = window().fullscreen;
            game.wait();
            EXPECT_EQ(first("optionsSFX_switch"_kind)->frame, asked ? 1 : 0);
            game.click(*first("optionsSFX_fullscreen"_kind));
            game.wait(2);
            EXPECT_NE(window().fullscreen, asked);
        }
    }
}

TEST_F(Options, TheStageMusicComesBackOutOfSilence) {
    pause_a_stage();
    press("optionsmain_settings"_kind);
    use_pad();
    pad(PadButton::down);
    pad(PadButton::down);
    for (int press = 0; press < 4; ++press) pad(PadButton::left);
    wait(70);
    EXPECT_EQ(audio().level(music_of(Track::stage)), 0);
    pad(PadButton::right);
    wait(70);
    EXPECT_NEAR(audio().level(music_of(Track::stage)), 0.4 * 0.05, 1e-6);
    EXPECT_EQ(settings().sound_vol, 1);
}

TEST_F(Options, TheCardRefusesATakenLetterAndGivesUpOnAnyOtherKey) {
    constexpr Kind card = "optionsCONTROL_sticker"_kind;
    open(controls_room);
    press("optionsCONTROL_keyright"_kind);
    click(back_button); // while it drops in
    key('a');
    wait(60);
    ASSERT_TRUE(exists(card));
    key(Key::space);
    key('k'); // while it leaves
    wait(20);
    EXPECT_FALSE(exists(card));
    EXPECT_EQ(settings().button_key, default_key_bindings);
    click(back_button);
    EXPECT_EQ(current_room(), settings_room);
}

TEST_F(Options, HelpPagesOpenAndGrowWithTheCareerAndFitTheAlbum) {
    wait();
    std::vector<int> open_at_first;
    for (int page = 1; page <= help_page_count; ++page) {
        if (help_page_text(page, 1)) open_at_first.push_back(page);
        const std::string text = help_page_text(page, 49).value();
        EXPECT_LE(Caption(help_page_grid(text), text).lines(), 15) << page;
    }
    EXPECT_EQ(open_at_first, (std::vector{1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(help_page_text(9, 9), tr_text_helpstickers(9, 1));
    EXPECT_EQ(help_page_text(11, 9), tr_text_helpstickers(11, 1) + tr_text_helpstickers(11, 2));
}

TEST_F(Options, TheHelpBookOpensOnlyUnlockedStickersAndRemembersItsPlace) {
    constexpr Kind name = "optionshelp_pagename"_kind;
    constexpr Vec2 middle{1000, 970};
    // Brings the page's sticker, among the others, next to the middle of the album.
    const auto scroll_to = [&](int page) { click({800 + 400.0 * (page - 1) / 47, scroller_line}); };
    load_slot();
    store(saves::last_stage, 22);
    open(help_book_room);

    scroll_to(27);
    click(middle);
    EXPECT_EQ(text_of(name), tr_text_helpstickers(0, 0));
    scroll_to(26);
    click(middle);
    EXPECT_EQ(text_of(name), tr_text_helpstickers(26, 0));
    scroll_to(1); // the scroller is idle under a page
    click(back_button);
    EXPECT_EQ(text_of(name), tr_text_helpstickers(0, 0));

    click(middle);
    key(Key::escape);
    open(help_book_room);
    use_pad();
    pad(pad_a);
    EXPECT_EQ(text_of(name), tr_text_helpstickers(26, 0));
    pad(pad_b);
    pad(pad_b);
    EXPECT_EQ(current_room(), options_hub_room);
}

// Every page reaches down into the lower half of the album, the short ones with their lines spread, and ends
// above its foot: the first page, of the shortest, and the spies' page, the longest.
TEST_F(Options, APageReachesDownThePageAndEndsOnIt) {
    constexpr double page = help_page_lines * help_line_height;
    load_slot();
    store(saves::last_stage, 49);
    open(help_book_room);
    const Caption& text = first<MenuText>("optionshelp_descr1"_kind)->caption;
    for (const double thumb : {800.0, 800 + 400.0 * 25 / 47}) {
        click({thumb, scroller_line});
        click({thumb == 800 ? 680.0 : 1000.0, 930});
        ASSERT_NE(text.text(), "") << thumb;
        const double last_line = (text.lines() - 1) * text.grid().line_height;
        EXPECT_GE(last_line, page / 2) << text.text();
        EXPECT_LE(last_line + help_line_height, page) << text.text();
        click(back_button);
    }
}

// A page whose text leaves its lower lines blank is stamped under the text and on the page; one that fills
// them is not. The first page is short in Chinese and full in English.
TEST(OptionsHelpBook, AShortPageIsStampedUnderItsText) {
    constexpr double page_foot = 1356;
    for (const auto& [language, stamped] : {std::pair{"zh", true}, {"en", false}}) {
        SCOPED_TRACE(language);
        TestGame game({.language = language});
        game.load_slot();
        store(saves::last_stage, 49);
        open_from(game, "gameselectroom"_room, help_book_room);
        game.click({680, 930});
        game.wait();
        std::optional<Rect> stamp;
        for (const auto& entry : game.engine().draw_list()) {
            const auto* quad = std::get_if<Quad>(&entry);
            const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
            if (fill && fill->sprite->sprite == "s_optionshelp_stamp"_sprite)
                stamp = Rect{quad->corners[0].x, quad->corners[0].y, quad->corners[2].x, quad->corners[2].y};
        }
        ASSERT_EQ(stamp.has_value(), stamped);
        if (!stamp) continue;
        const MenuText& text = *first<MenuText>("optionshelp_descr1"_kind);
        EXPECT_GT(stamp->top, text.caption.box(text.position)->bottom);
        EXPECT_LE(stamp->bottom, page_foot);
    }
}

// Wherever the strip stands, the stickers that are seen lie whole on the album's open page, at least two
// of them in full, and three at either end of the strip, so that the album never opens half bare.
TEST_F(Options, TheHelpBookShowsOnlyWholeStickersAndFillsThePage) {
    constexpr double page_left = 476, page_right = 1528;
    open(help_book_room);
    for (double thumb = 800; thumb <= 1200; thumb += 2.5) {
        click({thumb, scroller_line});
        wait();
        int whole = 0;
        for (const Instance& sticker : each("optionshelp_sticker_parent"_kind)) {
            if (sticker.alpha == 0) continue;
            SCOPED_TRACE(testing::Message() << "thumb at " << thumb << ", sticker at " << sticker.position.x);
            const Rect box = sticker.bounds().value();
            EXPECT_GE(box.left, page_left);
            EXPECT_LE(box.right, page_right);
            whole += sticker.alpha == 1;
        }
        EXPECT_GE(whole, thumb == 800 || thumb == 1200 ? 3 : 2) << thumb;
    }
}

// The quads of one sprite drawn in the last frame.
std::vector<Quad> drawn(const TestGame& game, Sprite sprite) {
    std::vector<Quad> quads;
    for (const auto& entry : game.engine().draw_list()) {
        const auto* quad = std::get_if<Quad>(&entry);
        const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
        if (fill && fill->sprite->sprite == sprite) quads.push_back(*quad);
    }
    return quads;
}

// Under the stickers the album keeps its contents, a tab for every page, open or still to come, in the
// order of the strip, on a phone too, and no sticker's name runs into it, in any language or at any place of
// the strip; a new slot's album opens with pages 1 to 7 in view but 3, whose place waits empty.
TEST(OptionsHelpBook, TheContentsShowEveryPageUnderTheNames) {
    constexpr Sprite tab = "s_optionshelp_tab"_sprite;
    for (const System system : {System::gnu_linux, System::android}) {
        TestGame game({.system = system});
        game.load_slot();
        open_from(game, "playroom"_room, help_book_room);
        game.wait();
        std::vector<Quad> tabs = drawn(game, tab);
        ASSERT_EQ(tabs.size(), help_page_count);
        std::ranges::sort(tabs, {}, [](const Quad& quad) { return quad.corners[0].x; });
        std::string open;
        for (const Quad& quad : tabs) open += std::get<SpriteFill>(quad.fill).frame == 1 ? 'o' : '.';
        EXPECT_EQ(open.substr(0, 8), "oo.oooo.");
        EXPECT_EQ(open.find('o', 8), std::string::npos);
    }
    for (const char* language : {"en", "ru", "zh", "ko"}) {
        SCOPED_TRACE(language);
        TestGame game({.language = language});
        game.load_slot();
        store(saves::last_stage, 49);
        open_from(game, "gameselectroom"_room, help_book_room);
        for (double at = 800; at <= 1200; at += 8) {
            game.click({at, scroller_line});
            game.wait();
            const std::vector<Quad> tabs = drawn(game, tab);
            ASSERT_FALSE(tabs.empty());
            const double contents_top = tabs.front().corners[0].y;
            for (const auto& entry : game.engine().draw_list()) {
                const auto* quad = std::get_if<Quad>(&entry);
                if (!quad || !std::holds_alternative<GlyphFill>(quad->fill)) continue;
                const double top = quad->corners[0].y, bottom = quad->corners[2].y;
                // The names, between the stickers and the contents.
                if (top > 1000 && top < contents_top) {
                    EXPECT_LT(bottom, contents_top) << at;
                }
            }
            const std::vector<Quad> thumb = drawn(game, "s_optionshelp_scroller"_sprite);
            ASSERT_EQ(thumb.size(), 1);
            EXPECT_LT(tabs.front().corners[2].y, thumb.front().corners[0].y);
        }
    }
}

// A page still to come waits on its empty place with its picture and its name printed faintly, as an album
// prints them before the stickers come: on a new slot's first page, the third, beside the first two.
TEST(OptionsHelpBook, AnEmptyPlaceShowsItsPictureAndNameFaintly) {
    TestGame game;
    game.load_slot();
    open_from(game, "gameselectroom"_room, help_book_room);
    game.wait();
    std::map<int, double> pictures; // the page's, and how opaque
    for (const Quad& quad : drawn(game, "s_optionshelp_stuff"_sprite))
        pictures[static_cast<int>(std::get<SpriteFill>(quad.fill).frame) + 1] = quad.alpha;
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[1], 1);
    EXPECT_EQ(pictures[2], 1);
    EXPECT_GT(pictures[3], 0.1);
    EXPECT_LT(pictures[3], 0.5);

    std::u32string faint;
    for (const auto& entry : game.engine().draw_list()) {
        const auto* quad = std::get_if<Quad>(&entry);
        const auto* glyph = quad ? std::get_if<GlyphFill>(&quad->fill) : nullptr;
        const bool shadow = quad && quad->colors.top_left == colors::black;
        if (glyph && !shadow && quad->alpha > 0.1 && quad->alpha < 0.5 && quad->corners[0].y > 1000)
            faint += glyph->character;
    }
    EXPECT_EQ(encode_utf8(faint), "Purgatory");
}

TEST(OptionsHelpBook, OnATouchScreenASwipeScrollsAndATapOpens) {
    TestGame game({.system = System::android});
    game.load_slot();
    open_from(game, "playroom"_room, help_book_room);
    game.wait(20);

    input().pointer = {1050, 970};
    input().mouse.press(MouseButton::left);
    game.wait();
    game.point_at({1000, 970});
    input().mouse.release(MouseButton::left);
    game.wait();
    EXPECT_GT(first<optionshelp_scroller>()->share(), 0);
    EXPECT_EQ(text_of("optionshelp_descr1"_kind), "");

    game.click({700, 970}); // the first sticker, at the strip's left end
    EXPECT_EQ(text_of("optionshelp_descr1"_kind), help_page_text(1, 1));
}

} // namespace
} // namespace ossuvel
