/*
 * Readies the game's shared state when the first room creates its init instance. Platform flags
 * are set first, then window and camera, then the saved settings and the remaining records and
 * texts. load_settings can also be called by itself, and it writes as well as reads: a missing
 * language and clashing keys are replaced in the store.
 */
#include "shell/start_up.h"

#include <set>

#include "engine/prelude.h"
#include "engine/registry.h"
#include "shell/achievements.h"
#include "shell/screen.h"
#include "shell/texts.h"
#include "state/fate_cards.h"
#include "state/input_state.h"
#include "state/music_tracks.h"
#include "state/platform_flags.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

void load_language() {
    // A stored language wins, so a later change of the system's language has no effect here.
    if (!is_stored(saves::language)) store(saves::language, language_for_system(host().language));
    settings().lang = *load(saves::language);
}

void load_key_bindings() {
    // An installation drops its stored keys once, on the first start that finds any.
    const auto any_key = saves::button_key(Binding::left);
    // The section is checked first, so that a start without stored keys does not use up the one
    // reset.
    if (is_section_stored(any_key) && first_time(saves::keys_were_reset)) forget_section(any_key);

    KeyBindings& keys = settings().button_key;
    for (const Binding binding : every<Binding>) keys[binding] = load(saves::button_key(binding));
    // A set drops duplicates, so it is smaller than the number of bindings when two share a key.
    // Then all bindings return to their defaults, not just the two that clash.
    if (std::set(keys.begin(), keys.end()).size() == every<Binding>.size()) return;

    keys = default_key_bindings;
    for (const Binding binding : every<Binding>) store(saves::button_key(binding), keys[binding]);
}

bool runs_on(System one, System other) {
    return host().system == one || host().system == other;
}

// Records that it does not mention start from the defaults in their headers.
class init : public Instance {
public:
    static constexpr Kind id = "init"_kind;

private:
    void on_create() override {
        // This replaces the whole record, so it must come before scrScreenConfig, which sets
        // screenconfig in it.
        platform_flags() = {.isdevice = runs_on(System::ios, System::android),
                            .shaderYES = host().shaders_usable,
                            .zima = is_winter(host().date)};
        set_up_screen();
        load_achios();
        load_settings();
        speciclient().speciclient = load(saves::speciclient);
        music_tracks() = {.mainplay_music = "music_mainplay"_sound, .boss_music = "music_hub"_sound};
        input_state().gamepad_sprites = "s_gamepad_buttons"_sprite;
        scrFateCardsInit();
        scrTranslatedTexts();
        scrTranslatedTexts_dlc();
    }

    void set_up_screen() {
        // Loaded before the call below, because window_pixels reads it when the camera is fitted.
        window().fullscreen = load(saves::fullscreen);
        scrScreenConfig();
        start_timer(0, 1);
    }

    // The window has its size by now.
    void on_timer(int) override {
        if (runs_on(System::windows, System::gnu_linux)) window().centre_request = true;
    }
};

} // namespace

Language language_for_system(std::string_view code) {
    // Other codes that name no Language start in English.
    if (code == "be" || code == "kk") return Language::ru;
    return enum_named<Language>(code).value_or(Language::en);
}

bool is_winter(const Date& date) {
    // The span crosses the new year, so it is tested as two parts: 20 to 31 December and 1 to 6
    // January.
    return (date.month == 12 && date.day >= 20) || (date.month == 1 && date.day <= 6);
}

void load_settings() {
    // Lives until the function returns, and so spans the stores made by the two loaders below.
    const SaveBatch batch;
    load_language();
    load_key_bindings();
    settings().sound = load(saves::sound);
    settings().music = load(saves::music);
    settings().sound_vol = load(saves::sound_vol);
    settings().music_vol = load(saves::music_vol);
}

void register_start_up(Registry& registry) {
    registry.add<init>();
}

} // namespace ossuvel
