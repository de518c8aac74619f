#pragma once

#include <optional>

#include "clients/desk_occupant.h"
#include "clients/explanations.h"
#include "clients/sign_tables.h"

namespace ossuvel {

// The doors that a kind of client may belong to, each as likely as the next.
enum class Fate {
    any, // of those open on the stage; on the first stage everybody is innocent
    hell,
    heaven,
    hell_or_heaven,
    hell_or_purgatory,
    heaven_or_purgatory,
};

Destination choose_destination(Fate fate, int stage, Random& random);

// What a kind of client is, as a row of a table. The default is an ordinary man; others are told by how they
// differ: ClientTemplate{}.woman().from(SignTable::theme).
struct ClientTemplate {
    Race race = Race::human;
    Sex sex = Sex::male;
    ClientClass client_class = ClientClass::neutral;
    Fate fate = Fate::any;
    std::optional<Fate> early_fate; // before purgatory opens; none: as later
    Sprite body;                    // none: "s_" and the kind's name
    std::optional<SignTable> table = SignTable::neutral;
    bool wears_signs = true;
    PerDestination<bool> may_refuse{false, true, true};
    std::optional<double> bubble_height = speech_height; // none: silent
    std::optional<Explanation> why;                      // none: the main sign tells
    bool meets_hazards = true;                           // may be caged or stolen

    Sprite body_of(Kind kind) const;
    Destination destination_on(int stage, Random& random) const;

    template <class Field, class Value>
    constexpr ClientTemplate with(Field ClientTemplate::*field, const Value& value) const {
        ClientTemplate copy = *this;
        copy.*field = Field(value);
        return copy;
    }

    constexpr ClientTemplate voiced(Race voice) const { return with(&ClientTemplate::race, voice); }
    constexpr ClientTemplate female() const { return with(&ClientTemplate::sex, Sex::female); }
    constexpr ClientTemplate woman() const { return female().voiced(Race::woman); }
    constexpr ClientTemplate classed(ClientClass as) const { return with(&ClientTemplate::client_class, as); }
    constexpr ClientTemplate bound_for(Fate doors) const { return with(&ClientTemplate::fate, doors); }
    constexpr ClientTemplate bound_early_for(Fate doors) const {
        return with(&ClientTemplate::early_fate, doors);
    }
    constexpr ClientTemplate drawn_as(Sprite sprite) const { return with(&ClientTemplate::body, sprite); }
    constexpr ClientTemplate from(std::optional<SignTable> stock) const {
        return with(&ClientTemplate::table, stock);
    }
    constexpr ClientTemplate with_signs() const { return with(&ClientTemplate::wears_signs, true); }
    constexpr ClientTemplate without_signs() const { return with(&ClientTemplate::wears_signs, false); }
    constexpr ClientTemplate never_refusing() const {
        return with(&ClientTemplate::may_refuse, PerDestination<bool>{});
    }
    constexpr ClientTemplate never_refusing(Destination door) const {
        ClientTemplate copy = *this;
        copy.may_refuse[door] = false;
        return copy;
    }
    constexpr ClientTemplate speaking_at(double height) const {
        return with(&ClientTemplate::bubble_height, height);
    }
    constexpr ClientTemplate silent() const { return with(&ClientTemplate::bubble_height, std::nullopt); }
    constexpr ClientTemplate because(Explanation reason) const { return with(&ClientTemplate::why, reason); }
    constexpr ClientTemplate left_in_peace() const { return with(&ClientTemplate::meets_hazards, false); }
};

// The families, which every sign table has members of.
namespace family {

inline constexpr ClientTemplate neutral;
inline constexpr auto in_costume = neutral.from(SignTable::signs).never_refusing();
inline constexpr auto damned = in_costume.bound_for(Fate::hell);

inline constexpr auto demon = damned.voiced(Race::demon).because(Explanation::demon);
inline constexpr auto archdemon = demon.without_signs().speaking_at(200);
inline constexpr auto metal_fan = damned.because(Explanation::metal_fan);
inline constexpr auto killer = damned.without_signs().because(Explanation::killer);
inline constexpr auto clown = damned.because(Explanation::clown);
inline constexpr auto priest = in_costume.bound_for(Fate::hell_or_heaven).classed(ClientClass::priest);
inline constexpr auto angel =
    in_costume.bound_for(Fate::heaven).voiced(Race::angel).because(Explanation::angel);
inline constexpr auto archangel = angel.without_signs();
inline constexpr auto runner = neutral.from(SignTable::signs)
                                   .classed(ClientClass::skorohod)
                                   .never_refusing(Destination::heaven)
                                   .left_in_peace();

} // namespace family

} // namespace ossuvel
