/*
 * Keeps the running totals in step with the save files: each setter stores the new value, then
 * loads it back, so memory holds the clamped number.
 */
#include "state/saves.h"

namespace ossuvel {

void add_money(int skulls) {
    // With 30 skulls, adding -50 stores 0, not -20.
    store(saves::money, save_slot().money + skulls);
    save_slot().money = load(saves::money);
}

void add_reputation(Horseman horseman, int points) {
    int& reputation = horsemen_rep().rep[horseman];
    store(saves::reputation(horseman), reputation + points);
    reputation = load(saves::reputation(horseman));
}

void set_food(double food) {
    store(saves::food, food);
    fate_state().onstage_food = load(saves::food);
}

std::vector<Card> load_deck() {
    std::vector<Card> deck;
    for (const int number : load(saves::deck)) {
        if (const auto card = card_numbered(number)) deck.push_back(*card);
    }
    if (deck.empty()) deck.assign(starting_deck().begin(), starting_deck().end());
    return deck;
}

void store_deck(const std::vector<Card>& deck) {
    std::vector<int> numbers;
    for (const Card card : deck) numbers.push_back(number_of(card));
    // An empty deck is stored as an empty list, which load_deck() turns into the starting deck.
    store(saves::deck, numbers);
}

} // namespace ossuvel
