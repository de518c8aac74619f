// Every language has all that English has, and every text fits the place that its screen has for it.

#include "clients/agents_sticker.h"
#include "clients/bubbles.h"
#include "cycle/board.h"
#include "cycle/calendar_room.h"
#include "cycle/final_room.h"
#include "cycle/ranks.h"
#include "cycle/result_page.h"
#include "cycle/shop.h"
#include "engine/host.h"
#include "engine/storage.h"
#include "engine/utf8.h"
#include "fate/card_look.h"
#include "frontend/options/help_pages.h"
#include "frontend/options/menu.h"
#include "frontend/screens.h"
#include "frontend/slot_card.h"
#include "home/notes.h"
#include "shell/fonts.h"
#include "shell/loading_room.h"
#include "shell/text_layout.h"
#include "shell/texts.h"
#include "stage/desk/calls.h"
#include "stage/popups.h"
#include "state/card.h"
#include "state/settings.h"
#include "state/stages.h"
#include "support/game_test.h"
#include "support/text_rules.h"

namespace ossuvel {
namespace {

// More rows than a table has. The loops also stop at the table's end, so this reads as "to the
// last row".
constexpr int last_row = 9999;
// No field has this index, so it cannot be mistaken for a real one.
constexpr int any_field = -1;
// With this many lines, what can still fail a text is a word longer than a line.
constexpr int as_many_lines_as_needed = 999;

// The grid that a screen sets a text on, and the lines it has room for.
struct Room {
    // Its line length, in cells, is what the text is wrapped at; the other properties of the grid
    // do not matter to the fit.
    TextGrid grid;
    int lines = 1;
};

// Talk along the top of the picture stays above the clients' heads and the telephone's answers.
Room along_the_top() {
    return {camera_wide_grid(), 5};
}

// As many cells of the grid as there are in so many pixels, and no more than the grid has.
Room within(double pixels, TextGrid grid, int lines = 1) {
    // A cell that does not fit whole does not count: 300 pixels hold 10 cells of 30, but 7 of 38,
    // as 7.9 is cut down. The smaller of this and the grid's own length is taken, so a wide place
    // never lengthens the grid's lines.
    const int cells = static_cast<int>(pixels / cell_width(grid.advance));
    return {grid.wrapped_at(std::min(cells, grid.line_length)), lines};
}

// A label on a board's button stays on its plate.
Room on_plate(const ButtonSeat& seat) {
    return within(seat.box.width(), board_label_grid);
}

// A screen's own cells, wider in Chinese and Korean.
Room cells(int cells, int wide_cells, int lines) {
    // The cells are wider in these scripts, so the same width on the screen holds fewer of them,
    // and the caller gives both counts.
    return {grids::small.wrapped_at(wide_script() ? wide_cells : cells), lines};
}

// Some rows of a table, or one field of them, and where they are shown. A text that a screen completes
// with a number is checked with the longest number that it can show.
struct TextPlace {
    TextTable table;
    int first_row;
    // The last row is included, so a single row has the same number twice.
    int last_row;
    int field;
    // A function and not a value, so that the room can be worked out for the language in force
    // when a test asks for it.
    std::function<Room()> room;
    // Added to the end of each field that the place covers, with its own leading space where the
    // screen shows one.
    std::string_view completion = "";
};

TextPlace everywhere(TextTable table, std::function<Room()> room) {
    return {table, 0, last_row, any_field, std::move(room)};
}

// Pairs rows of the tables with the places that show them. A field may be covered by more than one
// entry and must then fit each: all fields of row 38 of the common texts must fit a speech, and
// its field 3 a banner's second line too. Some grids are read while this list is built, so it must
// be built after the language is set, as the tests do by calling it in their bodies.
std::vector<TextPlace> text_places() {
    const auto speech = [] { return Room{speech_grid(), speech_lines}; };
    // The inner function keeps its own copy of the grid, because it is called after this one has
    // returned.
    const auto one_line = [](TextGrid grid) { return [grid] { return Room{grid}; }; };
    const auto second_line = one_line(banner_second_line_grid);
    const auto key_label = [] { return within(624, grids::large); }; // the letters' column
    const auto sound_label = [] { return within(wide_script() ? 270 : 340, grids::large); }; // to the bar
    const auto question = [] { return Room{menu_grid.wrapped_at(20), 3}; }; // above the answers
    const auto shop_label = [] { return within(shop_plate_width, shop_label_grid()); };
    // The number picks one of the day page's grids; its lines differ in their settings, but share
    // one width in pixels.
    const auto day_line = [](int line) {
        return [line] { return within(day_page_width, day_page_grids[line]); };
    };
    const auto beside_medal = [] { return within(report_line_width, grids::small); };
    // The number of lines is left open here, so these pages are checked for split words alone. An
    // entry that needs a limit, such as the one above the grade, sets its own.
    const auto final_page = [] { return Room{final_page_grid(), as_many_lines_as_needed}; };
    return {
        everywhere(tr_text_brief_death, along_the_top),
        everywhere(tr_text_tutorial, along_the_top),
        everywhere(tr_text_prankercall, along_the_top),
        everywhere(tr_text_deathquests, along_the_top),
        everywhere(tr_text_notdeathquests, along_the_top),
        everywhere(tr_text_apoc_endquest, along_the_top),
        everywhere(tr_text_apoc_trashtalk, along_the_top),
        everywhere(dlc_tr_text_tutorial, along_the_top),
        everywhere(dlc_tr_text_fatecall_stageend, along_the_top),
        {tr_text_reapercall, 2, 98, 0, along_the_top},
        {dlc_tr_text_reapercall, 2, 73, 0, along_the_top},
        {tr_text_herospeech, 0, 1246, any_field, speech},
        {tr_text_herospeech, 1247, 1249, any_field, along_the_top},
        {tr_text_herospeech, 1250, last_row, any_field, speech},
        everywhere(dlc_tr_text_herospeech, speech),
        {tr_text_common, 41, 44, any_field, speech},
        {tr_text_common, 45, 53, any_field, [] { return Room{grids::small}; }},
        {tr_text_common, 54, 54, any_field,
         [] {
             return Room{grids::huge.wrapped_at(20), 2};
         }},
        {tr_text_common, 38, 38, any_field, speech},
        {tr_text_common, 38, 38, 3, second_line},
        {tr_text_common, 39, 39, any_field,
         [] {
             return Room{agents_sticker_grid, 1};
         }},
        {tr_text_common, 40, 40, any_field, second_line},
        {tr_text_common, 55, 55, any_field, speech},
        {tr_text_common, loading_word_row, loading_word_row, 0, one_line(loading_word_grid)},
        {dlc_tr_text_common, 3, 3, any_field,
         [] {
             return Room{elevator_popup_grid(), 3};
         }},
        {dlc_tr_text_common, 4, 4, any_field, speech},
        {tr_text_common, 37, 37, any_field, [] { return Room{grids::small}; }},
        // The desk's pop-ups and banners.
        {tr_text_common, 0, 5, any_field,
         [] {
             return Room{elevator_popup_grid(), 3};
         }},
        {tr_text_common, 56, 57, any_field,
         [] {
             return Room{elevator_popup_grid(), 3};
         }},
        {tr_text_common, 6, 8, any_field, one_line(guards_popup_grid)},
        {tr_text_common, 9, 22, any_field, one_line(grids::medium.centred())},
        {tr_text_phrases_error, 0, 0, any_field, one_line(grids::large.centred())},
        {tr_text_phrases_error, 1, last_row, any_field, one_line(banner_second_line_grid)},
        {dlc_tr_text_phrases_error, 0, last_row, any_field, one_line(banner_second_line_grid)},
        {tr_text_helpstickers, 0, last_row, 0, one_line(menu_grid.wrapped_at(21))},

        // The options: titles, items, questions, the key rows and the hints under them.
        {tr_text_optionsmain, 0, 0, any_field, one_line(menu_grid)},
        {tr_text_optionsmain, 1, 4, any_field, one_line(menu_grid)},
        {tr_text_optionsmain, 5, 5, any_field, one_line(menu_grid.wrapped_at(15))},
        {tr_text_optionsmain, 6, 7, any_field, sound_label},
        {tr_text_optionsmain, 9, 11, any_field, one_line(menu_grid)},
        {tr_text_optionsmain, 12, 12, 0,
         [] {
             // In Chinese and Korean the question gets 15 cells for a line instead of 20.
             return Room{menu_grid.wrapped_at(wide_script() ? 15 : 20), 3};
         }},
        {tr_text_optionsmain, 13, 13, any_field, one_line(grids::large)},
        {tr_text_optionsmain, 14, 17, 0, key_label},
        {tr_text_optionsmain, 18, 18, 0,
         [] { return cells(14, settings().lang == Language::zh ? 10 : 12, 3); }},
        {tr_text_optionsmain, 19, 19, 0, one_line(grids::small)},
        {tr_text_optionsmain, 20, 20, 0, [] { return cells(30, 20, 3); }},
        {tr_text_optionsmain, 21, 21, 0, question},
        {tr_text_optionsmain, 22, 22, any_field, one_line(menu_grid)},
        {tr_text_optionsmain, 23, 23, 0, question},
        {tr_text_optionsmain, 24, 24, any_field, one_line(grids::large)},

        // The shop.
        {tr_text_bonus, 0, last_row, 0, one_line(shop_name_grid)},
        {tr_text_bonus, 0, last_row, 1,
         [] {
             return Room{shop_description_grid(), shop_description_lines};
         }},
        {tr_text_penalty, 0, last_row, 0, one_line(shop_name_grid)},
        {tr_text_penalty, 0, last_row, 1,
         [] {
             return Room{shop_description_grid(), shop_description_lines};
         }},
        {tr_text_stagebonus, 1, 4, any_field, shop_label},
        {tr_text_stagebonus, 5, 5, any_field, [] { return on_plate(seats::wide_right); }},
        {tr_text_stagebonus, 6, 6, any_field, [] { return on_plate(seats::back); }},
        {tr_text_stagebonus, 7, 7, any_field, one_line(grids::small)},

        // The calendar.
        {tr_text_stageselect, 0, 0, any_field, one_line(week_grid), " 10"},
        {tr_text_stageselect, 2, 3, any_field, [] { return on_plate(seats::wide_right); }},
        {tr_text_stageselect, 4, 4, 0, day_line(0), " 99/99"},
        {tr_text_stageselect, 5, 5, 0, day_line(1), " 99/99"},
        {tr_text_stageselect, 6, 6, 0, day_line(2), " 999.9s"},
        {tr_text_stageselect, 7, 7, 0, day_line(3), " A+"},
        {tr_text_stageselect, 10, 10, any_field, [] { return on_plate(seats::back); }},
        {tr_text_stageselect, 11, 12, 0, day_line(0)},
        {tr_text_stageselect, 13, 14, 0,
         [] {
             return Room{day_page_grids[1], day_hint_lines};
         }},

        // Results, the final and the credits.
        {tr_text_stageend, 0, 1, any_field, one_line(grids::large.wrapped_at(15))},
        {tr_text_stageend, 2, 4, any_field, one_line(grids::small)},
        {tr_text_stageend, 5, 6, any_field, beside_medal, " 999/999"},
        {tr_text_stageend, 7, 7, any_field, beside_medal, " +9999"},
        {tr_text_stageend, 8, 8, any_field, beside_medal},
        {tr_text_stageend, 9, 9, any_field, one_line(grids::small), " A+"},
        {tr_text_stageend, 10, 10, any_field, one_line(grids::small.wrapped_at(25))},
        {tr_text_stageend, 12, 12, any_field, beside_medal, " 999.9s"},
        {tr_text_stageend, 19, 19, any_field, one_line(grids::small)},
        {dlc_tr_text_stageend, 12, 14, any_field, beside_medal, " 99"},
        {dlc_tr_text_stageend, 8, 8, any_field, beside_medal},
        {tr_text_stageend, 11, 11, any_field, [] { return on_plate(seats::middle); }},
        {tr_text_stageend, 14, 15, any_field, one_line(grids::small)},
        {tr_text_stageend, 16, 17, any_field, one_line(grids::huge.wrapped_at(20))},
        {tr_text_stageend, 18, 18, any_field, [] { return on_plate(seats::right); }},
        {dlc_tr_text_stageend, 11, 11, any_field, [] { return on_plate(seats::middle); }},
        {tr_text_gamefinal, 0, 0, 0, one_line(grids::large.wrapped_at(20))},
        {tr_text_gamefinal, 0, 0, 1, final_page, "+99999"},
        {tr_text_gamefinal, 0, 0, 2,
         [] {
             return Room{final_page_grid(), 3};
         }}, // above the grade
        {tr_text_gamefinal, 1, last_row, any_field, final_page},
        {tr_text_gamefinal, 2, 2, 1, [] { return Room{final_page_grid()}; },
         "\\5(\\19999\\5)\\6*1.24"}, // Death's sum
        {tr_text_credits, 0, 0, 0, one_line(credits_name_grid)},
        {tr_text_credits, 1, 7, any_field, one_line(credits_line_grid)},
        {tr_text_credits, 1, 5, 2, one_line(credits_name_grid)},
        // German and Ukrainian thank on a page that is set like those of the roles.
        {tr_text_credits, 7, 7, 2,
         [] {
             // This entry adds to the one for rows 1 to 7, which already asks the thanks to fit
             // the line grid. In German and Ukrainian the field must fit the name grid as well; in
             // other languages this asks for the same again.
             const bool as_a_role = settings().lang == Language::de || settings().lang == Language::uk;
             return Room{as_a_role ? credits_name_grid : credits_line_grid};
         }},
        {tr_text_credits, 12, 12, 0, one_line(credits_name_grid)},

        // A catastrophe's title over its logo, and what happened under it.
        {tr_text_catastrophes, 87, 87, any_field, one_line(grids::huge.wrapped_at(20))},
        {tr_text_catastrophes, 88, 88, any_field,
         [] {
             return Room{grids::small.wrapped_at(20), 3};
         }},
        {tr_text_catastrophes, 0, 33, any_field,
         [] {
             return Room{grids::small.wrapped_at(20), 3};
         }},
        {tr_text_catastrophes, 45, 74, any_field,
         [] {
             return Room{grids::small.wrapped_at(15), 2};
         }},
        {dlc_tr_text_catastrophes, 0, last_row, any_field,
         [] {
             return Room{grids::small.wrapped_at(20), 3};
         }},
        {dlc_tr_text_common, 0, 2, any_field, [] { return Room{grids::small}; }},
        {dlc_tr_text_common, 5, 7, any_field, [] { return Room{grids::small}; }},
        {tr_text_mainmenu, 0, 0, any_field,
         [] {
             return Room{grids::large.wrapped_at(15), 2};
         }},
        {tr_text_mainmenu, 2, 2, any_field,
         [] {
             return Room{SlotCard::grid(true), SlotCard::lines};
         }},
        {dlc_tr_text_mainmenu, 0, 2, any_field,
         [] {
             return Room{SlotCard::grid(false), SlotCard::lines};
         }},
        {dlc_tr_text_fatecards, 0, 0, any_field, one_line(grids::large.wrapped_at(20))},
        {dlc_tr_text_stageend, 0, 0, any_field, one_line(grids::small)},
        {dlc_tr_text_stageend, 1, 1, any_field, one_line(grids::large.wrapped_at(15))},
        {dlc_tr_text_stageend, 2, 2, any_field, one_line(grids::small)},
        {dlc_tr_text_stageend, 20, 20, any_field, one_line(grids::huge.wrapped_at(20))},
        {dlc_tr_text_reaperroom, 1, 9, any_field,
         [] {
             return Room{home_note_grid(info_note_line_length), home_note_lines(info_note_lines)};
         }},
    };
}

// Runs each of its tests once for every language. The language is changed before the body starts,
// so rooms, grids and composed pages that a test asks for are those of its own language.
class ContentOfLanguage : public GameTest, public testing::WithParamInterface<Language> {
protected:
    // The rooms of some screens depend on the language.
    void SetUp() override { change_language(GetParam()); }

