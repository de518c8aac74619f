// Three duellists who have sworn to meet again in hell. Their swords come off, but must be left on.

#include "state/hero_pools.h"
#include "uniques/visitors/visitor.h"

namespace ossuvel {
namespace {

// Runs three clients through one class, told apart by their place in the chain. Each wants hell
// and is dealt his signs as if bound for purgatory. A press that takes his weapon off turns his
// due to purgatory and books the bad ending. Sending one to hell queues the next, and the last to
// go there books the good ending.
constexpr Visit visit{"uniq26", Achievement::zadira};
enum Row { first_greeting = 335, disarmed = 338, good_epilogue, bad_epilogue };

constexpr Kind comrades[] = {"hero_uniq26"_kind, "hero_uniq27"_kind, "hero_uniq28"_kind};
constexpr int clients_between = 4;

class Swordsman : public Visitor {
public:
    // The greetings lie in order of place: 335, 336 and 337, just ahead of disarmed at 338.
    Swordsman(const ClientTemplate& pattern, int place)
        : Visitor(pattern, first_greeting + place), place_(place) {}

private:
    Wardrobe choose_wardrobe() override {
        p_where = Destination::purgatory; // for as long as the signs are dealt
        return Visitor::choose_wardrobe();
    }

    void on_create() override {
        Visitor::on_create();
        // Has to follow the base's on_create(), or the purgatory set for the dealing would remain
        // his due.
        p_where = Destination::hell;
    }

    bool press(Zone zone) override {
        // The weapon is looked up before and after the base handles the press, so yield() answers
        // the press that removes it and not later ones.
        const bool armed = signs[Sign::weapon].present();
        const bool used_up = Visitor::press(zone);
        if (armed && !signs[Sign::weapon].present()) yield();
        return used_up;
    }

    void yield() {
        p_where = Destination::purgatory;
        p_fail_text = explanation(Explanation::dropped_weapon);
        say_row(disarmed);
        visit.end_badly();
    }

    // Place 0 queues comrades[1], and place 2 finds 2 + 1 equal to the array's length and ends the
    // story. Any other door breaks the chain.
    void conclude(Destination sent_to) override {
        if (sent_to != Destination::hell) return;
        if (place_ + 1 == std::ssize(comrades)) return visit.end_well();
        hero_pools().enqueue(comrades[place_ + 1], clients_between);
    }

    int place_; // among the comrades
};

Epilogue epilogue() {
    const bool good = visit.ended_well();
    return {{{"s_hero_uniq26_after"_sprite, good ? 1 : 0}}, visit.closing_line(good_epilogue, bad_epilogue)};
}

constexpr auto swordsman = damned_visitor.because(Explanation::kept_weapon);
constexpr ClientRow rows[] = {
    {"hero_uniq26", swordsman, behaving_as<Swordsman, 0>},
    {"hero_uniq27", swordsman, behaving_as<Swordsman, 1>},
    {"hero_uniq28", swordsman, behaving_as<Swordsman, 2>},
};

} // namespace

void register_swordsmen(Registry& registry) {
    add_clients(registry, rows);
    add_after_scene(registry, "hero_uniq26_after"_kind, epilogue);
}

} // namespace ossuvel
