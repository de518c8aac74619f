/*
 * Shows the letters bound to the four actions and lets the player change them. A click on a row
 * creates a card that remembers the row's binding; the card hands the next letter pressed to
 * rebind, which refuses it or changes the settings and saves them. The card's mere existence is
 * the shared state: while there is one, the rows take no clicks and keep their old letters, and
 * the menu reports that it takes no input.
 */
#include <algorithm>

#include "engine/host.h"
#include "frontend/options/menu.h"
#include "frontend/options/register.h"
#include "shell/fonts.h"
#include "shell/music.h"
#include "shell/prelude.h"
#include "shell/screen_effects.h"
#include "state/room_return.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

// These kinds serve both to create the items and to register them, so a new item needs a place in
// on_create and in register_controls_screen.
constexpr Kind title = "optionsCONTROL_menuname"_kind;
constexpr Kind rebinding_hint = "optionsCONTROL_text1"_kind;
constexpr Kind action_key_hint = "optionsCONTROL_text2"_kind;
constexpr Kind back_item = "optionsCONTROL_back"_kind;

struct KeyLine {
    Kind kind;
    Binding binding;
    MenuRow label;
    double y;
};

// The rows stand 70 apart and KeyRow's click box is 50 high, which leaves 20 between neighbours.
constexpr KeyLine key_lines[] = {
    {"optionsCONTROL_keyright"_kind, Binding::right, MenuRow::heaven_key, 300},
    {"optionsCONTROL_keyleft"_kind, Binding::left, MenuRow::hell_key, 370},
    {"optionsCONTROL_keydown"_kind, Binding::down, MenuRow::purgatory_key, 440},
    {"optionsCONTROL_keyaction"_kind, Binding::action, MenuRow::action_key, 510},
};

// Refuses a letter that another action holds.
bool rebind(Binding binding, char letter) {
    KeyBindings& keys = settings().button_key;
    // An action may be given its own letter again, which closes the card as a success. If left
    // holds A, then A is refused for right but accepted for left.
    if (keys[binding] != letter && std::ranges::count(keys, letter) > 0) return false;
    keys[binding] = letter;
    const SaveBatch batch;
    store(saves::button_key(binding), letter);
    store(saves::keys_were_reset, true); // or the next start would take this for an older file's and drop it
    return true;
}

// The card that drops in and asks for a key.
class optionsCONTROL_sticker : public Instance {
public:
    static constexpr Kind id = "optionsCONTROL_sticker"_kind;
    explicit optionsCONTROL_sticker(Binding binding) : keynum_(binding) {}

private:
    static int line_length() {
        if (!wide_script()) return 14;
        return settings().lang == Language::zh ? 10 : 12;
    }
    // Measured from start, since on_create lifts position.y above the screen.
    double resting_y() const { return start.y - 50; }
    // Where it comes from, or where it is gone.
    double offstage_y() const { return camera().top - (waiting_ ? 400 : 200); }

    void on_create() override {
        sprite = "s_optionsCONTROL_sticker"_sprite;
        depth = depths::overlay;
        position.y = offstage_y();
    }
    void on_key_press(Key key) override {
        const auto letter = letter_of(key);
        // A key that is no letter dismisses the card and changes nothing; a refused letter leaves
        // it waiting for another. Once it is leaving, waiting_ is false and further keys cannot
        // rebind.
        if (waiting_ && (!letter || rebind(keynum_, *letter))) waiting_ = false;
    }
    void on_press_anywhere() override {
        // A press counts only when the card has landed, so this exact comparison needs the ramp to
        // end on resting_y itself.
        if (position.y == resting_y()) waiting_ = false;
    }
    void on_update() override {
        constexpr double least_drop = 20;
        constexpr double climb = 50;
        if (waiting_) {
            // The step is a fifth of the way left but at least 20: with 300 to go it is 60, and
            // from 100 down it stays 20, so the drop slows without crawling.
            ramp(position.y, resting_y(), std::max((resting_y() - position.y) / 5, least_drop));
        } else {
            position.y -= climb;
            // Rows and menu wake only here, when the card is gone, not when the key is pressed.
            if (position.y <= offstage_y()) destroy();
        }
    }
    void on_draw(Canvas& canvas) override {
        constexpr double full_veil = 0.7;
        // The veil darkens with the card's height, from 0 offstage to 0.7 at rest. At rest the
        // share is 1 for either offstage height, so the veil does not jump when waiting_ turns
        // false.
        fill_screen(canvas, colors::black,
                    full_veil * (position.y - offstage_y()) / (resting_y() - offstage_y()));
        draw_self(canvas);
        request_.draw(canvas, position - Vec2{0, 40});
    }