    // Reads a table from the data files in the language asked for, whatever language is set, so
    // that a test can hold its own rows against the English ones. A file that cannot be read is
    // parsed as an empty text instead of ending the test here.
    static TextRows rows_of(const TextTable& table, Language language) {
        return csv_load(host().data.read(table.path(language)).value_or(""));
    }
};

// Lines break at spaces; a break anywhere else means a word that is longer than a line.
bool fits(std::string_view text, const Room& room) {
    const TextLayout layout = lay_out(text, room.grid.line_length);
    // A break is proper when a space stands on either side of it. "Hello |world" passes, because
    // the line ends in its space; "a|b" has letters on both sides and is a split word. A no-break
    // space is not U' ', so it counts as a letter here, and words joined by one must stay on one
    // line.
    const auto splits_word = [](const PlacedCharacter& one, const PlacedCharacter& next) {
        return one.line != next.line && one.character != U' ' && next.character != U' ';
    };
    // Lines are counted from the widths and not from the characters, because a line can be empty:
    // a word too long for its line may leave a blank line before it, and that takes room too.
    return std::ssize(layout.lineWidth) <= room.lines &&
           std::ranges::adjacent_find(layout.characters, splits_word) == layout.characters.end();
}

using Words = std::vector<std::u32string_view>;

// Short words that should stand on the line of the word after them. They are listed in lower case,
// so the word looked up must be lowered first. Any language but Russian gets the Ukrainian list,
// which is why the callers ask for these two languages alone.
const Words& leading_words(Language language) {
    static const Words russian{U"в",  U"к",  U"с",  U"у",  U"о",  U"и",  U"а",  U"я",  U"во", U"ко",
                               U"со", U"из", U"от", U"до", U"на", U"за", U"по", U"об", U"не", U"ни"};
    static const Words ukrainian{U"в",  U"у",  U"з",  U"і",  U"й",  U"а",  U"о",  U"я",  U"на",
                                 U"за", U"до", U"по", U"із", U"зі", U"зо", U"об", U"не", U"ні"};
    return language == Language::ru ? russian : ukrainian;
}

// Words and the dash that should stay on the line of the word before them and so must not begin a
// line.
const Words& trailing_words(Language language) {
    static const Words russian{U"же", U"ж", U"ли", U"ль", U"бы", U"б", U"—"};
    static const Words ukrainian{U"же", U"ж", U"би", U"б", U"—"};
    return language == Language::ru ? russian : ukrainian;
}

// Where a Russian or Ukrainian text breaks as a typesetter would not let it: after a short word or a
// number, or before a particle or a dash, unless the text joined there would no longer fit its room.
std::vector<std::u32string> loose_breaks(std::string_view text, const Room& room, Language language) {
    const Words& leading = leading_words(language);
    const Words& trailing = trailing_words(language);
    const auto lower = [](std::u32string word) {
        // Lowers Cyrillic capitals by their place in Unicode: those from U+0410 to U+042F lie 0x20
        // below their small letters, those from U+0400 to U+040F lie 0x50 below. So U+0412 becomes
        // U+0432, and the Ukrainian U+0407 becomes U+0457. Other characters stay as they are.
        for (char32_t& letter : word)
            if (letter >= U'\u0400' && letter < U'\u0430') letter += letter < U'\u0410' ? 0x50 : 0x20;
        return word;
    };
    const auto is_number = [](std::u32string_view word) {
        // The check for an empty word is needed, since all_of is true of an empty range and a
        // blank line would pass as a number.
        return !word.empty() && std::ranges::all_of(word, [](char32_t c) { return c >= U'0' && c <= U'9'; });
    };
    const TextLayout layout = lay_out(text, room.grid.line_length);
    std::vector<std::u32string> lines(layout.lineWidth.size());
    std::vector<int> breaking_space(lines.size()); // its place in the text
    for (const PlacedCharacter& placed : layout.characters) {
        lines[placed.line] += placed.character;
        // Positions count from one and take in the codes, so one less is the index in the decoded
        // text. Later spaces overwrite earlier ones, which leaves the last space of the line, the
        // one it breaks at.
        if (placed.character == U' ') breaking_space[placed.line] = placed.position - 1;
    }
    std::vector<std::u32string> found;
    // Looks at each pair of neighbouring lines; the last line has none after it, and a text of one
    // line gives no pairs.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        // On a line of spaces alone find_last_not_of gives npos, and npos + 1 is 0, so the result
        // is empty. The next line relies on the same: with no space in the line, the whole of it
        // is its last word.
        const std::u32string before = lines[line].substr(0, lines[line].find_last_not_of(U' ') + 1);
        const std::u32string last = before.substr(before.find_last_of(U' ') + 1);
        const std::u32string first = lines[line + 1].substr(0, lines[line + 1].find(U' '));
        // Punctuation is cut off for the comparison, so that a particle with a comma after it is
        // still found in the list. The report keeps the word as it stands.
        const std::u32string word = first.substr(0, first.find_first_of(U",.!?:;…"));
        // A number is loose only before a word that starts beyond U+00FF, such as a Cyrillic one.
        // After "30" a break before "секунд" counts, one before a Latin word or another number
        // does not.
        const bool loose = std::ranges::find(leading, lower(last)) != leading.end() ||
                           std::ranges::find(trailing, lower(word)) != trailing.end() ||
                           (is_number(last) && !first.empty() && first.front() > U'\u00ff');
        if (!loose) continue;
        // Tries the cure before reporting the break. In 11 cells "Лифт на третьем этаже" breaks
        // after "на"; with a no-break space there it runs "Лифт", "на третьем", "этаже", still
        // three lines, so the break is reported. Each break is tried on a fresh copy, with the
        // others left as they were.
        std::u32string joined = decode_utf8(text);
        joined[breaking_space[line]] = U'\u00a0';
        if (fits(encode_utf8(joined), room)) found.push_back(last + U' ' + first);
    }
    return found;
}

// Whether a colour runs onto a punctuation mark: in Chinese and Korean a mark is a cell of its own, and a
// coloured comma after a word reads as part of it. A text coloured whole may keep its stops.
bool colours_a_mark(std::string_view text) {
    // The full-width marks of Chinese and the Latin ones that Korean uses are both looked for.
    constexpr std::u32string_view marks = U"\uFF0C\u3002\uFF1A\uFF1B\uFF01\uFF1F\u3001\u2026,.:;!?";
    // The text is cut into runs, each with the character of the code that opened it. Text before
    // the first code goes to a run with code 0, so there is always a last run to add to.
    std::vector<std::pair<char32_t, std::u32string>> runs{{U'0', {}}};
    const std::u32string characters = decode_utf8(text);
    for (std::size_t at = 0; at < characters.size(); ++at) {
        // A backslash takes the character after it as its code, and neither joins the text of a
        // run. One at the very end has nothing to take and is kept as text.
        if (characters[at] == U'\\' && at + 1 < characters.size())
            runs.emplace_back(characters[++at], std::u32string{});
        else
            runs.back().second += characters[at];
    }
    // A run of nothing but spaces shows no colour, so it must not count as a second one.
    const auto shows = [](const auto& run) {
        return run.second.find_first_not_of(U' ') != std::u32string::npos;
    };
    // With fewer than two runs that show, the text is of one colour and may keep its stops. In
    // "\\3空白牌。 \\0 " the last run holds a single space, so the stop passes.
    if (std::ranges::count_if(runs, shows) < 2) return false;
    // Any code but 0 counts as a colour. "\\0指向\\5便条， \\0或" has the comma in the run of code 5 and
    // is caught; with "\\0" moved before the comma, the mark falls into a plain run.
    return std::ranges::any_of(runs, [&](const auto& run) {
        return run.first != U'0' && run.second.find_first_of(marks) != std::u32string::npos;
    });
}

TEST(TextRules, FindAFieldThatBreaksTheEnglishCodesOrRows) {
    // Two rows of different lengths, so that a missing field and a missing row can be told apart.
    // An extra row in a translation does no harm, but each missing part is counted.
    const TextRows english{{"\\5Go", "Stay"}, {"Rest"}};
    for (const auto& [rows, breaks] : std::initializer_list<std::pair<TextRows, int>>{
             {{{"\\5Va", "Reste"}, {"Repos"}, {"extra"}}, 0},
             {{{"\\5Va", "Re\\1ste"}, {"Repos \\0"}}, 0},
             {{{"Va", "Reste"}, {"Repos"}}, 1},       // the English starts with a code
             {{{"\\5Va", "\\1Reste"}, {"Repos"}}, 1}, // and this one does not
             {{{"\\5Va", "Re\\ste"}, {"Repos\\"}}, 2},
             {{{"\\5Va", "Re\\7ste"}, {"\\1\\2Repos"}}, 2},
             {{{"\\5Va", " \\0 "}, {"Repos"}}, 1}, // shows nothing
             {{{"\\5Va"}}, 2},                     // a field and a row are missing
         })
        EXPECT_EQ(std::ssize(breaks_of_english(rows, english)), breaks) << testing::PrintToString(rows);
}

TEST(TextRules, FindAColourThatRunsOntoAMark) {
    for (const auto& [text, colours] : std::initializer_list<std::pair<std::string_view, bool>>{
             {"\\0指向\\5便条， \\0或", true}, // the comma after the word
             {"\\0下\\2地狱。", true},         // the stop at the end
             {"\\5发光。 点掉\\0看", true},    // across two phrases
             {"\\5클릭. \\0놓으면", true},     // a Latin stop in Korean
             {"\\0指向\\5便条\\0， 或", false},
             {"\\5有保险！毫发无损。", false}, // coloured whole
             {"\\3空白牌。 \\0 ", false},
         })
        EXPECT_EQ(colours_a_mark(text), colours) << text;
}

TEST_P(ContentOfLanguage, HasEveryRowAndFieldOfEnglish) {
    // Every fault is added as a failure of its own, so one run lists them all instead of stopping
    // at the first.
    for (const TextTable& table : all_text_tables())
        for (const std::string& fault :
             breaks_of_english(rows_of(table, GetParam()), rows_of(table, Language::en)))
            ADD_FAILURE() << table.path(GetParam()) << ", " << fault;
}

// Where a mark takes a cell, a colour ends at its word.
TEST_P(ContentOfLanguage, ColoursWordsAndNotTheMarksAfterThem) {
    // A test for the wide scripts; the other languages pass without a look at their tables.
    if (!wide_script()) return;
    for (const TextTable& table : all_text_tables()) {
        const TextRows rows = rows_of(table, GetParam());
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t field = 0; field < rows[row].size(); ++field)
                EXPECT_FALSE(colours_a_mark(rows[row][field]))
                    << table.path(GetParam()) << ", row " << row << ", field " << field << ": "
                    << rows[row][field];
    }
}

