// Nothing drawn later lies over a text that the player has to read: a scene is played on every shape of
// screen, and in each frame every letter is checked against the opaque pixels of each sprite, and against
// the letters of each other text, that come after it in the draw list. The few pictures that are read as
// words are (the lifted agents' note, the language picker's flags) are kept clear of texts, shades and
// sprites too. In a stage, the hub and the fate rooms, the screen's dark rim is such a sprite as well: it
// may darken the scene, but not what is read at the camera's edges.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>

#include <fmt/core.h>

#include "catastrophes/controller.h"
#include "catastrophes/starters.h"
#include "catastrophes/themes.h"
#include "clients/desk.h"
#include "clients/hero_parent.h"
#include "engine/catalog.h"
#include "engine/engine.h"
#include "engine/utf8.h"
#include "fate/quota_panel.h"
#include "hub/dialogs.h"
#include "hub/horsemen.h"
#include "platform/folders.h"
#include "platform/pictures.h"
#include "stage/desk/briefing.h"
#include "stage/elevators.h"
#include "stage/end_conditions.h"
#include "stage/plate.h"
#include "state/frame_clock.h"
#include "state/hero_pools.h"
#include "state/onstage.h"
#include "state/platform_flags.h"
#include "state/room_return.h"
#include "state/saves.h"
#include "state/settings.h"
#include "state/slot_loading.h"
#include "state/stage_state.h"
#include "state/stagebonus.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The baked strips, read once for the whole run.
const Image& strip_of(const SpriteInfo& sprite) {
    static std::map<const SpriteInfo*, Image> strips;
    auto found = strips.find(&sprite);
    if (found == strips.end()) found = strips.emplace(&sprite, read_strip(find_data_folder(), sprite)).first;
    return found->second;
}

// How many points, two room pixels apart, of a box are covered by opaque pixels of a sprite's quad.
int covered_points(const Quad& quad, const SpriteFill& fill, const Rect& box) {
    const Image& strip = strip_of(*fill.sprite);
    if (strip.pixels.empty()) return 0;
    const PixelBox frame = frame_box(*fill.sprite, fill.frame);
    const Vec2 origin = quad.corners[0];
    const Vec2 across = quad.corners[1] - origin;
    const Vec2 down = quad.corners[3] - origin;
    const double determinant = across.x * down.y - across.y * down.x;
    if (std::abs(determinant) < 1e-9) return 0;
    int covered = 0;
    for (double y = box.top + 1; y < box.bottom; y += 2) {
        for (double x = box.left + 1; x < box.right; x += 2) {
            const Vec2 offset = Vec2{x, y} - origin;
            const double u = (offset.x * down.y - offset.y * down.x) / determinant;
            const double v = (across.x * offset.y - across.y * offset.x) / determinant;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const int column = static_cast<int>(fill.part.left + u * fill.part.width());
            const int row = static_cast<int>(fill.part.top + v * fill.part.height());
            if (strip.at(frame.x + column, frame.y + row).a >= 128) ++covered;
        }
    }
    return covered;
}

struct Letter {
    Rect ink;
    int text;           // the run of letters that it belongs to
    double showing = 1; // how much of it still shows through the plain fills laid over it since
    bool hidden() const { return showing < 0.25; }
};