    Binding keynum_;
    bool waiting_ = true;
    Caption request_{grids::small.centred().wrapped_at(line_length()), menu_text(MenuRow::press_a_key)};
};

bool asking_for_key() {
    return exists<optionsCONTROL_sticker>();
}

// An action's name, and its letter on a key cap.
class KeyRow : public Instance {
public:
    explicit KeyRow(const KeyLine& line)
        : binding_(line.binding), label_(grids::large, menu_text(line.label)) {}

private:
    void on_update() override {
        constexpr Rect box{-50, 0, 700, 50};
        // The click is asked for last, so a row that is hidden or under a card does not take it.
        if (visible && !asking_for_key() && take_click(box.moved(position)))
            create<optionsCONTROL_sticker>(camera().centre(), binding_);
    }
    void on_draw(Canvas& canvas) override {
        constexpr int letter_column = 624; // unless the label is longer
        // The new letter is bound while the card is still up, but the cap changes only after it
        // has gone.
        if (!asking_for_key())
            letter_.set(styled(TextStyle::gold, std::string(1, settings().button_key[binding_])));
        const int label_end = whole(label_.width()) + cell_width(label_.grid().advance);
        // A label ending at 530, its spare cell included, leaves the cap at 624; one ending at 650
        // pushes its own row's cap to 650.
        const Vec2 letter_at = position + Vec2(std::max(letter_column, label_end), 0);
        label_.draw(canvas, position);
        canvas.sprite("s_optionsCONTROL_keycap"_sprite, letter_at);
        letter_.draw(canvas, letter_at);
    }

    Binding binding_;
    Caption label_;
    Caption letter_{grids::large};
};

// Rebinds the four letters. With a pad it is only a picture of the pad's layout.
class opt_optionsCONTROL : public MenuScreen {
public:
    static constexpr Kind id = "opt_optionsCONTROL"_kind;

private:
    void on_create() override {
        MenuScreen::on_create();
        room_return().optmain_prevroom2 = true;
        add_text(title, menu_title_y, MenuRow::controls);
        add_back(back_item, going_to(settings_room), [] { return take(Pad::b); });

        constexpr TextGrid hint_grid = grids::small.centred();
        // The hints and rows collected here vanish when the pad's picture shows; the title and the
        // back item are left out and stay.
        keyboard_only_.emplace_back(add_text(rebinding_hint, 245, MenuRow::rebinding_hint, hint_grid));
        for (const KeyLine& line : key_lines)
            keyboard_only_.emplace_back(create_as<KeyRow>(line.kind, position + Vec2{180, line.y}, line));
        keyboard_only_.emplace_back(add_text(action_key_hint, 580, MenuRow::action_key_hint,
                                             hint_grid.wrapped_at(wide_script() ? 20 : 30)));
    }
    void on_room_start() override { scrMusicPlay(MusicMode::duck); }
    void on_update() override {
        // Worked out on every update, so the screen follows a change between pad and keyboard
        // while it is open.
        const bool shows_pad = gamepad_mode() || host().system == System::xbox_one;
        sprite = shows_pad ? "s_opt_optionsGP"_sprite : "s_opt_optionsCONTROL"_sprite;
        for (const Handle<Instance>& line : keyboard_only_) line->visible = !shows_pad;
        MenuScreen::on_update();
    }
    bool takes_input() const override { return !asking_for_key(); }

    std::vector<Handle<Instance>> keyboard_only_;
};

} // namespace

void register_controls_screen(Registry& registry) {
    registry.add<opt_optionsCONTROL, optionsCONTROL_sticker>();
    for (Kind kind : {title, rebinding_hint, action_key_hint, back_item}) registry.add_kind(kind);
    // KeyRow has no id of its own: each row is created under its line's kind, so those are
    // registered instead.
    for (const KeyLine& line : key_lines) registry.add_kind(line.kind);
    registry.add_room(controls_room, {{opt_optionsCONTROL::id, menu_corner}});
}

} // namespace ossuvel
