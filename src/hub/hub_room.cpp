/*
 * Builds the room between stages: its controller, the two corner exits and the skull counter. On
 * creation opt_apocalypseroom loads the last stage, opens any quest due after it, creates the
 * exits and the counter, and brings achievements and statistics up to date from the save. The
 * exits share CornerExit, which asks has_quest about Death at each attempt and either leaves or
 * has the attempt refused. Phones and tablets get an extra exit to the options and a counter that
 * fades in beside quests.
 */
#include "hub/hub_room.h"

#include "cycle/board.h"
#include "engine/registry.h"
#include "hub/dialogs.h"
#include "hub/horsemen.h"
#include "hub/quests.h"
#include "shell/achievements.h"
#include "shell/corner_slide.h"
#include "shell/help_icons.h"
#include "shell/music.h"
#include "shell/numbers.h"
#include "shell/options_access.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen.h"
#include "shell/screen_effects.h"
#include "shell/vignette.h"
#include "state/music_tracks.h"
#include "state/platform_flags.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

// The corners of the picture: on the widest screens the vignette darkens the camera's own.
Vec2 bottom_right() {
    return {unshaded_camera().right, camera().bottom};
}
Vec2 bottom_left() {
    return {unshaded_camera().left, camera().bottom};
}

// A way out of the hub, which Death bars while his quest is open.
class CornerExit : public Instance {
protected:
    virtual void leave() = 0;

    // Lies on the same side of hub_grey_end as a horseman without a quest, whose depth is one past
    // it.
    void on_create() override { depth = depths::hub_grey_end + 0.5; }
    // Asked afresh each time, so the way opens as soon as Death's quest is paid or refused.
    static bool barred() { return has_quest(Horseman::death); }
    // With no quest from Death the exits work even during a dialog. While he bars the way, an open
    // dialog silences them, so a refusal cannot be called up on top of it.
    static bool listens() { return !barred() || !ossuvel::exists<HubDialog>(); }
    void try_to_leave() { barred() ? refuse_leave() : leave(); }

private:
    void on_press() override {
        // listens() comes first so that an ignored press is not taken here.
        if (listens() && take_pointer_press()) try_to_leave();
    }
    void on_pointer_enter() override { scrSoundPlay("sound_menu_hover"_sound); }
    void on_pointer_leave() override { scrSoundPlay("sound_menu_away"_sound); }
};

// Leads on to the next day. It is half tucked into its corner until the pointer comes.
class apoc_calendar : public CornerExit {
public:
    static constexpr Kind id = "apoc_calendar"_kind;

private:
    void on_create() override {
        // Sets the depth, which this override would otherwise lose.
        CornerExit::on_create();
        sprite = platform_flags().isdevice ? "s_apoc_calendar_case"_sprite : "s_apoc_calendar"_sprite;
        if (!platform_flags().isdevice) scrCreateGamepadButton(position - Vec2{100, 50}, Pad::right_shoulder);
    }

    void on_update() override {
        position = bottom_right(); // the camera widens when the game goes full screen
        slide_.update(under_pointer());
        if (listens() && take(Pad::right_shoulder)) try_to_leave();
    }

    void leave() override {
        play_menu_click();
        // A first day that is past merely open leads to the bonus room; until then the player goes
        // straight to the stage selection.
        const bool played = ss_calendar().at(1, 1).ss_day_available > DayState::open;
        go_to_room(played ? "stagebonusroom"_room : "stageselectroom"_room);
    }

    // The slide moves just the picture; position itself stays in the corner.
    void on_draw(Canvas& canvas) override { canvas.sprite(sprite, position + slide_.offset()); }

    CornerSlide slide_{CornerSlide::Entry::at_rest};
};

// The way to the options on phones and tablets.
class apoc_notemenu : public CornerExit {
public:
    static constexpr Kind id = "apoc_notemenu"_kind;
    apoc_notemenu() { sprite = "s_apoc_notemenu"_sprite; }

private:
    void leave() override { open_options(); }
    void on_update() override {
        position = bottom_left();
        // While Death bars the way the back key does nothing, whereas a press on the picture gets
        // his refusal through try_to_leave.
        if (back_key_pressed() && !barred()) leave();
    }
};

// The player's skulls. Phones and tablets show them only beside a quest.
class apoc_moneytext : public Instance {
public:
    static constexpr Kind id = "apoc_moneytext"_kind;

private:
    void on_create() override {
        depth = depths::text;
        alpha = platform_flags().isdevice ? 0 : 1;
        // Starts at the full amount, so entering the hub shows no counting; later changes are
        // counted towards in on_draw.
        drawmoney_ = amount();
    }