TEST_P(ContentOfLanguage, FitsItsScreens) {
    for (const TextPlace& place : text_places()) {
        const TextRows rows = rows_of(place.table, GetParam());
        // Asked for once for each place, in the language under test.
        const Room room = place.room();
        // Stops at the end of the table as well as at the place's last row. A row that a
        // translation lacks is therefore not reported here but by HasEveryRowAndFieldOfEnglish.
        for (int row = place.first_row; row <= place.last_row && row < std::ssize(rows); ++row) {
            for (int field = 0; field < std::ssize(rows[row]); ++field) {
                if (place.field != any_field && place.field != field) continue;
                // The number is joined on before the text is laid out, since it may be what pushes
                // the last word onto another line.
                const std::string text = rows[row][field] + std::string(place.completion);
                EXPECT_TRUE(fits(text, room))
                    << place.table.path(GetParam()) << ", row " << row << ", field " << field << " ("
                    << room.grid.line_length << " cells, " << room.lines << " lines): " << text;
            }
        }
    }
}

// Where a Korean text leaves its last word alone on a line, though joined to the word before it by a
// no-break space it would still fit its room: the pair that should stand together.
std::optional<std::u32string> lone_last_word(std::string_view text, const Room& room) {
    const TextLayout layout = lay_out(text, room.grid.line_length);
    const int line_count = std::ssize(layout.lineWidth);
    // A text on one line has no earlier line that its last word could have been cut off from.
    if (line_count < 2) return std::nullopt;
    std::u32string last_line;
    for (const PlacedCharacter& placed : layout.characters)
        if (placed.line == line_count - 1) last_line += placed.character;
    // Trailing spaces go first, or they would look like a second word. If nothing else is on the
    // line, npos + 1 is 0 and all of it is erased.
    last_line.erase(last_line.find_last_not_of(U' ') + 1);
    // A space inside the line means that the last word has company, and a no-break space means
    // that it has been joined already.
    if (last_line.empty() || last_line.find_first_of(U" \u00a0") != std::u32string::npos) return std::nullopt;
    std::u32string joined = decode_utf8(text);
    // From here on the whole text is searched, with its codes, because the space to replace must
    // be found by its index there and not on the laid-out line.
    const std::size_t end = joined.find_last_not_of(U' ');
    const std::size_t space = joined.find_last_of(U' ', end);
    if (end == std::u32string::npos || space == std::u32string::npos) return std::nullopt;
    const std::size_t before = joined.find_last_of(U' ', space - 1);
    // The pair runs from after the space before it to the last character, which is end - before
    // characters. Without such a space before is npos, the largest value of its type, and the
    // unsigned difference wraps round to end + 1, the length from the start of the text.
    const std::u32string pair = joined.substr(before == std::u32string::npos ? 0 : before + 1, end - before);
    // As with loose breaks, the cure is tried first. In 12 cells "한 칸만 맞추면 결산 끝인데." leaves its
    // last word alone; joined, "결산" moves down to it and the text still has two lines, so the pair
    // is returned.
    joined[space] = U'\u00a0';
    if (!fits(encode_utf8(joined), room)) return std::nullopt;
    return pair;
}

