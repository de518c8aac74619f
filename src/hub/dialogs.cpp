#include "hub/dialogs.h"

#include "engine/catalog.h"
#include "engine/registry.h"
#include "engine/utf8.h"
#include "hub/columns.h"
#include "hub/horsemen.h"
#include "hub/quests.h"
#include "shell/falling_note.h"
#include "shell/fonts.h"
#include "shell/help_icons.h"
#include "shell/numbers.h"
#include "shell/pad_prompts.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "shell/texts.h"
#include "shell/vignette.h"
#include "stage/desk/briefing.h"
#include "state/platform_flags.h"
#include "state/save_slot.h"

namespace ossuvel {
namespace {

constexpr Kind small_talk_kind = "apoc_trashtalk_dialog"_kind;
constexpr PictureButton quest_yes = yes_button.within(50);
constexpr PictureButton quest_no = no_button.within(50);

// Each horseman has ten rows of small talk and ten closing lines.
int random_row_of(Horseman horseman) {
    return 10 * number_of(horseman) + rng().integer(9);
}

Voice voice_of(Horseman horseman) {
    switch (horseman) {
        case Horseman::hunger: return {"sound_voice_hunger"_sound};
        case Horseman::war: return {"sound_voice_war"_sound};
        case Horseman::plague: return {"sound_voice_plague"_sound};
        case Horseman::death: break;
    }
    return voice_of_death();
}

void say(Horseman horseman, int row) {
    play_menu_click();
    create_as<HubDialog>(small_talk_kind, {}, horseman,
                         std::vector<std::string>{tr_text_apoc_trashtalk(row)});
}

// What an answer costs or brings: reputation with a horseman, or else skulls.
struct Consequence {
    int amount;
    std::optional<Horseman> with;
};

// Shows the consequences of an answer, one a second: its icon above its figure, outward of the button, in
// the gap between two horsemen's heads and below the lowest place a reputation board can take.
void draw_consequences(Canvas& canvas, std::span<const Consequence> all, double seconds, Vec2 button) {
    constexpr double outward = 58;
    constexpr double top = 60; // from the button's middle
    constexpr Vec2 icon_drop{0, top + 30};
    constexpr double figure_drop = top + 64;
    if (all.empty()) return;
    const Consequence& shown = all[whole(seconds) % all.size()];
    const double side = button.x < camera().centre().x ? -1 : 1;
    const Vec2 at{button.x + side * outward, button.y};
    canvas.sprite("s_apoc_answer_icons"_sprite, at + icon_drop,
                  {.frame = shown.with ? number_of(*shown.with) + 1 : 0});
    draw_shadowed(canvas, signed_text(shown.amount), at + Vec2{0, figure_drop},
                  {.font = figure_font(30), .align = Align::centre});
}

class apoc_endquest_dialog : public HubDialog {
public:
    static constexpr Kind id = "apoc_endquest_dialog"_kind;

    explicit apoc_endquest_dialog(Horseman speaker)
        : HubDialog(speaker, {tr_text_apoc_endquest(random_row_of(speaker))}) {}

private:
    void on_read() override {
        create<effect_screenwhite>();
        destroy();
    }
};

// Ends in a yes and a no, and only one of those closes it.
class QuestDialog : public HubDialog {
public:
    using HubDialog::HubDialog;

    bool waits_for_answer() const override { return text_.complete(); }

protected:
    virtual bool can_accept() const { return true; }
    virtual void accept() = 0;
    virtual void refuse() {}

    std::vector<Consequence> on_yes_;
    std::vector<Consequence> on_no_;

private:
    void on_create() override {
        if (platform_flags().isdevice) return;
        show_help({unshaded_camera().left + 120, camera().bottom - 100},
                  {HelpInput::key_or_click, HelpReach::anywhere});
    }

    void on_read() override {}

    // The buttons are asked first, so that the press which completes the last page answers nothing.
    void on_draw(Canvas& canvas) override {
        const bool asking = waits_for_answer();
        HubDialog::on_draw(canvas);
        if (!asking) return;

        seconds_asked_ += dt();
        quest_yes.draw(canvas, yes_place(), can_accept() ? 1 : 0.5);
        quest_no.draw(canvas, no_place(), 1);
        // Above the buttons the pad's glyphs stand clear of the boards, which rise and fall beside them.
        constexpr Vec2 prompt_lift{0, -92};
        if (can_accept()) draw_pad_prompt(canvas, quest_yes.shortcut, yes_place() + prompt_lift);
        draw_pad_prompt(canvas, quest_no.shortcut, no_place() + prompt_lift);
        draw_consequences(canvas, on_yes_, seconds_asked_, yes_place());
        draw_consequences(canvas, on_no_, seconds_asked_, no_place());

        if (can_accept() && quest_yes.take_press(yes_place())) {
            accept();
            close("sound_quest_yes"_sound);
            create<apoc_endquest_dialog>({}, speaker());
        } else if (quest_no.take_press(no_place())) {
            refuse();
            close("sound_quest_no"_sound);
            create<effect_screenwhite>();
        }
    }

