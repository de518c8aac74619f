/*
 * Reads a song script into a score and a table of players, then has the score write out the notes
 * of each player. The first word of a line picks its handler, and lines that fill a section go to
 * the one opened last. Parts, sections and rows are looked up as soon as they are named, so they
 * must be defined earlier in the script. The checks rely on reject not returning, since the code
 * after them uses what they tested.
 */
#include <algorithm>
#include <set>
#include <span>

#include <fmt/core.h>

#include "bake/audio/score.h"
#include "bake/audio/song.h"

namespace ossuvel::synth {
namespace {

using Word = std::string_view;
using Words = std::span<const Word>;

struct Player {
    std::shared_ptr<const Patch> instrument;
    Seat seat;
    Reading reading;
};

int read_whole(Word word, int lowest, int highest) {
    return static_cast<int>(read_number(word, lowest, highest));
}

// The lower bound matters: the score divides by the number of steps.
std::size_t read_steps(Word word) {
    return static_cast<std::size_t>(read_whole(word, 1, 64));
}

int read_key(Word word) {
    // The key is taken off the front of the word, so anything left over is an error.
    const std::optional<int> key = take_key(word);
    if (!key || !word.empty()) reject("expected a note such as C4");
    return *key;
}

// clang-format off
const std::map<Word, void (*)(Player&, Word)> part_options{
    {"level",    [](Player& p, Word w) { p.seat.level = read_number(w, -40, 12); }},
    {"pan",      [](Player& p, Word w) { p.seat.pan = read_number(w, -1, 1); }},
    {"room",     [](Player& p, Word w) { p.seat.room = read_number(w, 0, 2); }},
    {"echo",     [](Player& p, Word w) { p.seat.echo = read_number(w, 0, 0.9); }},
    {"strum",    [](Player& p, Word w) { p.seat.strum = read_number(w, 0, 1); }},
    {"steps",    [](Player& p, Word w) { p.reading.steps = read_steps(w); }},
    {"low",      [](Player& p, Word w) { p.reading.low = read_key(w); }},
    {"shift",    [](Player& p, Word w) { p.reading.shift = read_whole(w, -36, 36); }},
    {"gate",     [](Player& p, Word w) { p.reading.gate = read_number(w, 0.05, 8); }},
    {"harmony",  [](Player& p, Word) { p.reading.harmony = true; }},
    {"straight", [](Player& p, Word) { p.reading.straight = true; }},
};
// clang-format on

auto& find_named(auto& table, Word name, Word what) {
    // Returns a reference into the table, so the entry can be called, changed or pointed to in
    // place.
    const auto found = table.find(name);
    if (found == table.end()) reject(fmt::format("unknown {} '{}'", what, name));
    return found->second;
}

void expect_words(Words words, std::size_t count, Word form) {
    // Sets a minimum; further words are left to the caller.
    if (words.size() < count) reject(fmt::format("expected '{}'", form));
}

std::vector<Word> bars_of(Word row) {
    std::vector<Word> bars = pieces(row, "|");
    // Blank pieces don't count as bars, so a row may begin and end with a bar line. A silent bar
    // has to be written out step by step.
    std::erase_if(bars, [](Word bar) { return pieces(bar).empty(); });
    if (bars.empty()) reject("the row is empty");
    return bars;
}

void check_bar(const Bar& bar, const Reading& reading, std::size_t number) {
    // The score indexes a bar by the part's step count without a check of its own, so the two must
    // agree.
    if (bar.size() != reading.steps) {
        reject(fmt::format("bar {} has {} steps instead of {}", number, bar.size(), reading.steps));
    }
    for (const Step& step : bar) {
        for (const Tone& tone : step.tones) {
            // Chord tones are left out here because without a low they stand for a drum stroke.
            const bool follows_chord = tone.kind == Tone::Kind::degree || tone.kind == Tone::Kind::lead_in;
            if (follows_chord && !reading.low) reject("a part that plays from the chords needs low=");
        }
    }
}

// Holds the song as read so far. The score's passages point into the sections kept here, so the
// notes have to be written out while the reader is alive.
class SongReader {
public:
    explicit SongReader(const Patches& instruments) : instruments_(instruments) {}

    void read(Word line) {
        // The line must hold at least one word.
        const std::vector<Word> words = pieces(line);
        const Word head = words[0];
        const Words rest = Words(words).subspan(1);
        // Keeps the text after the first word uncut, because rows are split at bar lines before
        // they are split into words.
        const Word row = line.substr(line.find(head) + head.size());
        // This also covers the look at the first remaining word below.
        expect_words(rest, 1, fmt::format("{} ...", head));
        if (head == "song") return read_settings(rest);
        if (head == "part") return read_part(rest);
        if (head == "section") return open_section(rest);
        if (head == "play") return read_order(rest);
        // From here on a section must be open. The words tested before the last step take
        // precedence over part names, so a part called `chords` could not be given a row.
        if (!section_) reject("expected 'song', 'part', 'section' or 'play'");
        if (head == "chords") return read_chords(row);
        if (head == "without") return drop_rows(rest);
        if (rest[0] == "=") return copy_row(head, rest.subspan(1));
        read_row(head, row);
    }