// The texts of one frame, and what lies over them.
class CoverCheck {
public:
    // What covers a letter over an art pixel or more: the text that it covers, by what covers it.
    std::map<std::string, std::string> crossings(const DrawList& list, const Rect& view,
                                                 bool in_stage) const {
        std::vector<Letter> letters;
        std::vector<std::u32string> texts;
        bool in_text = false;
        std::map<std::string, std::string> found;
        const auto note = [&](std::string what, const std::u32string& text) {
            std::string& covered = found[std::move(what)];
            if (covered.size() < text.size()) covered = encode_utf8(text);
        };
        std::vector<Picture> pictures;
        for (const auto& entry : list) {
            const auto* quad = std::get_if<Quad>(&entry);
            if (!quad) continue;
            note_cover_of_pictures(*quad, pictures, view, in_stage, found);
            if (const auto* glyph = std::get_if<GlyphFill>(&quad->fill)) {
                if (!in_text) texts.emplace_back();
                in_text = true;
                const int current = static_cast<int>(texts.size()) - 1;
                std::u32string& text = texts.back();
                if (text.empty() || text.back() != glyph->character) text += glyph->character;
                if (quad->alpha < 0.5) continue;
                const Rect ink = ink_of(*quad);
                for (const Letter& letter : letters) {
                    if (letter.text != current && !letter.hidden() && overlap(letter.ink, ink))
                        note(fmt::format("the text {}", encode_utf8(text)), texts[letter.text]);
                }
                if (overlap(ink, view)) letters.push_back({ink, current});
                continue;
            }
            in_text = false;
            const Rect box = bounds_of(quad->corners);
            // A plain fill over the whole of a letter dims it, and enough of them hide it: a text under a
            // plate or a darkened screen is no longer read, and so no longer crossed.
            if (std::holds_alternative<SolidFill>(quad->fill)) {
                for (Letter& letter : letters)
                    if (covers(box, letter.ink)) letter.showing *= 1 - quad->alpha;
                continue;
            }
            const auto* fill = std::get_if<SpriteFill>(&quad->fill);
            if (!fill || quad->alpha < 0.35) continue;
            if (is_vignette(fill->sprite->sprite) ? !in_stage : covers(box, view)) continue;
            if (const auto seen = part_to_be_seen(*fill, box, view); seen && quad->alpha >= 0.5) {
                note_card_over_card(*fill, *seen, pictures, found);
                // A sheet laid on another of the same pile takes its place; the counter's cells, which
                // touch, stay each in its own.
                std::erase_if(pictures, [&](const Picture& under) {
                    return std::get<SpriteFill>(under.quad->fill).sprite == fill->sprite &&
                           overlap(under.box, *seen) && !is_counter(fill->sprite->sprite);
                });
                pictures.push_back({quad, *seen});
            } else if (in_stage && is_at_the_desk(fill->sprite->sprite) && quad->alpha >= 0.5) {
                pictures.push_back({quad, box, false, true});
            }
            for (const Letter& letter : letters) {
                if (!letter.hidden() && overlap(letter.ink, box) &&
                    covered_points(*quad, *fill, letter.ink) >= 4)
                    note(std::string(fill->sprite->sprite.name()), texts[letter.text]);
            }
        }
        return found;
    }

private:
    // Pictures that are read as words are: the agents' note with the feet and the pools of the agent, the
    // flags of the language picker, the pad's glyphs, the cells of the desk's counter, the horsemen's
    // reputation boards, and the horsemen's heads, by which a player tells who offers what, and the Reaper in
    // a slot at game select, by whose robe a player tells the fate mode's slot, and on a fate day the quota
    // and side-quest cards, whose pictures tell the doors and the quest, while they hang over the elevators
    // or are fanned out of their corner. Neither a text, nor its shade, nor a sprite, nor another of those
    // cards may lie over them. The note counts once it has risen far enough to show the agent; down, it shows
    // only its tab, and the cards stacked in their corner show only their figures.
    static std::optional<Rect> part_to_be_seen(const SpriteFill& fill, const Rect& box, const Rect& view) {
        constexpr double shows_the_agent = 300;
        constexpr double head_height = 30 * art_scale;
        constexpr double above_the_hood = 12 * art_scale; // the locker's lid, over the Reaper in it
        const Sprite sprite = fill.sprite->sprite;
        if (sprite == "s_gameselect_flags"_sprite || sprite == "s_gamepad_buttons"_sprite) return box;
        if (is_counter(sprite)) return box;
        if ((sprite == "s_gameselect_reaper"_sprite || sprite == "s_gameselect_reaper2"_sprite) &&
            fill.frame == 1)
            return Rect{box.left, box.top + above_the_hood, box.right, box.bottom};
        if (sprite == "s_agents_sticker"_sprite)
            return box.top < view.bottom - shows_the_agent ? std::optional(box) : std::nullopt;
        constexpr double fanned_out = 224; // the stacked cards' tops stand 110 above the view's foot
        if (is_fate_day_card(sprite) && current_room() == "playroom"_room) {
            // Not those flying to the corner, nor one that rises from it as its quota is met.
            const auto* panel = first<opt_fatecards_mainquest>();
            if (!panel || panel->status() == opt_fatecards_mainquest::Status::to_corner) return std::nullopt;
            constexpr double off_its_place = 8;
            const bool in_the_panel = std::ranges::any_of(panel->goals(), [&](const auto& goal) {
                return !goal.gone && distance(panel->place(goal), box.centre()) < off_its_place;
            });
            return in_the_panel && box.top < view.bottom - fanned_out ? std::optional(box) : std::nullopt;
        }
        // The horsemen are the hub's; a catastrophe's card may borrow them to be crossed by its omens.
        if (current_room() != "apocalypseroom"_room) return std::nullopt;
        if (sprite == "s_apoc_kolonna_board"_sprite || sprite == "s_apoc_war_head"_sprite) return box;
        if (sprite == "s_apoc_death_stand"_sprite || sprite == "s_apoc_death_stand2"_sprite ||
            sprite == "s_apoc_hunger_stand"_sprite || sprite == "s_apoc_hunger_eat"_sprite ||
            sprite == "s_apoc_plague_stand"_sprite)
            return Rect{box.left, box.top, box.right, box.top + head_height};
        return std::nullopt;
    }

