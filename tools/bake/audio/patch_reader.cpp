/*
 * Turns the lines of a script into a map of named patches. A heading line opens a patch and sets
 * its pitch, length and level; what follows the colon, and each indented line after it, is split
 * at semicolons into layers. The first word of a layer names its source, and the rest are looked
 * up in a table of options or read as a length or a pitch. The reader keeps the patch that is open
 * between lines, so lines must come in script order. Input that does not fit goes to reject with a
 * message.
 */
#include "bake/audio/patch_reader.h"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "bake/audio/generators.h"
#include "bake/audio/voice.h"

namespace ossuvel::synth {
namespace {

using Word = std::string_view;

constexpr double longest_seconds = 20;
constexpr double highest_hertz = 20000;

// The suffix is optional, as the result of taking it is ignored: '0.2s' and '0.2' read alike.
double read_seconds(Word word) {
    take_suffix(word, 's');
    return read_number(word, 0, longest_seconds);
}

// Like read_seconds but with a lower bound above zero, for lengths, delays and gaps that must not
// vanish. A decay needs it too, since 0 there stands for never.
double read_gap(Word word) {
    take_suffix(word, 's');
    return read_number(word, 0.001, longest_seconds);
}

double read_hertz(Word word) {
    Word rest = word;
    // The key is tried on a copy and counts only if it uses up the whole word; otherwise the
    // untouched word is read as a number.
    if (const auto key = take_key(rest); key && rest.empty()) return key_to_hertz(*key);
    return read_number(word, 1, highest_hertz);
}

bool is_duration(Word word) {
    return word.ends_with('s') || word.ends_with('%');
}

Duration read_duration(Word word) {
    // '50%' becomes 0.5 and relative; up to 1000%, ten times the whole, is let through.
    if (take_suffix(word, '%')) return {read_number(word, 0, 1000) / 100, true};
    return {read_seconds(word), false};
}

Curve read_curve(Word word, auto read_value) {
    Curve curve;
    for (const Word point : pieces(word, ">")) {
        const auto [value, time] = cut(point, '@');
        curve.points.push_back({read_value(value)});
        if (!time.empty()) curve.points.back().seconds = read_seconds(time);
    }
    if (curve.points.empty()) reject("a value is missing");
    return curve;
}

Curve read_curve(Word word, double lowest, double highest) {
    return read_curve(word, [=](Word value) { return read_number(value, lowest, highest); });
}

Frequency read_frequency(Word word) {
    // The first letter settles the kind for the whole slide, so every point of a relative one
    // needs its own 'x': 'x1>x0.5' slides from the given pitch to half of it.
    if (!word.starts_with('x')) return {read_curve(word, read_hertz), false};
    const auto read_ratio = [](Word ratio) {
        if (!take_prefix(ratio, 'x')) reject("hertz and multiples cannot be mixed in one slide");
        return read_number(ratio, 0.001, 1000);
    };
    return {read_curve(word, read_ratio), true};
}

// A known name is only shorthand for the text of a curve, so 'fade' and '1>0' give the same
// points.
Curve read_envelope(Word word) {
    static const std::map<Word, Word> named{
        {"hold", "1"}, {"fade", "1>0"}, {"swell", "0>0.6>1>0.5>0.15>0"}, {"rise", "0>0.1>0.4>1"}};
    return read_curve(named.contains(word) ? named.at(word) : word, 0, 10);
}

std::pair<Word, Word> read_pair(Word word) {
    // The pieces are counted before the cut, because cutting '1,2,3' at one comma would leave a
    // second in one of the halves.
    if (pieces(word, ",").size() != 2) reject(fmt::format("'{}' should be two numbers and a comma", word));
    return cut(word, ',');
}

Wobble read_wobble(Word word, double deepest) {
    const auto [hertz, depth] = read_pair(word);
    return {read_number(hertz, 0.1, 2000), read_number(depth, 0, deepest)};
}

void read_echo(Layer& layer, Word word) {
    const auto [delay, feedback] = read_pair(word);
    layer.echo_delay = read_gap(delay);
    // Kept below 1 so that each repeat is weaker than the one before and the echo dies out.
    layer.echo_feedback = read_number(feedback, 0, 0.9);
}

void read_partials(Layer& layer, Word word) {
    // The default single partial must go first, or it would stay as the fundamental and push the
    // others up by one. The place in the list is the harmonic: '1,0,0.5' is the fundamental and
    // the third at half strength.
    layer.timbre.partials.clear();
    for (const Word strength : pieces(word, ","))
        layer.timbre.partials.push_back(read_number(strength, 0, 10));
}

void read_notes(Layer& layer, Word word) {
    for (const Word note : pieces(word, ",")) {
        // A rest is stored rather than skipped, so that it takes up its own stroke in the timing.
        layer.repetition.notes.push_back(note == "." ? std::nullopt : std::optional(read_hertz(note)));
    }
}

void read_every(Layer& layer, Word word) {
    const auto read_share = [](Word share) {
        if (!take_suffix(share, '%')) reject("seconds and shares cannot be mixed in one slide");
        return read_number(share, 0.1, 1000) / 100;
    };
    // The last character decides for the whole curve, since the layer holds one flag for all
    // points: '10%>50%' is stored as 0.1 and 0.5 with the flag set.
    layer.repetition.every_is_share = word.ends_with('%');
    layer.repetition.every = word.ends_with('%') ? read_curve(word, read_share) : read_curve(word, read_gap);
}

void read_say(Layer& layer, Word word) {
    if (!std::ranges::all_of(word, can_say)) reject("a voice says only small letters and '-'");
    layer.timbre.say = word;
}

// clang-format off
const std::map<Word, void (*)(Layer&, Word)> options{
    {"at",       [](Layer& l, Word w) { l.start = read_duration(w); }},
    {"gain",     [](Layer& l, Word w) { l.gain = read_number(w, 0, 100); }},
    {"width",    [](Layer& l, Word w) { l.timbre.width = read_curve(w, 0.01, 0.99); }},
    {"partials", read_partials},
    {"ratio",    [](Layer& l, Word w) { l.timbre.ratio = read_number(w, 0.01, 100); }},
    {"index",    [](Layer& l, Word w) { l.timbre.index = read_curve(w, 0, 100); }},
    {"bright",   [](Layer& l, Word w) { l.timbre.bright = read_number(w, 0, 1); }},
    {"say",      read_say},
    {"throat",   [](Layer& l, Word w) { l.timbre.throat = read_number(w, 0.25, 4); }},
    {"breath",   [](Layer& l, Word w) { l.timbre.breath = read_number(w, 0, 1); }},
    {"vibrato",  [](Layer& l, Word w) { l.vibrato = read_wobble(w, 24); }},
    {"rough",    [](Layer& l, Word w) { l.rough = read_number(w, 0, 24); }},
    {"chorus",   [](Layer& l, Word w) { l.chorus = read_number(w, 0, 1200); }},
    {"drive",    [](Layer& l, Word w) { l.drive = read_number(w, 0, 100); }},
    {"ring",     [](Layer& l, Word w) { l.ring = read_hertz(w); }},
    {"crush",    [](Layer& l, Word w) { l.crush = read_hertz(w); }},
    {"lp",       [](Layer& l, Word w) { l.sweeps.push_back({Pass::low, read_frequency(w)}); }},
    {"bp",       [](Layer& l, Word w) { l.sweeps.push_back({Pass::band, read_frequency(w)}); }},
    {"hp",       [](Layer& l, Word w) { l.sweeps.push_back({Pass::high, read_frequency(w)}); }},
    {"q",        [](Layer& l, Word w) { l.resonance = read_number(w, 0.1, 100); }},
    {"tremolo",  [](Layer& l, Word w) { l.tremolo = read_wobble(w, 1); }},
    {"env",      [](Layer& l, Word w) { l.envelope.shape = read_envelope(w); }},
    {"attack",   [](Layer& l, Word w) { l.envelope.attack = read_seconds(w); }},
    {"decay",    [](Layer& l, Word w) { l.envelope.decay = read_gap(w); }},
    {"release",  [](Layer& l, Word w) { l.envelope.release = read_seconds(w); }},
    {"repeat",   [](Layer& l, Word w) { l.repetition.count = static_cast<std::size_t>(read_number(w, 1, 200)); }},
    {"notes",    read_notes},
    {"every",    read_every},
    {"step",     [](Layer& l, Word w) { l.repetition.step = read_number(w, -24, 24); }},
    {"fade",     [](Layer& l, Word w) { l.repetition.fade = read_number(w, 0, 4); }},
    {"scatter",  [](Layer& l, Word w) { l.repetition.scatter = read_number(w, 0, 36); }},
    {"echo",     read_echo},
    {"room",     [](Layer& l, Word w) { l.room = read_seconds(w); }},
    {"reverse",  [](Layer& l, Word) { l.reverse = true; }},
};
// clang-format on

class PatchReader {
public:
    // Only a reference to the presets is kept, so they must outlive the reader.
    explicit PatchReader(const Patches& presets) : presets_(presets) {}

