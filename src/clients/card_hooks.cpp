/*
 * Applies the fate cards in force to clients, altering hats, destinations and hp, and counts what
 * the player does towards the slab and the side quests. The counts are kept in fate_cards(), not
 * here, so they carry over from one call to the next.
 */
#include "clients/card_hooks.h"

#include "clients/desk.h"
#include "clients/hazards.h"
#include "clients/hero_parent.h"
#include "shell/prelude.h"
#include "state/fate_cards.h"

namespace ossuvel {
namespace {

constexpr Kind creeping_killer = "hero_agr5"_kind;
constexpr Kind spacewoman = "hero_th4_h11"_kind; // drawn to a man's measures, so her record says male

constexpr double slab_drop_height = 300; // above the camera

bool name_starts_with(const Instance& client, std::string_view prefix) {
    return client.kind().name().starts_with(prefix);
}

// The last kind is named outright because its name begins with hero_th7, which neither prefix
// matches.
bool is_demon(const Instance& client) {
    return name_starts_with(client, "hero_dem") || name_starts_with(client, "hero_arhdem") ||
           client.kind() == "hero_th7_h3_arhdem"_kind;
}

bool slab_can_crush(const hero_parent& client) {
    const bool exempt = client.is_story_client() || client.kind() == creeping_killer ||
                        name_starts_with(client, "hero_arhdem") ||
                        client.client_class == ClientClass::skorohod;
    return !exempt && client.hp != 0 && client.fully_shown() &&
           client.sprite != "s_fatecard_303_skeleton"_sprite;
}

} // namespace

void scrFateCard303() {
    auto& slab = fate_cards().slab;
    if (!active(Card::slab) || slab.presses >= slab.presses_needed || exists(cage_kind)) return;
    hero_parent* client = client_at_desk();
    // The count is raised last, so a press on an exempt client adds nothing. With three presses
    // needed, the first two return here and the third drops the slab.
    if (!client || !slab_can_crush(*client) || ++slab.presses < slab.presses_needed) return;
    client->hp = hp_under_slab;
    create("fatecard_303_item1"_kind, {client->position.x, camera().top - slab_drop_height});
}

void scrFateQuest_Cards(QuestTask task) {
    for (Card card : fate_cards().in_force) {
        const auto quest = side_quest_of(card);
        if (!quest || quest->task != task) continue;
        int& progress = fate_cards().quest_progress[card];
        // Held at the goal: with a goal of 5, a sixth step leaves 5.
        progress = std::min(progress + 1, quest->goal);
    }
}

void hero_parent::apply_hat_cards() {
    WornSign& hat = signs[Sign::hat];
    if (active(Card::same_hats) && hat.sprite) hat.sprite = "s_hat77"_sprite;
    // Comes second, so with both cards in force the hat is absent.
    if (active(Card::no_hats)) hat.value = SignState::absent;
}

void hero_parent::apply_destination_cards() {
    if (active(Card::demons_to_heaven) && is_demon(*this)) p_where = Destination::heaven;
    // Runs after the demon card, so a female demon under both cards goes to hell.
    apply_women_card();
}

void hero_parent::apply_women_card() {
    const bool woman = sex == Sex::female || kind() == spacewoman;
    if (!active(Card::women_to_hell) || !woman || kind() == creeping_killer) return;
    p_where = Destination::hell;
    p_fail_text = explanation(CardExplanation::woman);
}

} // namespace ossuvel