    // What is drawn over a picture while it lies wholly inside it is its own: the agent's silhouette on the
    // note, the name of the door. From the first thing drawn beyond it on, nothing may cross it. What sits at
    // the desk, the Reaper, the desk with its clock and a client with the signs, is only kept from hints:
    // the stage's pop-ups and cards may pass over it.
    struct Picture {
        const Quad* quad;
        Rect box;
        bool own_drawn = false;
        bool kept_from_hints = false;
    };

    static bool is_at_the_desk(Sprite sprite) { return sprite.name().starts_with("s_hero_"); }
    // A finger on a phone as well: what it shows where to tap is the Reaper as a whole, not his face.
    static bool is_hint(Sprite sprite) { return sprite.name().starts_with("s_help_"); }

    static void note_cover_of_pictures(const Quad& quad, std::vector<Picture>& pictures, const Rect& view,
                                       bool in_stage, std::map<std::string, std::string>& found) {
        // Of a letter, only its ink is drawn.
        const Rect box = bounds_of(quad.corners);
        const Rect inner = std::holds_alternative<GlyphFill>(quad.fill) ? ink_of(quad) : box;
        for (Picture& picture : pictures)
            picture.own_drawn = picture.own_drawn || !covers(picture.box, inner);
        if (quad.alpha < 0.35) return;
        const auto* fill = std::get_if<SpriteFill>(&quad.fill);
        if ((fill && is_vignette(fill->sprite->sprite)) ? !in_stage : covers(box, view)) return;
        for (const Picture& picture : pictures) {
            if (!picture.own_drawn) continue;
            const auto& seen = std::get<SpriteFill>(picture.quad->fill);
            if (picture.kept_from_hints && !(fill && is_hint(fill->sprite->sprite))) continue;
            // On a phone's short view the Reaper's thought comes down beside his hood, its puffs on it.
            if (picture.kept_from_hints && fill && fill->sprite->sprite == "s_help_thought"_sprite &&
                platform_flags().isdevice)
                continue;
            const Rect shared = intersection(inner, picture.box);
            if (shared.width() <= 0 || shared.height() <= 0 ||
                covered_points(*picture.quad, seen, shared) < 4)
                continue;
            const auto* sprite = std::get_if<SpriteFill>(&quad.fill);
            if (sprite && (is_part_of(sprite->sprite->sprite, seen.sprite->sprite) ||
                           covered_points(quad, *sprite, shared) < 4))
                continue;
            if (is_counter(seen.sprite->sprite) && !(sprite && is_client(sprite->sprite->sprite))) continue;
            found[fmt::format("{} under {}", seen.sprite->sprite.name(), what_of(quad))];
        }
    }

