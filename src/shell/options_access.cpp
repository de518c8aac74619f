/*
 * Two tables decide whether the current room may be left for the options and where one step back
 * leads. leave_by keeps the room that was left in optmain_prevroom, and room_behind reads it when
 * the player steps back out of the main options room. Esc tries that way back first and opens the
 * options only where there is none.
 */
#include "shell/options_access.h"

#include <algorithm>
#include <array>

#include "shell/prelude.h"
#include "state/room_return.h"
#include "state/stage_state.h"

namespace ossuvel {
namespace {

constexpr Room options_hub = "optionsmainroom"_room;
constexpr Room settings_screen = "optionsSFXroom"_room;
constexpr Room help_book = "optionshelproom"_room;
constexpr Room playroom = "playroom"_room;

enum class When { always, unpaused };
enum class Return { afresh, resumes };

struct WayIn {
    Room room;
    When when;
    Return on_return = Return::afresh;
};

// Game select is not among them: its settings button answers Esc itself.
constexpr auto ways_in = std::to_array<WayIn>({
    {playroom, When::unpaused, Return::resumes},
    {"hellstageroom"_room, When::unpaused, Return::resumes},
    {"lockpickroom"_room, When::always, Return::resumes},
    {"apocalypseroom"_room, When::always},
    {"stageselectroom"_room, When::always},
    {"stagebonusroom"_room, When::always},
    {"fateroom"_room, When::unpaused},
    {"reaper_room1"_room, When::unpaused},
    {"reaper_room2"_room, When::unpaused},
    {"reaper_room3"_room, When::unpaused},
    {"reaper_room4"_room, When::unpaused},
    {"reaper_room5"_room, When::unpaused},
    {"reaper_room6"_room, When::unpaused},
});

struct WayBack {
    Room room;
    Room to;
};

constexpr auto ways_back = std::to_array<WayBack>({
    {help_book, options_hub},
    {settings_screen, options_hub},
    {"optionsCONTROLroom"_room, settings_screen},
    {"optionssurrendroom"_room, options_hub},
    {"optionsmainmenugoroom"_room, options_hub},
    {"optionsreallyexitroom"_room, options_hub},
});

// Null if the current room has no options, as a stage that is over has none.
const WayIn* way_in() {
    if (current_room() == playroom && stage_state().stage_end) return nullptr;
    // The pointer is to an element of ways_in, which lasts as long as the program, so leave_by's
    // callback may keep a reference to it.
    const auto way = std::ranges::find(ways_in, current_room(), &WayIn::room);
    return way == ways_in.end() ? nullptr : &*way;
}

// Where one step back leads; nowhere outside the options.
Room room_behind() {
    if (current_room() == options_hub) return room_return().optmain_prevroom;
    const auto way = std::ranges::find(ways_back, current_room(), &WayBack::room);
    return way == ways_back.end() ? Room{} : way->to;
}

void leave_by(const WayIn& way) {
    request_room(options_hub, [&way] {
        // Rooms marked Return::afresh skip this.
        if (way.on_return == Return::resumes) set_room_persistent(way.room, true);
        room_return().optmain_prevroom = way.room;
    });
}

} // namespace

bool open_options() {
    const WayIn* way = way_in();
    // Both tests come before the click, so a refused press makes no sound.
    if (!way || (way->when == When::unpaused && frame_clock().paused())) return false;
    play_menu_click();
    leave_by(*way);
    return true;
}

bool pause_into_options() {
    const WayIn* way = way_in();
    // Only rooms that resume qualify: fateroom, which would start afresh, is not left this way.
    // The pause state is not tested here, unlike in open_options.
    if (!way || way->on_return != Return::resumes || exists("startlevel_death"_kind)) return false;
    leave_by(*way);
    return true;
}

void press_escape() {
    // An empty Room counts as false, which is how room_behind says that the current room is
    // outside the options.
    if (const Room behind = room_behind()) {
        play_menu_click();
        if (current_room() == help_book) notify_all("opt_optionshelp"_kind, 0);
        go_to_room(behind);
    } else {
        open_options();
    }
}

} // namespace ossuvel
