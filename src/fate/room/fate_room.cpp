#include "fate/room/fate_room.h"

#include "engine/registry.h"
#include "fate/card_look.h"
#include "fate/corner_button.h"
#include "fate/draw.h"
#include "fate/going_home.h"
#include "fate/room/cats.h"
#include "fate/room/scenery.h"
#include "fate/room/unlock.h"
#include "shell/achievements.h"
#include "shell/grey_brackets.h"
#include "shell/music.h"
#include "shell/options_access.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "state/music_tracks.h"
#include "state/platform_flags.h"
#include "state/saves.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

// Rows of dlc_tr_text_tutorial.
constexpr int three_cards_row = 1;
constexpr int four_cards_row = 2;
constexpr int first_lesson_row = 3; // one for each quota level
constexpr int last_lesson_level = 9;

// Fate speaks. She cannot be hurried: a press counts only once a line stands whole.
class fateroom_fatetalk1 : public Instance {
public:
    static constexpr Kind id = "fateroom_fatetalk1"_kind;

    explicit fateroom_fatetalk1(int row) { talk_.set_pages(dlc_tr_text_tutorial.row(row)); }

private:
    void on_create() override {
        depth = depths::text;
        frame_clock().gamepause = Pause::modal;
    }

    void on_update() override {
        if (talk_.typing()) {
            voice_.keep_talking();
        } else {
            talk_.advance_on_press();
        }
        if (!talk_.done()) return;
        frame_clock().gamepause = Pause::running;
        destroy();
        notify_all("opt_fateroom"_kind, next_talk_notice);
    }

    void on_draw(Canvas& canvas) override {
        // The band stands in the middle of the view, at every shape of screen.
        talk_.set_grid(camera_wide_grid());
        const double left = camera().centre().x - talk_.caption().width() / 2;
        talk_.draw_on_shade(canvas, {left, camera().top + 24});
    }

    Typewriter talk_{camera_wide_grid()};
    Voice voice_ = voice_of_fate();
};

// A hand of three cards dealt from the day's calendar leaf, which starts the day.
class fateroom_calendar : public CornerButton {
public:
    static constexpr Kind id = "fateroom_calendar"_kind;

    std::optional<Rect> bounds() const override { return Rect(-420, -260, 0, 0).moved(position); }

private:
    struct FannedCard {
        Vec2 offset;
        double angle;
        Sprite face{};
    };

    void on_create() override {
        CornerButton::on_create();
        for (FannedCard& card : hand_)
            card.face = card_face(rng().pick(cards_between(Card::no_demons, Card::quest_purgatory_15)));
    }

    void proceed() override {
        stage_state().current_stage = fate_stage;
        go_to_room("cardselectroom"_room);
    }

    void on_draw(Canvas& canvas) override {
        // The leaf keeps still, whole in view, while the cards slide; a phone has no pointer to draw them out
        // of their corner, so where its view leaves room right of the cats, leaf and hand lie there whole.
        const bool whole = platform_flags().isdevice && camera().right - whole_hand_width >= right_of_cats;
        canvas.sprite("s_fateroom_calendar_leaf"_sprite, position + (whole ? whole_leaf : leaf),
                      {.angle = 6});
        for (const FannedCard& card : hand_)
            canvas.sprite(card.face, slid_position() + card.offset + (whole ? whole_hand : Vec2{}),
                          {.angle = card.angle});
    }

    // The leaf's middle: beside the cards, low on the gold, its foot in view and its top below the cats'
    // feet at every shape.
    static constexpr Vec2 leaf{-340, -86};
    // Where the leaf and the hand lie on a phone: the fan's tips inside the view.
    static constexpr Vec2 whole_leaf{-340, -118};
    static constexpr Vec2 whole_hand{-96, -96};
    // How far the hand then reaches from the corner, and the right end of the cats on the terrace.
    static constexpr double whole_hand_width = 330;
    static constexpr double right_of_cats = 1480;

    FannedCard hand_[3] = {{{-60, -60}, 15}, {{-60, -60}, 35}, {{-60, -40}, 55}};
};