    Song finish() const {
        Song song{.length = score_.length(), .beat = score_.beat, .room = room_};
        // Parts come out in the order of their names, not of the script.
        for (const auto& [name, player] : players_) {
            song.parts.push_back(
                {name, player.instrument, player.seat, score_.write_out(name, player.reading)});
        }
        return song;
    }

private:
    // Tempo, beats, swing and room take effect when the song is finished, so they hold for all of
    // it wherever they stand. Steps are copied into a part as it is defined, and so reach later
    // parts only.
    void read_settings(Words words) {
        const std::map<Word, std::function<void(Word)>> settings{
            {"tempo", [&](Word value) { score_.beat = 60 / read_number(value, 20, 600); }},
            {"beats", [&](Word value) { score_.beats = read_number(value, 1, 16); }},
            {"steps", [&](Word value) { steps_ = read_steps(value); }},
            {"swing", [&](Word value) { score_.swing = read_number(value, 0.5, 0.75); }},
            {"room", [&](Word value) { room_ = read_number(value, 0.1, 10); }},
        };
        for (const Word word : words) {
            const auto [key, value] = cut(word, '=');
            find_named(settings, key, "setting")(value);
        }
    }

    void read_part(Words words) {
        expect_words(words, 2, "part NAME INSTRUMENT");
        // Starts from the song's step count, which the part's own options may then replace.
        Player player{.instrument = find_named(instruments_, words[1], "instrument"),
                      .reading{.steps = steps_}};
        for (const Word word : words.subspan(2)) {
            const auto [key, value] = cut(word, '=');
            find_named(part_options, key, "option")(player, value);
        }
        if (!players_.emplace(words[0], player).second)
            reject(fmt::format("'{}' is defined twice", words[0]));
    }

    void open_section(Words words) {
        Section section;
        if (words.size() > 1) {
            if (words.size() != 3 || words[1] != "like") reject("expected 'section NAME like OTHER'");
            // Copies the other section whole, chords and rows, as it stands now.
            section = find_named(sections_, words[2], "section");
        }
        const auto [place, added] = sections_.emplace(words[0], std::move(section));
        if (!added) reject(fmt::format("'{}' is defined twice", words[0]));
        // Map entries don't move when others are added, so this pointer and those in the passages
        // stay good.
        section_ = &place->second;
        // With no name marked as written, the first line for each row replaces the copied one.
        // After `section B like A`, a single bass line changes the bass and leaves the rest of A
        // in place.
        written_.clear();
    }

    /// A row's first line in a section replaces what the section took over; further lines carry it on.
    void begin_line(Word name, auto& row) {
        if (written_.emplace(name).second) row.clear();
    }

    void read_chords(Word row) {
        begin_line("chords", section_->chords);
        for (const Word bar : bars_of(row)) {
            const std::vector<Word> symbols = pieces(bar);
            // The symbols of one bar become one list of chords. It is never empty, as blank bars
            // are gone by now, and the score relies on that.
            section_->chords.emplace_back(symbols.begin(), symbols.end());
        }
    }

    void append_bar(Word part, Bar bar) {
        std::vector<Bar>& row = section_->rows[std::string(part)];
        begin_line(part, row);
        // Copied bars pass through here too, so a row taken from another part must fit this part's
        // steps. The last argument numbers the bar for the message, counting from 1.
        check_bar(bar, find_named(players_, part, "part").reading, row.size() + 1);
        row.push_back(std::move(bar));
    }

    void read_row(Word part, Word row) {
        for (const Word bar : bars_of(row)) append_bar(part, read_bar(bar));
    }

    void copy_row(Word part, Words source) {
        expect_words(source, 2, "PART = SECTION PART");
        // A copy, because the source may be the very row being written, which appending would
        // clear or lengthen.
        const std::vector<Bar> bars =
            find_named(find_named(sections_, source[0], "section").rows, source[1], "row");
        for (const Bar& bar : bars) append_bar(part, bar);
    }

    void drop_rows(Words parts) {
        for (const Word part : parts) {
            // A part whose row is gone rests for the whole section.
            if (section_->rows.erase(std::string(part)) == 0) reject(fmt::format("unknown row '{}'", part));
        }
    }

    void read_order(Words words) {
        for (const Word word : words) {
            // Splits off the transposition with its sign: `verse-3` plays `verse` three semitones
            // lower. A section with a plus or minus in its name could not be found here.
            const std::size_t sign = word.find_first_of("+-");
            const Word name = word.substr(0, sign);
            const Section& section = find_named(sections_, name, "section");
            for (const auto& [part, row] : section.rows) {
                // A row must repeat a whole number of times: against 8 bars of chords, 4 bars fit
                // and 3 don't. Rows are never empty here, since a bar is added whenever one is
                // begun.
                if (section.chords.empty() || section.chords.size() % row.size() != 0) {
                    reject(fmt::format("in section {}, {} bars of {} do not fit {} bars of chords", name,
                                       row.size(), part, section.chords.size()));
                }
            }
            score_.passages.push_back(
                {&section, sign == word.npos ? 0 : read_whole(word.substr(sign), -12, 12)});
        }
        // Closes the section, and none can be opened twice, so what was checked above can't change
        // afterwards. Further play lines add to the order.
        section_ = nullptr;
    }

    const Patches& instruments_;
    Score score_;
    std::size_t steps_ = Reading{}.steps;
    double room_ = Song{}.room;
    std::map<std::string, Player, std::less<>> players_;
    std::map<std::string, Section, std::less<>> sections_;
    Section* section_ = nullptr;
    // The rows begun in the open section, with `chords` among them.
    std::set<std::string> written_;
};

} // namespace

Song read_song(const Script& script, const Patches& instruments) {
    SongReader reader(instruments);
    int last_line = 1;
    read_lines(script, [&](Word line, int number) {
        reader.read(line);
        last_line = number;
    });
    Song song = reader.finish();
    // This also holds when there are no parts at all. Past this check at least one note exists, so
    // the song has a length above 0, which the folding of the loop needs.
    if (std::ranges::all_of(song.parts, [](const Part& part) { return part.notes.empty(); })) {
        throw std::runtime_error(fmt::format("{}:{}: nothing is played", script.file.string(), last_line));
    }
    return song;
}

} // namespace ossuvel::synth