TEST(TextRules, FindALineThatEndsInAShortWordOrANumber) {
    struct Case {
        std::string_view text;
        int lines; // of 11 cells
        int breaks;
    };
    // The lines allowed decide some cases. "Ждите всех — потом" breaks before the dash; joined, it
    // becomes "Ждите", "всех —", "потом", which is a fault to report only because three lines are
    // allowed. "Не помещается" needs 13 cells when joined and would be split, so its break is
    // accepted.
    for (const auto& [text, lines, breaks] : std::initializer_list<Case>{
             {"\\0Лифт на третьем этаже", 3, 1}, // "на" ends the first line
             {"\\0Лифт на\u00a0третьем этаже", 3, 0},
             {"\\0Ждите 30 секунд", 2, 1},
             {"\\0Ждите тут же всех", 2, 1}, // "же" begins the second line
             {"\\0Ждите всех — потом", 3, 1},
             {"\\0Не помещается", 2, 0},         // joined, the two words would not fit on a line
             {"\\0Ждите тут же всех там", 2, 0}, // nor, joined, the text on its two lines
         })
        EXPECT_EQ(std::ssize(loose_breaks(text, {grids::small.wrapped_at(11), lines}, Language::ru)), breaks)
            << text;
}

TEST(TextRules, FindAKoreanLineThatEndsOnALoneWord) {
    struct Case {
        std::string_view text;
        int lines; // of 12 cells
        bool lone;
    };
    for (const auto& [text, lines, lone] : std::initializer_list<Case>{
             {"\\0한 칸만 맞추면 결산 끝인데.", 2, true},
             {"\\0한 칸만 맞추면 결산\u00a0끝인데.", 2, false},
             {"\\0이 줄 맞나요?", 2, false},                                 // one line
             {"\\0한 칸만 맞추면 결산 끝 맞죠.", 2, false},                  // ends on two words
             {"\\0그러니까 이건 정말 어처구니없는 일이었습니다.", 3, false}, // the two would not fit a line
         })
        EXPECT_EQ(lone_last_word(text, {grids::small.wrapped_at(12), lines}).has_value(), lone) << text;
}

