/*
 * Reads the options, starts one game and carries out a script on it, a command a line. Each line
 * is split into words, the first of which picks a function from the command table; that function
 * takes its arguments from the words left, in order, and calls the game. Reports go to the output
 * stream. An error anywhere ends the run, gets its line number if it came from the script, and
 * becomes a message and exit status 1.
 */
#include "playtest/script.h"

#include <istream>
#include <limits>
#include <optional>
#include <ostream>

#include "platform/save_writer.h"
#include "playtest/report.h"
#include "playtest/words.h"

namespace ossuvel {
namespace {

constexpr std::string_view usage =
    "usage: playtest [--saves DIR] [--seed N] [--date YYYY-MM-DD] [--display WxH] [--system NAME] "
    "[--language CODE] [--fullscreen] < script";
// The longest side, in pixels, that a display or a resized window may be given.
constexpr int max_display_side = 8192;

// Two names lead to the same console, so the table cannot be read backwards to one name for each
// system.
constexpr Named<System> systems[] = {{"windows", System::windows},  {"linux", System::gnu_linux},
                                     {"macos", System::macos},      {"ios", System::ios},
                                     {"android", System::android},  {"xbox", System::xbox_one},
                                     {"xboxone", System::xbox_one}, {"uwp", System::universal_windows}};

constexpr Named<Key> keys[] = {
    {"esc", Key::escape},          {"space", Key::space}, {"enter", Key::enter}, {"alt", Key::alt},
    {"backspace", Key::backspace}, {"left", Key::left},   {"right", Key::right}, {"up", Key::up},
    {"down", Key::down},           {"f12", Key::f12}};

constexpr Named<PadButton> pad_buttons[] = {{"a", pad_a},
                                            {"b", pad_b},
                                            {"x", pad_x},
                                            {"y", pad_y},
                                            {"left", PadButton::left},
                                            {"right", PadButton::right},
                                            {"up", PadButton::up},
                                            {"down", PadButton::down},
                                            {"lb", PadButton::left_shoulder},
                                            {"rb", PadButton::right_shoulder},
                                            {"lt", PadButton::left_trigger},
                                            {"rt", PadButton::right_trigger},
                                            {"start", PadButton::start}};

constexpr Named<bool> switches[] = {{"on", true}, {"off", false}};

// The fields come split at the dashes. Braces evaluate their values from left to right, so
// 2024-03-09 is read as year 2024, month 3 and day 9.
Date read_date(Words fields) {
    const Date date{fields.number<int>(), fields.number_between(1, 12), fields.number_between(1, 31)};
    fields.expect_end();
    return date;
}

// Each side is read in a statement of its own, because the arguments in Vec2(...) have no fixed
// order of evaluation and 1920x1080 could come out turned round.
Vec2 read_display(Words sides) {
    const int width = sides.number_between(1, max_display_side);
    const int height = sides.number_between(1, max_display_side);
    sides.expect_end();
    return Vec2(width, height);
}

// The save folder is built in the caller's optional, and the options hold only a pointer to its
// writer. The caller therefore has to keep it alive as long as the game that uses these options.
PlaytestOptions read_options(Words words, std::optional<SaveFolder>& saves) {
    PlaytestOptions options;
    while (!words.empty()) {
        const std::string& option = words.word();
        if (option == "--saves") {
            options.saves = &saves.emplace(words.word()).writer;
        } else if (option == "--seed") {
            options.seed = words.number<std::uint64_t>();
        } else if (option == "--date") {
            options.date = read_date({words.word(), "-"});
        } else if (option == "--display") {
            options.display = read_display({words.word(), "x"});
        } else if (option == "--language") {
            options.language = words.word();
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--system") {
            options.system = look_up(systems, words.word(), "system");
        } else {
            throw PlaytestError(fmt::format("unknown option {}\n{}", option, usage));
        }
    }
    return options;
}

// One line of a script: its arguments, and what it acts on.
struct Line : Words {
    // Zero is allowed and runs no frame.
    int frames() { return number_between(0, std::numeric_limits<int>::max()); }
    // An omitted limit means the default of 36000 frames.
    int max_frames() { return empty() ? Playtest::default_max_frames : frames(); }
    // Braces again, so that x is read before y.
    Vec2 point() { return {number<double>(), number<double>()}; }

    // A single character is tried as a key symbol first. Longer names, and characters that key_of
    // does not know, are looked up in the table, which reports a name it lacks as a key.
    Key key() {
        const std::string& name = word();
        const Key symbol = name.size() == 1 ? key_of(name[0]) : Key::other;
        return symbol != Key::other ? symbol : look_up(keys, name, "key");
    }

