/*
 * Composes what a caller says of a person: one decisive line that fits the destination, and two to
 * four decoys that do not settle it. The tables list features with the stage from which they are
 * known; known_by() filters them, describe_person() draws from the rest, and Wording turns each
 * into text. Every feature told removes the remaining decoys of its place, which keeps the lines
 * from contradicting each other.
 */
#include "stage/desk/call_description.h"

#include <algorithm>
#include <span>

#include "shell/texts.h"
#include "state/stages.h"

namespace ossuvel {
namespace {

using Why = Explanation;

// Where on a person a feature is. A description tells at most one feature of each place.
enum class Place { anywhere, hand, head, mask, body, floor, company };

// One thing that a caller may say of a person.
struct Feature {
    int from_stage;
    // Wordings stand in consecutive rows: first row 28 with two wordings means row 28 or 29.
    int first_row; // of its wordings in tr_text_reapercall
    int wordings;  // none for small talk, which comes from a pool of its own
    Place place = Place::anywhere;
    Why reason = Why::innocent;
};

constexpr Feature small_talk{7, 0, 0};
constexpr Feature neutralhand{28, 28, 2, Place::hand};
constexpr Feature inheaddrop{42, 47, 2, Place::head};

// These features decide for purgatory but are only decoys for hell, so they are shared by both
// lists. The reason matters only when a feature is the decisive one.
constexpr Feature weapondrop{14, 12, 1, Place::hand, Why::dropped_weapon};
constexpr Feature bodyblooddrop{14, 13, 1, Place::body, Why::bodyblood};
constexpr Feature floorblooddrop{14, 14, 1, Place::floor, Why::floorblood};
constexpr Feature fooddrop{21, 25, 2, Place::hand, Why::dropped_food};
constexpr Feature boozedrop{35, 37, 2, Place::hand, Why::dropped_booze};
constexpr Feature wealthdrop{35, 39, 2, Place::hand, Why::dropped_wealth};
constexpr Feature crowndrop{35, 43, 2, Place::head, Why::dropped_crown};
constexpr Feature maskdrop{49, 55, 2, Place::mask, Why::dropped_mask};
constexpr Feature escortsdrop{49, 57, 2, Place::company, Why::dropped_escorts};

// Listing small talk twice doubles its weight. At stage 14 four entries are known, two of them
// small talk; at stage 7 nothing else is.
constexpr Feature heaven_features[]{
    small_talk,
    small_talk,
    {14, 19, 1, Place::hand, Why::kept_krest},
    {14, 17, 2, Place::anywhere, Why::heaven_eyes},
    neutralhand,
    inheaddrop,
};

constexpr Feature hell_features[]{
    {7, 2, 2, Place::hand, Why::kept_weapon},     {7, 4, 2, Place::anywhere, Why::horns},
    {7, 6, 2, Place::body, Why::bodyblood},       {7, 10, 2, Place::floor, Why::floorblood},
    {14, 15, 2, Place::anywhere, Why::hell_eyes}, {21, 20, 2, Place::anywhere, Why::metal_fan},
    {21, 22, 2, Place::hand, Why::kept_food},     {21, 24, 1, Place::anywhere, Why::refused_purgatory},
    {21, 27, 1, Place::hand, Why::kept_badkrest}, {28, 30, 2, Place::hand, Why::kept_booze},
    {28, 34, 2, Place::hand, Why::kept_wealth},   {28, 36, 1, Place::head, Why::kept_crown},
    {35, 49, 2, Place::anywhere, Why::killer},    {35, 45, 2, Place::head, Why::kept_inhead},
    {49, 51, 2, Place::mask, Why::kept_mask},     {49, 53, 2, Place::company, Why::kept_escorts},
};

constexpr Feature purgatory_features[]{
    weapondrop,
    bodyblooddrop,
    floorblooddrop,
    fooddrop,
    {28, 32, 2, Place::anywhere, Why::purgatory_eyes},
    {35, 41, 2, Place::anywhere, Why::refused_heaven},
    boozedrop,
    wealthdrop,
    crowndrop,
    maskdrop,
    escortsdrop,
};

// Both decoy lists need at least as much small talk as most_decoys. It is never removed by place,
// so it guarantees that describe_person() does not run out of decoys.
constexpr Feature innocent_decoys[]{small_talk, small_talk, small_talk, small_talk};
constexpr Feature sinner_decoys[]{small_talk,    small_talk,     small_talk, small_talk,  weapondrop,
                                  bodyblooddrop, floorblooddrop, fooddrop,   neutralhand, boozedrop,
                                  wealthdrop,    crowndrop,      inheaddrop, maskdrop,    escortsdrop};

struct Script {
    std::span<const Feature> decisive;
    std::span<const Feature> decoys;
};
constexpr PerDestination<Script> scripts{{{
    {hell_features, sinner_decoys},
    {heaven_features, innocent_decoys},
    {purgatory_features, sinner_decoys},
}}};

constexpr int first_small_talk_row = 59;
constexpr int small_talk_rows = 40;
constexpr int fate_small_talk_rows = 15;
constexpr int fewest_decoys = 2;
constexpr int most_decoys = 4;

// A call before its time is told as on the first day that has any.
std::vector<Feature> known_by(int stage, std::span<const Feature> features) {
    // Raising the stage to the earliest entry keeps the result from being empty, which a random
    // pick relies on. Stage 3 is treated as 7 for hell, and purgatory, whose features begin at 14,
    // as 14.
    const int earliest = std::ranges::min(features, {}, &Feature::from_stage).from_stage;
    std::vector<Feature> known;
    std::ranges::copy_if(features, std::back_inserter(known), [&](const Feature& feature) {
        return feature.from_stage <= std::max(stage, earliest);
    });
    return known;
}

// Puts features into words, and never makes the same small talk twice.
class Wording {
public:
    Wording(bool fate_day, Random& random) : fate_day_(fate_day), random_(random) {
        add_small_talk(tr_text_reapercall, small_talk_rows);
        if (fate_day) add_small_talk(dlc_tr_text_reapercall, fate_small_talk_rows);
        random.shuffle(small_talk_);
    }