// A client's line closes on its verb; left alone on the bubble's last line it reads as an afterthought.
TEST_P(ContentOfLanguage, KeepsTheLastWordOfAKoreanClientLineInCompany) {
    if (GetParam() != Language::ko) return;
    for (const TextPlace& place : text_places()) {
        // The places are used for their rooms, and those of other tables are passed over. The
        // field of a place is not looked at, because the entries for this table cover any field.
        if (place.table.name != tr_text_herospeech.name) continue;
        const TextRows rows = rows_of(place.table, GetParam());
        const Room room = place.room();
        for (int row = place.first_row; row <= place.last_row && row < std::ssize(rows); ++row)
            for (int field = 0; field < std::ssize(rows[row]); ++field)
                if (const auto pair = lone_last_word(rows[row][field], room))
                    ADD_FAILURE() << place.table.path(GetParam()) << ", row " << row << ", field " << field
                                  << " leaves alone the last word of \"" << encode_utf8(*pair)
                                  << "\": " << rows[row][field];
    }
}

TEST_P(ContentOfLanguage, KeepsShortWordsOnTheLineOfTheWordTheyLead) {
    if (GetParam() != Language::ru && GetParam() != Language::uk) return;
    for (const TextPlace& place : text_places()) {
        const TextRows rows = rows_of(place.table, GetParam());
        const Room room = place.room();
        for (int row = place.first_row; row <= place.last_row && row < std::ssize(rows); ++row)
            for (int field = 0; field < std::ssize(rows[row]); ++field) {
                // The same choice of rows and fields as in FitsItsScreens, but the text is taken
                // without the number that completes it.
                if (place.field != any_field && place.field != field) continue;
                for (const std::u32string& words : loose_breaks(rows[row][field], room, GetParam()))
                    ADD_FAILURE() << place.table.path(GetParam()) << ", row " << row << ", field " << field
                                  << " (" << room.grid.line_length << " cells) breaks in \""
                                  << encode_utf8(words) << "\": " << rows[row][field];
            }
    }
}