    // Of the fate day's cards, none may lie over another where both are to be seen, of one sprite or not.
    static void note_card_over_card(const SpriteFill& fill, const Rect& box,
                                    const std::vector<Picture>& pictures,
                                    std::map<std::string, std::string>& found) {
        constexpr double least_overlap = 2 * art_scale;
        if (!is_fate_day_card(fill.sprite->sprite)) return;
        for (const Picture& under : pictures) {
            const Sprite card = std::get<SpriteFill>(under.quad->fill).sprite->sprite;
            const Rect shared = intersection(box, under.box);
            if (is_fate_day_card(card) && shared.width() >= least_overlap &&
                shared.height() >= least_overlap && under.box != box)
                found[fmt::format("{} under {}", card.name(), fill.sprite->sprite.name())];
        }
    }

    // The desk's counter is read through the stage, behind the briefings and intros that cross it on their
    // way, but never behind a client or those who come with one.
    static bool is_counter(Sprite sprite) { return sprite.name().starts_with("s_hero_table_counter"); }
    static bool is_fate_day_card(Sprite sprite) {
        constexpr std::string_view face = "s_fatecard_";
        const std::string_view name = sprite.name();
        return sprite == "s_fatecards_mainquest"_sprite ||
               (name.starts_with(face) && name.size() > face.size() && std::isdigit(name[face.size()]));
    }
    static bool is_client(Sprite sprite) {
        return sprite.name().starts_with("s_hero_") || sprite.name().starts_with("s_sluts");
    }

    // The same sheet again, or an overlay that moves a part of it (a hand, "s_apoc_plague_stand2").
    static bool is_part_of(Sprite sprite, Sprite picture) {
        return sprite.name().starts_with(picture.name());
    }

    static std::string what_of(const Quad& quad) {
        if (const auto* sprite = std::get_if<SpriteFill>(&quad.fill))
            return std::string(sprite->sprite->sprite.name());
        return std::holds_alternative<GlyphFill>(quad.fill) ? "a text" : "a plain fill";
    }

    static Rect intersection(const Rect& a, const Rect& b) {
        return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    }

    // The screen's own rim, which darkens whatever lies at the edges of every room but the stage.
    static bool is_vignette(Sprite sprite) {
        return sprite == "s_blackglow"_sprite || sprite == "s_blackglow_border"_sprite;
    }

    static bool covers(const Rect& outer, const Rect& inner) {
        return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
               outer.bottom >= inner.bottom;
    }
};

// The rooms whose words and ways on keep to the camera's edges, where the rim must not darken them.
constexpr Room rooms_read_at_the_edges[] = {"playroom"_room, "apocalypseroom"_room, "fateroom"_room,
                                            "cardselectroom"_room};

// What a scene is told: run frames and look at each of them.
class Watch {
public:
    explicit Watch(TestGame& game) : game_(game) {
        game_.watch_frames([this](Room room) {
            if (!looking_) return;
            const bool in_stage = std::ranges::count(rooms_read_at_the_edges, room) > 0;
            for (auto& [what, text] : check_.crossings(game_.engine().draw_list(), camera(), in_stage)) {
                std::string& covered = seen_[what];
                if (covered.size() < text.size()) covered = text;
            }
        });
    }

    // With OSSUVEL_COVER_SHOTS naming a folder, a picture of the frame for a person to look at.
    void shot(std::string_view label) {
        const char* folder = std::getenv("OSSUVEL_COVER_SHOTS");
        if (!folder) return;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("{}/{}_{}.png", folder, test->name(), label);
        std::ranges::replace(name.begin() + std::strlen(folder) + 1, name.end(), '/', '_');
        game_.shot(name);
    }