    // Takes every word left on the line, so it has to be the last thing a command reads. No words
    // give an empty list.
    std::vector<Card> cards() {
        std::vector<Card> drawn;
        while (!empty()) {
            const int card_number = number<int>();
            const std::optional<Card> card = card_numbered(card_number);
            if (!card) throw PlaytestError(fmt::format("no card {}", card_number));
            drawn.push_back(*card);
        }
        return drawn;
    }

    Playtest& game;
    std::ostream& out;
};

// The name is taken first, since max_frames looks at whether any words are left: "until shop"
// waits up to the default limit, "until shop 600" at most 600 frames.
void run_until(Line& line) {
    const std::string& what = line.word();
    line.game.until(what, line.max_frames());
}

void run_auto(Line& line) {
    const std::string& what = line.word();
    line.game.autoplay(what, line.max_frames());
}

PadButton pad_button(Line& line) {
    return look_up(pad_buttons, line.word(), "pad button");
}

// The word after hold says what kind of thing is held, and so how the next words are read. Each
// thing is stored before the frames are read, because the order in which call arguments are
// evaluated is not fixed.
void hold(Line& line) {
    const std::string& what = line.word();
    if (what == "key") {
        const Key key = line.key();
        line.game.hold(key, line.frames());
    } else if (what == "pad") {
        const PadButton button = pad_button(line);
        line.game.hold(button, line.frames());
    } else if (what == "click") {
        const Vec2 point = line.point();
        line.game.hold(point, line.frames());
    } else {
        throw PlaytestError(fmt::format("cannot hold {}: key, pad or click", what));
    }
}

// The number has its own statement for the same reason: the cards would otherwise be free to
// swallow it.
void start_stage(Line& line) {
    const int number = line.number<int>();
    line.game.stage(number, line.cards());
}

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. A new command needs only an entry here, and must consume all of its words, since
// run_line checks for leftovers.
constexpr Named<void (*)(Line&)> commands[] = {
    {"wait", [](Line& line) { line.game.wait(line.frames()); }},
    {"key", [](Line& line) { line.game.key(line.key()); }},
    {"pad", [](Line& line) { line.game.pad(pad_button(line)); }},
    {"click", [](Line& line) { line.game.click(line.point()); }},
    {"rclick", [](Line& line) { line.game.click(line.point(), MouseButton::right); }},
    {"move", [](Line& line) { line.game.point_at(line.point()); }},
    {"hold", hold},
    {"gamepad", [](Line& line) { line.game.use_pad(); }},
    {"focus", [](Line& line) { line.game.set_focus(look_up(switches, line.word(), "focus")); }},
    {"until", run_until},
    {"auto", run_auto},
    {"monkey", [](Line& line) { line.game.monkey(line.frames()); }},
    {"load", [](Line& line) { line.game.load_slot(line.number<int>()); }},
    {"stage", start_stage},
    {"room", [](Line& line) { line.game.visit(Room::named(line.word())); }},
    {"next", [](Line& line) { line.game.next(Kind::named(line.word())); }},
    {"surrender", [](Line& line) { line.game.surrender(); }},
    {"state", [](Line& line) { line.out << state_report() << std::flush; }},
    {"objects", [](Line& line) { line.out << objects_report() << std::flush; }},
    {"shot", [](Line& line) { line.game.shot(line.word()); }},
    {"resize",
     [](Line& line) {
         // The same form and limits as the display option.
         line.game.resize_window(read_display({line.word(), "x"}));
     }},
};

// Blank lines are skipped, and so are lines whose first word starts with #. A # further along is
// an ordinary word.
void run_line(Line line) {
    if (line.empty()) return;
    const std::string& command = line.word();
    if (command.starts_with('#')) return;
    look_up(commands, command, "command")(line);
    // Checked after the command has run, so a line with a word too many has already acted on the
    // game when it is refused.
    line.expect_end();
}

void run_script(Playtest& game, std::istream& script, std::ostream& out) {
    std::string text;
    // Blank lines and comments are counted too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            // The carriage return counts as a separator, so scripts with Windows line endings work
            // unchanged.
            run_line({{text, " \t\r"}, game, out});
        } catch (const std::exception& error) {
            throw PlaytestError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

} // namespace

int run_playtest(const std::vector<std::string>& arguments, std::istream& script, std::ostream& out,
                 std::ostream& errors) {
    try {
        // Declared before the game, so that it is destroyed after it: the game keeps a pointer to
        // the folder's writer. It stays empty without the saves option, and the game then saves to
        // memory.
        std::optional<SaveFolder> saves;
        Playtest game(read_options(Words(arguments), saves));
        run_script(game, script, out);
        return 0;
    } catch (const std::exception& error) {
        // Bad options end up here as well as script errors, but without a line number.
        errors << "playtest: " << error.what() << '\n';
        return 1;
    }
}

} // namespace ossuvel
