/*
 * Moves the game's music between tracks by starting, fading and silencing them as scrMusicPlay's
 * mode asks. The helpers reach a track's sound through music_of, which looks it up afresh, so
 * play_stage and play_home choose mainplay_music before they bring up the stage track. A track
 * that is to end drops to level 0 and is left to a timer of the frame object, so a track can be
 * playing and silent at once, and the helpers tell the two apart.
 */
#include "shell/music.h"

#include <array>
#include <initializer_list>

#include "engine/audio.h"
#include "engine/objects.h"
#include "engine/rooms.h"
#include "shell/frame_object.h"
#include "state/music_tracks.h"
#include "state/saves.h"
#include "state/settings.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

using enum Track;

constexpr double fade_seconds = 1;
// What fade_all goes through: a track missing here is neither ducked nor brought back up.
constexpr std::array all_tracks{hub, catastrophe, stage, menu, hell_stage};

// The standard track, then the theme of each week. The Reaper's records come in the same order.
constexpr std::array stage_pieces{
    "music_mainplay"_sound,     "music_theme_egypt"_sound,      "music_theme_medieval"_sound,
    "music_theme_pirate"_sound, "music_theme_space"_sound,      "music_theme_greece"_sound,
    "music_theme_russia"_sound, "music_theme_apocalypse"_sound,
};

// All levels are shares of the player's music volume.
struct Levels {
    double full;
    double low;
};
constexpr double home_level = 0.2;
constexpr double prologue_level = 0.1;

// At a music volume of 0.5 the stage track plays at 0.4 * 0.5 = 0.2 and is ducked to 0.1 * 0.5 =
// 0.05.
constexpr Levels levels_of(Track track) {
    if (track == stage) return {0.4, 0.1};
    if (track == catastrophe || track == hell_stage) return {0.8, 0.3};
    return {1, 0.3};
}

bool playing(Track track) {
    return audio().is_playing(music_of(track));
}

double gain_of(Track track) {
    return audio().level(music_of(track));
}

void fade_to(Track track, double level) {
    audio().fade(music_of(track), level * settings().music_vol, fade_seconds);
}

void start_at(Track track, double level) {
    audio().set_level(music_of(track), level * settings().music_vol);
    audio().play(music_of(track), {.loop = true});
}

// Starts the track from silence if need be, and calls off a stop that is under way.
void bring_to(Track track, double level) {
    // Otherwise the timer set by stop() would still end the track just after it was brought back.
    if (auto* frame_object = first<opt_delta_time>()) frame_object->stop_timer(number_of(track));
    if (!playing(track)) start_at(track, 0);
    fade_to(track, level);
}

// The same, but a track that is louder already stays so.
void raise_to(Track track, double level) {
    // The current level already includes the player's volume, so the target is scaled too: at
    // volume 0.5 the prologue asks for 0.05, and a hub track at 0.15 is left alone.
    if (!playing(track) || gain_of(track) < level * settings().music_vol) bring_to(track, level);
}

// Silences the tracks now; the frame object stops them in the next frame.
void stop(std::initializer_list<Track> tracks) {
    auto* frame_object = first<opt_delta_time>();
    for (Track track : tracks) {
        if (!playing(track)) continue;
        audio().set_level(music_of(track), 0);
        // The timer goes by the track's number, so bring_to can call off the stop of one track and
        // leave the others.
        if (frame_object) frame_object->start_timer(number_of(track), 1);
    }
}

// Silent tracks are passed over, so that ducking and unducking do not bring back a stage piece
// muted by a rush. The track in even_if_silent is the exception, but it too must be playing.
void fade_all(double Levels::*level, std::optional<Track> even_if_silent) {
    for (Track track : all_tracks)
        if (playing(track) && (gain_of(track) > 0 || track == even_if_silent))
            fade_to(track, levels_of(track).*level);
}

Track rush_track() {
    return current_room() == "hellstageroom"_room ? hell_stage : catastrophe;
}

Sound recorded_piece() {
    return stage_pieces.at(load(saves::chosen_record));
}

Sound piece_of_stage(int number) {
    if (number == fate_stage) return recorded_piece();
    // Index 0 is the standard track, so a theme day in week 3 gets the pirate piece. A number past
    // 7 makes at() throw.
    return stage_pieces.at(is_theme_day(number) ? week_of(number) : 0);
}

void play_stage() {
    // Returns before a piece is chosen, so mainplay_music stays as it was during a catastrophe.
    if (in_catastrophe()) return bring_to(rush_track(), levels_of(rush_track()).full);
    music_tracks().mainplay_music = piece_of_stage(current_stage());
    stop({hub, hell_stage});
    bring_to(stage, levels_of(stage).full);
}

void play_rush() {
    // Muted but not stopped, so that back_to_stage can find it playing and fade it up without
    // starting it over.
    audio().set_level(music_of(stage), 0);
    const Track track = rush_track();
    // A rush that is playing already comes back from the options, where it was ducked.
    playing(track) ? fade_to(track, levels_of(track).full) : start_at(track, levels_of(track).full);
}

void play_home() {
    music_tracks().mainplay_music = recorded_piece();
    stop({menu, hub, hell_stage});
    bring_to(stage, home_level);
}

} // namespace

void scrMusicPlay(MusicMode mode, std::optional<Track> even_if_silent) {
    // With music switched off no mode does anything, not even its stops.
    if (!settings().music) return;
    switch (mode) {
        case MusicMode::hub:
        case MusicMode::fate_room:
            stop({stage, menu, catastrophe});
            return raise_to(hub, levels_of(hub).full);
        case MusicMode::hub_quietly: return bring_to(hub, levels_of(hub).low);
        case MusicMode::stage: return play_stage();
        case MusicMode::rush: return play_rush();
        case MusicMode::duck: return fade_all(&Levels::low, even_if_silent);
        case MusicMode::unduck: return fade_all(&Levels::full, even_if_silent);
        case MusicMode::stage_ended:
            stop({catastrophe, hell_stage});
            // Unlike bring_to in back_to_stage, this does not start the track if it is not
            // playing.
            return fade_to(stage, levels_of(stage).low);
        case MusicMode::back_to_stage:
            stop({catastrophe, hell_stage});
            return bring_to(stage, levels_of(stage).full);
        case MusicMode::menu:
            stop({stage, catastrophe, hell_stage, hub});
            return raise_to(menu, levels_of(menu).full);
        case MusicMode::prologue:
            stop({stage, menu, catastrophe, hell_stage});
            return raise_to(hub, prologue_level);
        case MusicMode::home: return play_home();
    }
}

Sound music_of(Track track) {
    switch (track) {
        case hub: return music_tracks().boss_music;
        case catastrophe: return "music_catastplay"_sound;
        case stage: return music_tracks().mainplay_music;
        case menu: return "music_mainmenu_play"_sound;
        case hell_stage: return "music_hellplay"_sound;
    }
    return {};
}

// Ends the sound at once, where stop() above mutes it and leaves the end to a timer.
void stop_music(Track track) {
    if (playing(track)) audio().stop(music_of(track));
}

} // namespace ossuvel