    void frames(int count) {
        looking_ = true;
        game_.wait(count);
        looking_ = false;
    }

    template <class Action>
    void during(Action&& action) {
        looking_ = true;
        action();
        looking_ = false;
    }

    const std::map<std::string, std::string>& seen() const { return seen_; }

private:
    TestGame& game_;
    CoverCheck check_;
    bool looking_ = false;
    std::map<std::string, std::string> seen_;
};

bool ready_for_verdict() {
    return client_at_desk() && client_at_desk()->can_be_judged() && !first<main_plate>()->go &&
           elevator_to(Destination::hell).is_free() && elevator_to(Destination::heaven).is_free();
}

// A stage of plain clients, with the first at the desk.
void open_quiet_stage(TestGame& game, int number, std::vector<Card> cards = {}) {
    game.stage(number, cards);
    stage_state().chance_catastrofa = 0;
    stage_state().onstage_turnagent.fill({});
    game.autoplay(ready_for_verdict, 3000);
}

void judge(TestGame& game, Destination door, bool rightly) {
    game.until(ready_for_verdict, 600);
    client_at_desk()->p_where = rightly                     ? door
                                : door == Destination::hell ? Destination::heaven
                                                            : Destination::hell;
    game.key(settings().button_key[binding_of(door)]);
}

void hell_verdicts(TestGame& game, Watch& watch) {
    open_quiet_stage(game, 12);
    int verdict = 0;
    for (bool rightly : {true, false, true, true, false}) {
        judge(game, Destination::hell, rightly);
        watch.frames(24);
        watch.shot(fmt::format("verdict{}", ++verdict));
        watch.frames(66);
    }
}

void catastrophe_intros(TestGame& game, Watch& watch) {
    open_quiet_stage(game, 6);
    for (const CatastropheTheme& theme : catastrophe_themes()) {
        destroy_all(hero_parent::id);
        start_catastrophe(theme);
        watch.frames(100);
        watch.shot(theme.controller.name());
        watch.frames(100);
        judge(game, Destination::hell, true);
        watch.frames(90);
        destroy_all(opt_catast::id);
        game.wait(60);
    }
}

// The note of the agents, held open by the pad while a verdict's banner runs under the desk.
void agents_note(TestGame& game, Watch& watch) {
    game.use_pad();
    game.stage(24);
    stage_state().chance_catastrofa = 0;
    game.autoplay(ready_for_verdict, 3000);
    for (bool rightly : {true, false, true}) {
        judge(game, Destination::heaven, rightly);
        watch.during([&] { game.hold(PadButton::right_shoulder, 40); });
        watch.shot(rightly ? "right" : "wrong");
        watch.during([&] { game.hold(PadButton::right_shoulder, 40); });
    }
}

void hub_quests(TestGame& game, Watch& watch) {
    store(saves::helloreaper, true);
    // Boards as wide as they grow, four digits on each, and at four heights: Hunger's and War's stand
    // beside the answer buttons.
    for (const Horseman horseman : every<Horseman>)
        store(saves::reputation(horseman), PerHorseman<int>{1850, 1090, 1970, 1440}[horseman]);
    const auto hear_out = [&](const saves::Count& quest, int number, Horseman horseman, int skulls,
                              bool by_pad = false) {
        const bool death = &quest == &saves::d_quest;
        store(quest, number);
        store(saves::money, skulls);
        open_save_slot();
        game.enter("apocalypseroom"_room);
        game.wait(2);
        if (by_pad) {
            // The glyphs of the answers' pad buttons join them.
            game.use_pad();
            game.pad(PadButton::face4);
        } else {
            game.click(*first(horseman_kinds[horseman]));
        }
        game.autoplay([] { return first<HubDialog>()->waits_for_answer(); }, 300);
        watch.frames(30);
        watch.shot(fmt::format("{}{}", death ? "death" : "hire", number));
        watch.frames(120);
    };
    hear_out(saves::d_quest, 8, Horseman::death, 200);
    hear_out(saves::d_quest, 1, Horseman::death, 20);
    hear_out(saves::notd_quest, 1, Horseman::war, 0);
    hear_out(saves::notd_quest, 5, Horseman::hunger, 0);
    hear_out(saves::notd_quest, 8, Horseman::plague, 0, true);
}