TEST_P(ContentOfLanguage, FitsThePagesOfTheHelpBook) {
    const TextRows rows = rows_of(tr_text_helpstickers, GetParam());
    // Row 0 has no page to check here. In the other rows field 0 is the sticker's name, and the
    // rest together make up the page.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        std::string page;
        // The fields are joined with nothing between them, so any space between two of them must
        // be in the table.
        for (std::size_t field = 1; field < rows[row].size(); ++field) page += rows[row][field];
        // The grid is chosen from the page's own text, so the page has to be complete before its
        // grid is asked for.
        EXPECT_TRUE(fits(page, {help_page_grid(page), 15}))
            << tr_text_helpstickers.path(GetParam()) << ", row " << row << ": " << page;
        // The name has to fit twice: here on two lines under its sticker, and in text_places on
        // one line of 21 cells.
        const std::string& name = rows[row][0];
        EXPECT_TRUE(fits(name, {help_sticker_name_grid(name), 2}))
            << tr_text_helpstickers.path(GetParam()) << ", the name under sticker " << row << ": " << name;
    }
}

// A name breaks onto the plaque's second line where the table says, and each part keeps to its line.
TEST_P(ContentOfLanguage, FitsThePlaquesOfTheRanks) {
    const TextRows rows = rows_of(tr_text_ranks, GetParam());
    for (std::size_t level = 0; level < rows.size(); ++level) {
        // A row without fields makes at() throw and so fails the test, where [] would read past
        // the end.
        const std::string& name = rows[level].at(0);
        // Starts with one empty part, so a name without a break gives one part and each break adds
        // another. A break at the very end leaves an empty last part, which still counts as a
        // line.
        std::vector<std::string> parts{""};
        for (char character : name)
            character == rank_line_break ? parts.emplace_back() : parts.back() += character;
        EXPECT_LE(std::ssize(parts), rank_plaque_lines)
            << tr_text_ranks.path(GetParam()) << ", row " << level;
        // The parts are checked one by one, each in a room of a single line, so a part that wraps
        // by itself fails even if the plaque has a line to spare.
        for (const std::string& part : parts)
            EXPECT_TRUE(fits(part, within(rank_plaque_width, rank_plaque_grid)))
                << tr_text_ranks.path(GetParam()) << ", row " << level << ": " << name;
    }
}