    /// A line at the margin opens a patch; an indented one adds layers to it.
    void read(Word line, int number) {
        // The line must not be empty, as its first character is read unchecked.
        if (line.front() != ' ' && line.front() != '\t') {
            if (line.find(':') == line.npos) reject("expected 'name:' or an indented layer");
            const auto [heading, layers] = cut(line, ':');
            open(pieces(heading), number);
            // The rest of a heading line goes on as layers, so a whole patch fits on one line.
            line = layers;
        }
        if (!open_) reject("this layer belongs to no sound");
        for (const Word layer : pieces(line, ";")) {
            // Empty layers are passed over, so a trailing semicolon or a heading with nothing
            // after its colon does no harm.
            if (const auto words = pieces(layer); !words.empty()) open_->layers.push_back(read_layer(words));
        }
    }

    Patches finish() { return std::move(patches_); }

private:
    void open(const std::vector<Word>& heading, int line) {
        if (heading.empty() || heading[0].find_first_of("/\\.") != Word::npos)
            reject("expected a plain name");
        // The map shares this very object as const, so layers added later through open_ show up in
        // the entry already stored.
        open_ = std::make_shared<Patch>(Patch{.line = line});
        if (!patches_.emplace(heading[0], open_).second)
            reject(fmt::format("'{}' is defined twice", heading[0]));
        for (const Word word : std::span(heading).subspan(1)) {
            // The order of the tests matters: what is neither a level nor a duration is taken for
            // the pitch.
            if (const auto [key, value] = cut(word, '='); key == "level") {
                open_->level = read_number(value, -40, 12);
            } else if (is_duration(word)) {
                open_->length = read_gap(word);
            } else {
                open_->pitch = read_hertz(word);
            }
        }
    }

