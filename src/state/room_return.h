#pragma once

#include "engine/names.h"
#include "engine/records.h"

namespace ossuvel {

// What one room leaves behind for the next: room changes carry nothing themselves.
struct RoomReturn {
    Room optmain_prevroom; // the room that opened the options
    bool optmain_prevroom2 =
        false; // the options hub is re-entered from one of its screens, so does not fade in
    bool force_screenblack = false; // the next room fades in from black
    Room speciclientbefroom;        // where the special clients' scene leads
};

inline RoomReturn& room_return() {
    return record<RoomReturn>();
}

} // namespace ossuvel