// Every greeting with every excuse, and descriptions of as many lines as a call can have.
TEST_P(ContentOfLanguage, FitsTheTelephone) {
    for (int greeting = 0; greeting < call_greetings; ++greeting)
        for (int excuse = 0; excuse < call_excuses; ++excuse)
            EXPECT_TRUE(fits(opening_page(greeting, excuse), along_the_top()))
                << "reapercall, greeting " << greeting << ", excuse " << excuse << ": "
                << opening_page(greeting, excuse);
    // The seed is fixed, so every run describes the same 300 callers and a failure can be
    // repeated.
    Random random(7);
    for (int call = 0; call < 300; ++call) {
        const Destination belongs_in = random.pick(every<Destination>);
        // Odd calls are made on the fate stage and even ones on stage 50, so both are covered by
        // half of the calls.
        const int stage = call % 2 ? fate_stage : 50;
        const CallDescription person = describe_person(belongs_in, stage, 2, random);
        // Each person is described for every destination, not just the one they belong in, and in
        // both wordings, since any of these pages may be the longest.
        for (Destination asked : every<Destination>) {
            for (int wording : {0, 1}) {
                const std::string page = description_page(person, asked, wording);
                EXPECT_TRUE(fits(page, along_the_top())) << "reapercall, a description: " << page;
            }
        }
    }
}