// The quotas come down on their chains, hang in the corner, and a banner runs beside them. Two of them
// have grown to two digits, which the corner's plates must hold.
void fate_quotas(TestGame& game, Watch& watch) {
    game.load_slot();
    store(saves::quota(Destination::hell), 12);
    store(saves::quota(Destination::heaven), 10);
    game.stage(fate_stage, {Card::quest_heaven_5, Card::no_cages, Card::no_stealers, Card::no_fridge});
    watch.frames(150);
    watch.shot("hanging");
    watch.during([&] { game.autoplay(ready_for_verdict, 3000); });
    watch.shot("corner");
    for (bool rightly : {true, false, true}) {
        judge(game, Destination::heaven, rightly);
        watch.frames(30);
        watch.shot(rightly ? "right" : "wrong");
        watch.frames(60);
    }
}

// A day of golden cages with a side quest: the quotas are met one by one and each flies off out of the
// corner, while the player fans the cards out over every one of them in turn.
void golden_cages(TestGame& game, Watch& watch) {
    game.load_slot();
    game.stage(fate_stage, {Card::quest_heaven_5, Card::golden_cages, Card::no_stealers, Card::no_fridge});
    watch.during([&] { game.autoplay(ready_for_verdict, 3000); });
    const auto& panel = *first<opt_fatecards_mainquest>();
    const auto fan_over = [&](std::size_t card) {
        const auto& goal = panel.goals()[card];
        game.point_at({panel.place(goal).x, goal.corner.y - 100});
        watch.frames(20);
    };
    for (const Destination door : {Destination::hell, Destination::purgatory, Destination::heaven}) {
        for (int verdict = 0; verdict < 2; ++verdict) {
            watch.during([&] { game.autoplay(ready_for_verdict, 3000); });
            for (std::size_t card = 0; card < panel.goals().size(); ++card) fan_over(card);
            watch.shot(fmt::format("fanned{}{}", static_cast<int>(door), verdict));
            judge(game, door, true);
            game.point_at(camera().centre());
            watch.frames(30);
            watch.shot(fmt::format("{}{}", static_cast<int>(door), verdict));
            watch.frames(40);
        }
    }
}

// Under the shop's penalty a client arrives caged, the cage's chain rising behind the line that the client
// says, and is then let out.
void caged_clients(TestGame& game, Watch& watch) {
    game.load_slot();
    store(saves::penalty1, Penalty::cages);
    store(saves::penalty1bought, false);
    open_quiet_stage(game, 12);
    for (int cage = 1; cage <= 2; ++cage) {
        game.autoplay([] { return exists("penalty_cage"_kind); }, 6000);
        watch.frames(60);
        watch.shot(fmt::format("cage{}", cage));
        watch.during([&] { game.autoplay([] { return !exists("penalty_cage"_kind); }, 3000); });
    }
}

// The tenor's notes, each under the pad glyph that picks it, and his instruction to the player.
void syllable_game(TestGame& game, Watch& watch) {
    game.use_pad();
    game.stage(fate_stage);
    game.next("hero_uniq21"_kind);
    game.until("hero_uniq21", 3000);
    game.wait(400);
    game.pad(PadButton::face1);
    game.wait(70); // the notes come down, fading in with their glyphs, and may pass behind his words
    watch.frames(30);
    watch.shot("demonstration");
    watch.frames(150);
}

// Fate speaks from the top left corner of her room, and her cards wait in the bottom right one.
void fate_talk(TestGame& game, Watch& watch) {
    game.load_slot();
    game.enter("fateroom"_room);
    watch.frames(240);
    watch.shot("talk");
}

void language_picker(TestGame& game, Watch& watch) {
    game.load_slot();
    game.enter("gameselectroom"_room);
    game.wait(60);
    game.click(*first("gameselect_language"_kind));
    watch.frames(90);
    watch.shot("flags");
}