    void close(Sound answer) {
        scrSoundPlay(answer);
        first<HubHorseman>(horseman_kinds[speaker()])->active = false;
        destroy();
    }

    double seconds_asked_ = 0;
};

class apoc_deathquest_dialog : public QuestDialog {
public:
    static constexpr Kind id = "apoc_deathquest_dialog"_kind;

    explicit apoc_deathquest_dialog(int number)
        : QuestDialog(Horseman::death, tr_text_deathquests.row(number - 1)), quest_(death_quest(number)) {
        on_yes_ = {{-quest_.stake()}};
        on_no_ = {{-quest_.stake(), Horseman::death}};
        for (const Horseman rival : quest_.rivals) on_no_.push_back({quest_.stake(), rival});
    }

private:
    bool can_accept() const override { return save_slot().money >= quest_.stake(); }
    void accept() override { pay_death(); }

    void refuse() override {
        refuse_death();
        std::vector<Horseman> changed = quest_.rivals;
        changed.push_back(Horseman::death);
        flash_reputations(std::move(changed));
    }

    DeathQuest quest_;
};

// A rival's offer of a day's work. Refused, it stays open.
class apoc_notdeathquest_dialog : public QuestDialog {
public:
    static constexpr Kind id = "apoc_notdeathquest_dialog"_kind;

    explicit apoc_notdeathquest_dialog(int number)
        : QuestDialog(hirer_of(number), tr_text_notdeathquests.row(number - 1)) {
        on_yes_ = {{150, speaker()}, {20}};
    }

private:
    void accept() override { accept_hire(); }
};

// The horsemen speak across the top of the picture, in its middle, and on the widest screens within the
// room's picture.
TextGrid speech_grid() {
    return camera_wide_grid(camera().width() - unshaded_camera().width());
}

} // namespace

HubDialog::HubDialog(Horseman speaker, std::vector<std::string> pages)
    : text_(speech_grid()), speaker_(speaker), voice_(voice_of(speaker)) {
    depth = depths::text;
    text_.set_pages(std::move(pages));
}

Vec2 HubDialog::yes_place() {
    return {camera().centre().x - 200, camera().top + 300};
}

Vec2 HubDialog::no_place() {
    return yes_place() + Vec2{400, 0};
}

void HubDialog::on_update() {
    if (text_.typing()) voice_.keep_talking();
    if (text_.done()) on_read();
}

// The words stand on a plate with a gilt rim, as the catastrophes' cards do, and not on the bare wall.
void HubDialog::on_draw(Canvas& canvas) {
    text_.advance_on_press();
    const double centre = unshaded_camera().centre().x;
    const Vec2 at{centre - text_.caption().width() / 2, camera().top + 24};
    if (const std::optional<Rect> words = text_.caption().text_box(at))
        draw_plate_round(canvas, *words, {24, 8});
    text_.draw(canvas, at);
}

void greet_reaper() {
    say(Horseman::death, 54);
}

void make_small_talk(Horseman horseman) {
    say(horseman, random_row_of(horseman));
}

void refuse_leave() {
    say(Horseman::death, rng().integer(40, 44));
}

void bring_up_quest(Horseman horseman) {
    play_menu_click();
    if (horseman == Horseman::death) {
        create<apoc_deathquest_dialog>({}, horsemen_rep().d_quest);
    } else {
        create<apoc_notdeathquest_dialog>({}, horsemen_rep().notd_quest);
    }
}

bool quest_is_on_screen() {
    return exists<apoc_deathquest_dialog>() || exists<apoc_notdeathquest_dialog>();
}

void register_hub_dialogs(Registry& registry) {
    registry.add<HubDialog>();
    registry.add<apoc_endquest_dialog, apoc_deathquest_dialog, apoc_notdeathquest_dialog>(HubDialog::id);
    registry.add_kind(small_talk_kind, HubDialog::id);
}

} // namespace ossuvel
