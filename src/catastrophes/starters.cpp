/*
 * Chooses a catastrophe's theme and starts it. Creating a catast_starter runs one of two choosers
 * and then removes the starter: ordinary stages take turns by scores kept in the save, and fate
 * stages draw at random. Both end in start_catastrophe(), which creates the theme's controller and
 * marks the catastrophe as running.
 */
#include "catastrophes/starters.h"

#include <algorithm>

#include "engine/registry.h"
#include "shell/prelude.h"
#include "state/fate_cards.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// Where every career begins.
constexpr Kind first_theme = "opt_catast_smudgel"_kind;

using Themes = std::vector<const CatastropheTheme*>;

template <class Test>
Themes themes_where(Test test) {
    Themes found;
    for (const CatastropheTheme& theme : catastrophe_themes())
        if (test(theme)) found.push_back(&theme);
    return found;
}

const CatastropheTheme& turn_rotation() {
    Themes themes = themes_where([](const auto& theme) { return theme.first_stage <= current_stage(); });
    // Ties go to the first of the lowest scores, so without the shuffle, unplayed themes would
    // come in table order.
    rng().shuffle(themes);

    const auto key = [](const CatastropheTheme* theme) {
        return saves::catastrophe_rotation(theme->controller.name());
    };
    std::vector<double> scores;
    for (const CatastropheTheme* theme : themes) scores.push_back(load(key(theme)));

    const RotationTurn turn = next_in_rotation(scores, rng());
    store(key(themes[turn.chosen]), turn.new_score);
    return *themes[turn.chosen];
}

std::optional<Horseman> horseman_of_cards() {
    // The first active card wins, so plague outranks war, and war outranks hunger.
    if (active(Card::plague_catastrophe)) return Horseman::plague;
    if (active(Card::war_catastrophe)) return Horseman::war;
    if (active(Card::hunger_catastrophe)) return Horseman::hunger;
    return std::nullopt;
}

// How the stage asks for a catastrophe.
class catast_starter : public Instance {
public:
    static constexpr Kind id = "catast_starter"_kind;

private:
    void on_create() override {
        in_fate_stage() ? scrCatastStarterDLC() : scrCatastStarter();
        destroy();
    }
};

} // namespace

// Scores 0, 0.3 and 0.5 choose the first and give it 0.4 to 0.5; if all are 0, it gets 0.1 to 0.2.
// The list must not be empty.
RotationTurn next_in_rotation(std::span<const double> scores, Random& random) {
    double lowest_positive = 0;
    for (double score : scores)
        if (score > 0 && (lowest_positive == 0 || score < lowest_positive)) lowest_positive = score;

    const auto chosen = static_cast<std::size_t>(std::ranges::min_element(scores) - scores.begin());
    return {chosen, lowest_positive + random.real(0.1, 0.2)};
}

void start_catastrophe(const CatastropheTheme& theme) {
    create(theme.controller, camera().centre() - Vec2{0, 150});
    stage_state().mode_catastrofa = CatastropheMode::running;
    stage_state().chance_catastrofa = 0;
}

void scrCatastStarter() {
    if (load(saves::firstcatast)) return start_catastrophe(turn_rotation());
    start_catastrophe(*std::ranges::find(catastrophe_themes(), first_theme, &CatastropheTheme::controller));
}

// Neither first_stage nor the rotation's scores count here. Themes of death can come up only when
// none of the three cards is active.
void scrCatastStarterDLC() {
    const std::optional<Horseman> only = horseman_of_cards();
    start_catastrophe(
        *rng().pick(themes_where([&](const auto& theme) { return !only || theme.horseman == *only; })));
}

void register_starter(Registry& registry) {
    registry.add<catast_starter>();
}

} // namespace ossuvel