// Game select on the first visit, with a slot in use, one in the fate mode and one empty: the mouse hints
// and then, by the pad, the glyphs that pick each slot.
void game_select_slots(TestGame& game, Watch& watch) {
    store(saves::slot_status(save_slot_numbers[0]), SlotStatus::in_use);
    store(saves::last_stage.in_slot(save_slot_numbers[0]), 12);
    store(saves::slot_status(save_slot_numbers[1]), SlotStatus::in_use);
    store(saves::gamefinal.in_slot(save_slot_numbers[1]), true);
    store(saves::fate_mode.in_slot(save_slot_numbers[1]), true);
    game.enter("gameselectroom"_room);
    watch.frames(120);
    watch.shot("hints");
    game.use_pad();
    game.wait(400);
    watch.frames(30);
    watch.shot("glyphs");
}

// The first day's hints at the keys and the mouse, and those of the first day with purgatory, with the first
// client at the desk: over the Reaper's hood, on the cabins and on the door under the desk.
void stage_hints(TestGame& game, Watch& watch) {
    for (const int number : {1, first_purgatory_stage}) {
        game.stage(number);
        stage_state().chance_catastrofa = 0;
        game.until([] { return exists(opt_dialog1::id); }, 60);
        while (exists(opt_dialog1::id)) {
            game.wait(30);
            game.key(settings().button_key[Binding::action]);
        }
        watch.frames(60);
        watch.shot(fmt::format("stage{}", number));
        watch.frames(60);
    }
}

// A theme day won with a promotion: the results, then the promotion over them.
void promotion(TestGame& game, Watch& watch) {
    store(saves::reaper_exp, 180);
    store(saves::reaper_lvl, 2);
    for (int stage = 1; stage <= 7; ++stage) {
        store(saves::day_available(week_of(stage), day_of(stage)),
              stage < 7 ? DayState::completed : DayState::open);
        if (stage < 7) store(saves::day_mark(week_of(stage), day_of(stage)), Mark::a);
    }
    game.load_slot();
    game.stage(7);
    onstage().onstage_clients = 30;
    stage_state().stagetimer = 70;
    end_stage(StageEnd::otpravka);
    game.until("stageendroom", 230);
    watch.during([&] { game.until("stageend_lvl_increase", 900); });
    watch.frames(200);
    watch.shot("promotion");
    watch.during([&] { game.until("stageend_heroes_unlock", 900); });
}

void hell_stage(TestGame& game, Watch& watch) {
    game.stage(36);
    game.next("hero_burocrat"_kind);
    game.autoplay("hellstageroom", 4000);
    watch.frames(60);
    watch.shot("monsters");
    watch.frames(60);
}

// Every bonus and penalty that the shop may offer, each on the line where it stands.
void shop(TestGame& game, Watch& watch) {
    game.load_slot();
    store(saves::money, 5000);
    for (int number = 0; number < enum_count<Penalty>; ++number) {
        store(saves::bonus1, static_cast<Bonus>(number % enum_count<Bonus>));
        store(saves::bonus1bought, false);
        store(saves::penalty1, static_cast<Penalty>(number));
        store(saves::penalty1bought, false);
        game.enter("stagebonusroom"_room);
        watch.frames(40);
        watch.shot(fmt::format("penalty{}", number));
    }
    forget(saves::penalty1);
    for (int number = 0; number < enum_count<Bonus>; ++number) {
        store(saves::bonus1, static_cast<Bonus>(number));
        store(saves::bonus2, static_cast<Bonus>((number + 1) % enum_count<Bonus>));
        store(saves::bonus1bought, false);
        store(saves::bonus2bought, false);
        game.enter("stagebonusroom"_room);
        watch.frames(40);
        watch.shot(fmt::format("bonus{}", number));
    }
}

