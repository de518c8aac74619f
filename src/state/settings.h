#pragma once

#include "engine/records.h"
#include "state/destination.h"

namespace ossuvel {

enum class Language { ru, en, pt, fr, de, uk, zh, ko, es, ro };

template <>
inline constexpr auto enum_names<Language> = std::to_array<std::string_view>({"ru", "en", "pt", "fr", "de",
                                                                              "uk", "zh", "ko", "es", "ro"});

// The four letters that the player can rebind: hell, heaven, purgatory and the action key.
enum class Binding { left, right, down, action };

template <>
inline constexpr auto enum_names<Binding> = std::to_array<std::string_view>({"left", "right", "down",
                                                                             "action"});

constexpr Binding binding_of(Destination door) {
    return PerDestination<Binding>{Binding::left, Binding::right, Binding::down}[door];
}

// Upper-case letters, no two alike.
using KeyBindings = EnumTable<Binding, char>;
inline constexpr KeyBindings default_key_bindings{'A', 'D', 'S', 'W'};

// What settings.ini holds.
struct Settings {
    Language lang = Language::en;
    bool sound = true;
    bool music = true;
    double sound_vol = 1;   // 0 to 1
    double music_vol = 0.2; // 0 to 0.5
    KeyBindings button_key = default_key_bindings;
};

inline Settings& settings() {
    return record<Settings>();
}

} // namespace ossuvel