    std::string of(const Feature& feature) {
        // Walking through the shuffled pool is what prevents repeats. One description uses five
        // lines at most, a decisive one and four decoys, out of at least 40.
        if (feature.wordings == 0) return small_talk_.at(small_talk_made_++);
        // On the fate day each feature is worded from either table at even odds, so both must use
        // the same row numbers.
        const TextTable& table = fate_day_ && random_.one_in(2) ? dlc_tr_text_reapercall : tr_text_reapercall;
        return table(feature.first_row + random_.integer(feature.wordings - 1));
    }

private:
    void add_small_talk(const TextTable& table, int rows) {
        for (int row = 0; row < rows; ++row) small_talk_.push_back(table(first_small_talk_row + row));
    }

    bool fate_day_;
    Random& random_;
    std::vector<std::string> small_talk_;
    int small_talk_made_ = 0;
};

} // namespace

CallDescription describe_person(Destination belongs_in, int stage, int extra_decoys, Random& random) {
    const Script& script = scripts[belongs_in];
    std::vector<Feature> decoys = known_by(stage, script.decoys);
    random.shuffle(decoys);

    Wording wording(stage == fate_stage, random);
    CallDescription description;
    const auto tell = [&](const Feature& told) {
        description.lines.push_back(wording.of(told));
        // Small talk has no place. Erasing by it would empty the pool of the lines that are meant
        // to fill up the description.
        if (told.place == Place::anywhere) return;
        std::erase_if(decoys, [&](const Feature& other) { return other.place == told.place; });
    };

    // Held by value, as the vector it is picked from lives only until the end of this statement.
    const Feature decisive = random.pick(known_by(stage, script.decisive));
    description.reason = decisive.reason;
    // Told before any decoy is drawn, so that its place is cleared first: a person who kept a
    // weapon in hand cannot also be said to have dropped food. It also removes the feature's own
    // twin among the decoys.
    tell(decisive);
    // The roll is 0 to 3. With no extra, 0, 1 and 2 all give two decoys and 3 gives three; four
    // need a positive extra, and an extra of -2 always gives two.
    for (int left = std::clamp(random.integer(3) + extra_decoys, fewest_decoys, most_decoys); left > 0;
         --left) {
        // Copied before the pop, because tell() erases from this same vector.
        const Feature decoy = decoys.back();
        decoys.pop_back();
        tell(decoy);
    }
    // The decisive line was added first and would otherwise give itself away.
    random.shuffle(description.lines);
    return description;
}

} // namespace ossuvel