    std::shared_ptr<const Patch> find_preset(Word name) const {
        // The script's own patches come before the presets, so they can replace them. The open
        // patch is skipped, which keeps it from containing itself and lets a patch named like a
        // preset build on that preset.
        for (const Patches* patches : {&patches_, &presets_}) {
            const auto found = patches->find(name);
            if (found != patches->end() && found->second != open_) return found->second;
        }
        reject(fmt::format("unknown source '{}'", name));
    }

    Layer read_layer(const std::vector<Word>& words) const {
        // Generators are looked up first, so a patch with the name of one cannot be reached as a
        // source.
        Layer layer{.generator = find_generator(words[0])};
        if (!layer.generator) {
            layer.preset = find_preset(words[0]);
            // A preset keeps its own length in seconds unless a word below changes it; a raw
            // source lasts as long as the patch.
            layer.length = {layer.preset->length};
        }
        std::optional<Frequency> pitch;
        for (const Word word : std::span(words).subspan(1)) {
            // A word without '=' is its own key, which is how a bare 'reverse' works. An unknown
            // key differs from its word only if there was an '='.
            if (const auto [key, value] = cut(word, '='); options.contains(key)) {
                options.at(key)(layer, value);
            } else if (key != word) {
                reject(fmt::format("unknown option '{}'", key));
            } else if (is_duration(word) && word.find('>') == word.npos) {
                // The exchange stores the new pitch and yields the old one, so the branch is
                // entered only when there already was one.
                layer.length = read_duration(word);
            } else if (std::exchange(pitch, read_frequency(word))) {
                reject(fmt::format("'{}' is a second pitch; a length ends in 's'", word));
            }
        }
        const bool plays_notes = !layer.repetition.notes.empty();
        // The notes already give the hertz of each stroke, so a pitch beside them can only scale
        // them.
        if (pitch && plays_notes && !pitch->relative) reject("with notes, the pitch must be a multiple");
        // Without a pitch a preset sounds at the one in its own heading; writing 'x1' makes it
        // follow the pitch of this patch instead.
        if (!pitch && !plays_notes && layer.preset) pitch = Frequency{{{{layer.preset->pitch}}}};
        layer.pitch = pitch.value_or(layer.pitch);
        return layer;
    }

    const Patches& presets_;
    Patches patches_;
    std::shared_ptr<Patch> open_;
};

} // namespace

Patches read_patches(const Script& script, const Patches& presets) {
    PatchReader reader(presets);
    read_lines(script, [&](Word line, int number) { reader.read(line, number); });
    return reader.finish();
}

} // namespace ossuvel::synth