    static int amount() {
        // The cap affects the figure alone: 12000 skulls show as 9999 and the save keeps 12000.
        return platform_flags().isdevice ? save_slot().money : std::min(save_slot().money, 9999);
    }

    void on_draw(Canvas& canvas) override {
        // The condition serves as the target, 1 with a quest on screen and 0 without, so the purse
        // fades both ways.
        if (platform_flags().isdevice) ramp(alpha, quest_is_on_screen(), dt());
        drawmoney_ = counted_towards(drawmoney_, amount());
        canvas.sprite("s_apoc_purse"_sprite, position, {.alpha = alpha});
        draw_skull_figure(canvas, text_, TextStyle::plain, whole(drawmoney_), position, 0, alpha);
    }

    Caption text_{grids::large};
    double drawmoney_ = 0; // the figure shown
};

// The worst day decides a week's awards. Six days of a_plus and one of b_plus give b_plus, which
// earns the first award alone; a worst mark of a earns the first two. This relies on Mark rising
// from worse to better.
void post_weekly_marks() {
    constexpr std::pair<Mark, Achievement> awards[] = {{Mark::b_plus, Achievement::gjreaper1},
                                                       {Mark::a, Achievement::pjreaper1},
                                                       {Mark::a_plus, Achievement::ajreaper1}};
    for (int week = 1; week <= calendar_weeks; ++week) {
        Mark worst = Mark::a_plus;
        for (int day = 1; day <= days_per_week; ++day)
            worst = std::min(worst, load(saves::day_mark(week, day)));
        // Each award's achievements must follow one another by week, since week 3 is found two
        // places after the first week's.
        for (const auto& [mark, first_weeks_award] : awards)
            if (worst >= mark) post(offset(first_weeks_award, week - 1));
    }
}

void count_won_catastrophes() {
    // Both ends are included, so 9 + 6 + 4 = 19 catastrophes count; the numbers between the ranges
    // are left out.
    constexpr std::pair<int, int> counted[] = {{1, 9}, {16, 21}, {31, 34}};
    int won = 0;
    for (const auto& [first, last] : counted)
        for (int number = first; number <= last; ++number) won += load(saves::catastrophe_won(number));
    // Sets a total counted afresh, so repeated visits do not inflate it.
    set_statistic(Statistic::stat_catastrof_unlocked, won);
}

class opt_apocalypseroom : public Instance {
public:
    static constexpr Kind id = "opt_apocalypseroom"_kind;

private:
    void on_create() override {
        scrScreenConfig();
        create<effect_screenblack>();
        // Must be loaded before the next line, which matches quests against it.
        save_slot().last_stage = load(saves::last_stage);
        open_due_quests(save_slot().last_stage);

        open_bracket(GreyBracket::hub);
        // Placed once and not moved again, unlike the exits, which follow the camera on every
        // update.
        create<apoc_moneytext>({camera().centre().x, camera().bottom - 60});
        create<apoc_calendar>(bottom_right());
        if (platform_flags().isdevice) create<apoc_notemenu>(bottom_left());

        post_weekly_marks();
        count_won_catastrophes();
        show_counted_help(saves::calendarmouseover_button, 3, bottom_right() - Vec2{100, 100},
                          {HelpInput::click, HelpReach::anywhere});
    }

    void on_room_start() override {
        music_tracks().boss_music = "music_hub"_sound;
        scrMusicPlay(MusicMode::hub);
    }
};

} // namespace

void register_hub_room(Registry& registry) {
    registry.add<opt_apocalypseroom, apoc_calendar, apoc_notemenu, apoc_moneytext>();

    // The controller heads the list and the horsemen end it: they read has_quest when created, and
    // it is the controller's on_create that opens the quests.
    std::vector<Placement> placements{{opt_apocalypseroom::id},        {"opt_backgrounds"_kind},
                                      {"apoc_lava"_kind, {1000, 856}}, {"apoc_cherepa3"_kind},
                                      {"apoc_cherepa2"_kind},          {"apoc_arka"_kind},
                                      {"apoc_kolonna"_kind},           {"apoc_postaments"_kind}};
    // The outermost pair rises only where the widest screens look.
    for (const double x : {-20, 260, 480, 1530, 1740, 2020})
        placements.push_back({"apoc_stolb_back"_kind, {x, 0}});
    // No coordinates are given, because HubHorseman::on_update places them by the camera.
    for (const Kind horseman : horseman_kinds) placements.push_back({horseman});
    registry.add_room("apocalypseroom"_room, std::move(placements));
}

} // namespace ossuvel