// Opens the options on phones and tablets.
class fateroom_menu : public HoverButton {
public:
    static constexpr Kind id = "fateroom_menu"_kind;

private:
    void on_create() override {
        sprite = "s_fateroom_menu"_sprite;
        depth = depths::briefing;
    }
    void on_press() override { open_options(); }
    void on_update() override {
        if (back_key_pressed() && open_options()) input().clear_keys_and_pointer();
    }
};

class opt_fateroom : public Instance {
public:
    static constexpr Kind id = "opt_fateroom"_kind;

private:
    void on_create() override {
        scrScreenConfig();
        frame_clock().gamepause = Pause::running;
        create("opt_fateroom_back"_kind);
        create<effect_screenblack>();
        create<fateroom_calendar>({camera().right, camera().bottom});
        if (platform_flags().isdevice) create<fateroom_menu>({camera().left, camera().bottom});
        fate_state().fate_cards_enable_list = load_deck();
        load_quotas();
        if (!celebrate_new_level()) start_due_talk();
        open_bracket(GreyBracket::fate_talk);
        stagebonus() = {};
    }

    void on_room_start() override {
        music_tracks().boss_music = "music_fateroom"_sound;
        scrMusicPlay(MusicMode::fate_room);
    }

    void on_notify(int) override { start_due_talk(); }

    void on_update() override {
        if (catsok_ || !cats_dance_in_step()) return;
        catsok_ = true;
        post(Achievement::catscats_sync);
    }

    // One card a visit, however many levels have been gained. True if a card is being unlocked.
    bool celebrate_new_level() {
        lvl_ = load(saves::fate_lvl_old);
        const int level_reached = load(saves::fate_lvl_new);
        if (level_reached <= lvl_) return false;
        ++lvl_;
        const bool unlocks = !owns_every_card();
        if (unlocks) create("fateroom_card_unlock"_kind);
        store(saves::fate_lvl_old, level_reached); // after the card is saved, so that a crash cannot lose it
        return unlocks;
    }

    // A talk counts as heard from the moment it starts.
    void start_due_talk() const {
        const int quota_level = load(saves::quota_level);
        if (quota_level <= last_lesson_level && first_time(saves::fate_helper(quota_level))) {
            talk(first_lesson_row + quota_level - 1);
        } else if (lvl_ >= three_card_level && first_time(saves::helpercard3)) {
            talk(three_cards_row);
        } else if (lvl_ >= four_card_level && first_time(saves::helpercard4)) {
            talk(four_cards_row);
        }
    }

    static void talk(int row) {
        take_pointer_press();
        create<fateroom_fatetalk1>({}, row);
    }

    int lvl_ = 1;         // the fate level that her talks go by
    bool catsok_ = false; // the cats have danced in step during this visit
};

} // namespace

void register_fate_room(Registry& registry) {
    registry.add<opt_fateroom, fateroom_fatetalk1, fateroom_calendar, fateroom_menu>();
    register_card_unlock(registry);
    register_fate_cats(registry);
    register_fate_scenery(registry);
    registry.add_room("fateroom"_room, {{opt_fateroom::id, reference_camera.top_left()},
                                        {"fateroom_cloud"_kind, {1560, 640}},
                                        {"fateroom_cloud"_kind, {1150, 800}},
                                        {"fateroom_cloud"_kind, {1480, 900}},
                                        {"fateroom_cloud"_kind, {1320, 1030}},
                                        {"fateroom_terrace"_kind, {800, 1300}},
                                        {"fateroom_fate"_kind, {800, 1300}},
                                        {"fateroom_shoe"_kind, {1260, 940}},
                                        {"fateroom_catbeams"_kind, {1290, 1300}},
                                        {"fateroom_cat"_kind, {1140, 1300}},
                                        {"fateroom_cat"_kind, {1290, 1300}},
                                        {"fateroom_cat"_kind, {1440, 1300}},
                                        {"fateroom_catmuse"_kind, {480, 1300}},
                                        {"fateroom_goldlava3"_kind, {}},
                                        {"fateroom_goldlava2"_kind, {}},
                                        {"fateroom_goldlava"_kind, {}}});
}

} // namespace ossuvel