// A story's last look between a stage and its results: the client out of the fog at the desk, saying its
// closing line.
void epilogues(TestGame& game, Watch& watch) {
    for (const std::string_view key : {"uniq2", "uniq26.bad", "uniq33.good"}) {
        game.stage(1);
        onstage().onstage_unique_lastscreen = key;
        end_stage(StageEnd::vremya);
        game.until("afterplayroom", 230);
        watch.frames(150);
        watch.shot(key);
        game.until("stageendroom", 300);
    }
}

// The widest client at the desk of the last stage: one with an escort on either side, the right one
// before the counter's first cells. Then the scuffle of a refused one.
void escorted_client(TestGame& game, Watch& watch) {
    open_quiet_stage(game, final_stage);
    client_at_desk()->signs[Sign::escorts].value = SignState::removable;
    watch.frames(60);
    watch.shot("escorts");
    judge(game, Destination::hell, true);
    watch.frames(90);
}

// The pause sheet as a stage, game select and a home room open it: each signed below its last line.
void pause_sheets(TestGame& game, Watch& watch) {
    game.load_slot();
    for (const Room opener : {"playroom"_room, "gameselectroom"_room, "reaper_room1"_room}) {
        room_return().optmain_prevroom = opener;
        game.enter("optionsmainroom"_room);
        watch.frames(60);
        watch.shot(opener.name());
    }
}

// The credits' first page: the title's emblem drops in over the game's name.
void credits_title(TestGame& game, Watch& watch) {
    game.enter("creditsroom"_room);
    watch.frames(150);
    watch.shot("title");
}

struct Scene {
    std::string_view name;
    void (*play)(TestGame&, Watch&);
};

constexpr Scene scenes[] = {
    {"HellVerdicts", hell_verdicts},
    {"CatastropheIntros", catastrophe_intros},
    {"AgentsNote", agents_note},
    {"HubQuests", hub_quests},
    {"FateQuotas", fate_quotas},
    {"GoldenCages", golden_cages},
    {"CagedClients", caged_clients},
    {"SyllableGame", syllable_game},
    {"FateTalk", fate_talk},
    {"LanguagePicker", language_picker},
    {"GameSelectSlots", game_select_slots},
    {"StageHints", stage_hints},
    {"Promotion", promotion},
    {"HellStage", hell_stage},
    {"Shop", shop},
    {"Epilogues", epilogues},
    {"EscortedClient", escorted_client},
    {"PauseSheets", pause_sheets},
    {"CreditsTitle", credits_title},
};

struct Case {
    const Scene* scene;
    const Screen* shape;
    std::string_view language;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Scene& scene : scenes) {
        for (const Screen& shape : screens) all.push_back({&scene, &shape, "en"});
        for (std::string_view language : {"ru", "zh", "ko"}) all.push_back({&scene, &screens[1], language});
    }
    // The fate day's cards and banners in the wide scripts and in Russian on every shape, as their words and
    // the banners' lines run longest there.
    for (std::string_view fate_day : {"FateQuotas", "GoldenCages"})
        for (const Screen& shape : screens)
            for (std::string_view language : {"ru", "zh", "ko"})
                if (&shape != &screens[1])
                    all.push_back({&*std::ranges::find(scenes, fate_day, &Scene::name), &shape, language});
    return all;
}

class CoveredText : public testing::TestWithParam<Case> {};

TEST_P(CoveredText, NothingLiesOverTheWords) {
    const auto& [scene, shape, language] = GetParam();
    TestGame game({.display = shape->display,
                   .system = shape->system,
                   .fullscreen = shape->fullscreen,
                   .language = std::string(language)});
    Watch watch(game);
    scene->play(game, watch);
    for (const auto& [what, text] : watch.seen()) {
        if (text.empty()) {
            ADD_FAILURE() << what;
        } else {
            ADD_FAILURE() << what << " lies over \"" << text << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CoveredText, testing::ValuesIn(cases()), [](const auto& test) {
    return fmt::format("{}_{}_{}", test.param.scene->name, test.param.shape->name, test.param.language);
});

} // namespace
} // namespace ossuvel
