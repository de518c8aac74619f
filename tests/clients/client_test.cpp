/*
 * Builds the stage on which the client tests run, and the helpers that put a client at the desk
 * and look at what was drawn. The real shell and client kinds are registered first, then plain
 * props take the place of the stage objects that clients talk to. The constructor enters that room
 * and sets the stage number and timer, which a test may change afterwards.
 */
#include "clients/client_test.h"

#include "clients/kind_list.h"
#include "clients/register.h"
#include "engine/engine.h"
#include "shell/register.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

constexpr Room bare_stage = Room::of_static_text("bare_stage");

// Built once, on the first call, and shared by all fixtures; being static, it outlives each game
// that holds its address.
const Registry& bare_stage_registry() {
    static const Registry registry = [] {
        Registry made;
        register_shell(made);
        register_clients(made);
        made.add_kind("stageend_trigger"_kind, {}, [] { return std::make_unique<StageEndTrigger>(); });
        const auto make_prop = [] { return std::make_unique<StageProp>(); };
        for (Kind kind :
             kinds_in("opt_playroom opt_catast elevator_hell elevator_heaven main_plate hero_reaper "
                      "penalty_cage stealer_parent fatecard_303_item1 elevator_heaven_dialog logo_brellum"))
            made.add_kind(kind, {}, make_prop);
        // Children of stealer_parent, the kind by which the hazard test counts and clears them.
        for (Kind kind : kinds_in("stealer{1-9}"))
            made.add_kind(kind, Kind::named("stealer_parent"), make_prop);
        // Kinds such as penalty_cage and elevator_heaven_dialog are registered above but not
        // placed here, so finding one on the stage means that something created it.
        made.add_room(bare_stage, {{"opt_playroom"_kind, {}},
                                   {Kind::named("opt_catast"), {}},
                                   {"elevator_hell"_kind, {636, 882}},
                                   {"elevator_heaven"_kind, {1364, 882}},
                                   {"main_plate"_kind, {980, 1110}},
                                   {"hero_reaper"_kind, {}}});
        return made;
    }();
    return registry;
}

} // namespace

ClientTest::ClientTest() : GameTest({.registry = &bare_stage_registry()}) {
    enter(bare_stage);
    prop("hero_reaper").visible = false;
    stage_state().current_stage = 30;
    stage_state().stagetimermax = 300;
}

hero_parent& ClientTest::bring(std::string_view kind) {
    // The cast is to a reference, so a kind that is not a hero_parent throws here instead of
    // yielding a null client.
    auto& client = dynamic_cast<hero_parent&>(*create(Kind::named(kind), desk_spot));
    until([&] { return client.fully_shown(); }, 100);
    return client;
}

hero_parent& ClientTest::bring(std::string_view kind,
                               std::initializer_list<std::pair<Sign, SignState>> signs) {
    hero_parent& client = bring(kind);
    client.signs.strip();
    for (const auto& [sign, state] : signs) client.signs[sign].value = state;
    return client;
}

bool is_drawn(const Playtest& game, Sprite sprite) {
    return std::ranges::any_of(game.engine().draw_list(), [&](const auto& item) {
        const auto* quad = std::get_if<Quad>(&item);
        const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
        return fill && fill->sprite->sprite == sprite;
    });
}

std::vector<int> frames_drawn(const Playtest& game, Sprite sprite) {
    std::vector<int> frames;
    for (const auto& item : game.engine().draw_list()) {
        const auto* quad = std::get_if<Quad>(&item);
        const auto* fill = quad ? std::get_if<SpriteFill>(&quad->fill) : nullptr;
        if (fill && fill->sprite->sprite == sprite) frames.push_back(fill->frame);
    }
    return frames;
}

void win_everything() {
    constexpr int last_catastrophe = 46;
    // Named so that it lives to the end of the function and both loops store within it.
    const SaveBatch batch;
    for (int number = 1; number <= last_catastrophe; ++number) store(saves::catastrophe_won(number), true);
    for (int week = 1; week <= calendar_weeks; ++week) store(saves::theme_day_won(week), true);
}

} // namespace ossuvel