// A card's title and what it does stand under the cards as one text.
TEST_P(ContentOfLanguage, FitsUnderTheFateCards) {
    for (Card card : all_cards())
        EXPECT_TRUE(fits(card_description(card), {camera_wide_grid(), 6}))
            << "fatecards, row " << number_of(card) << ": " << card_description(card);
}

// The home offers a desk for the museum and records for the music room, each with its price.
TEST_P(ContentOfLanguage, FitsThePurchaseNotes) {
    const TextRows rows = rows_of(dlc_tr_text_reaperroom, GetParam());
    // The row with the opening that the questions after it share. Row 0 is a whole question by
    // itself, and rows 1 to 9 are checked in text_places as notes of another kind.
    constexpr int question_row = 10;
    std::vector<std::string> questions{rows.at(0).at(0)};
    // Each later row completes the shared opening, with a space between the two; the note must fit
    // the whole question and not its halves.
    for (std::size_t row = question_row + 1; row < rows.size(); ++row)
        questions.push_back(rows[question_row].at(0) + " " + rows[row].at(0));
    const Room room{home_note_grid(purchase_note_line_length), home_note_lines(purchase_note_lines)};
    // Every question is tried with the same price of four digits, because the price takes cells in
    // the note as well.
    for (const std::string& question : questions)
        EXPECT_TRUE(fits(PurchaseNote::purchase_text(question, 9999), room)) << "reaperroom: " << question;
}

// The name before the comma is left empty, so a test is told apart by the name of its language.
// GoogleTest wants these names unique and made of letters, digits and underscores, which name_of
// must keep to for a new language.
INSTANTIATE_TEST_SUITE_P(, ContentOfLanguage, testing::ValuesIn(every<Language>),
                         [](const auto& run) { return std::string(name_of(run.param)); });

} // namespace
} // namespace ossuvel
