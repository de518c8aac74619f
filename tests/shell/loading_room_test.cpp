/*
 * Runs the loading room through a bare engine and checks which room follows it, first for saved
 * progress flags and then for damaged save files. Both tests go through one helper that restarts
 * the program and runs frames until the loading room gives way. What they store beforehand reaches
 * the next start through the save files, so the order of storing and starting matters.
 */
#include "shell/loading_room.h"

#include "engine/random.h"
#include "engine/rooms.h"
#include "shell/register.h"
#include "shell/texts.h"
#include "state/bare_game.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

class LoadingRoom : public BareGame {
protected:
    LoadingRoom() {
        register_shell(registry);
        registry.add_room(first_room_, {{"init"_kind}});
        // The possible destinations are registered with empty handler lists, since the tests only
        // look at which room was reached.
        for (const Room room :
             {"prologueroom"_room, "prologueroom2"_room, "apocalypseroom"_room, "reaper_room1"_room}) {
            registry.add_room(room, {});
        }
    }

    // Starts the program and opens the first slot. Returns how many frames the loading room lasted.
    int start_and_load() {
        restart();
        engine->start(first_room_);
        go_to_room("loadingroom"_room);
        engine->run_frame();
        // The frame above is not counted. The cap ends the loop if the room is never left, and the
        // result is then 1000.
        int frames = 0;
        for (; current_room() == "loadingroom"_room && frames < 1000; ++frames) engine->run_frame();
        return frames;
    }

private:
    const Room first_room_ = Room::named("first");
};

TEST_F(LoadingRoom, LeadsToTheModesPrologueOnceAndThenToItsHub) {
    // Flags add up, because nothing clears them between steps: the last start sees all three set.
    const std::pair<saves::Flag, Room> steps[] = {
        {saves::prologue_seen, "apocalypseroom"_room},
        {saves::fate_mode, "prologueroom2"_room},
        {saves::fate_prologue_seen, "reaper_room1"_room},
    };
    EXPECT_EQ(start_and_load(), 65);
    EXPECT_EQ(current_room().name(), "prologueroom");
    for (const auto& [flag, room] : steps) {
        store(flag, true);
        start_and_load();
        EXPECT_EQ(current_room().name(), room.name());
    }
}

std::string random_bytes(std::size_t count) {
    Random random;
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.integer(255));
    return bytes;
}

// Keeps the file's sections and keys, and gives every key the one value.
std::string with_every_value(std::string text, std::string_view value) {
    // On a last line without a newline, find gives npos and the oversized count makes replace run
    // to the end of the text. The search resumes inside the new value, so the value must not
    // contain '='.
    for (auto at = text.find('='); at != std::string::npos; at = text.find('=', at + 1)) {
        text.replace(at + 1, text.find('\n', at) - at - 1, value);
    }
    return text;
}

TEST_F(LoadingRoom, DamagedFilesStillStartAGameThatSaves) {
    data.write("ENG/csv_tr_text_ranks_ENG.txt", "Intern");
    start_and_load();
    // These values differ from the ones expected after damage, such as mark b here against e
    // below, so a leftover healthy value would fail the checks.
    store(saves::keys_were_reset, true);
    store(saves::button_key(Binding::left), 'Q');
    store(saves::music_vol, 0.3);
    store(saves::speciclient, 2);
    store(saves::reaper_lvl, 12);
    store(saves::hireman, Horseman::war);
    store(saves::current_week, 5);
    store(saves::day_mark(1, 1), Mark::b);
    store(saves::food_upgrade, 3);
    const MemoryStorage healthy = disk;

    // Truncation keeps the text through its first '='; without one, npos + 1 wraps to 0 and the
    // file becomes empty. 4000000000 exceeds a signed 32-bit integer's maximum of 2147483647.
    const std::pair<std::string_view, std::function<std::string(std::string)>> damages[] = {
        {"garbage", [](auto) { return "[[=\n]=]\n\"\n[stats\nmoney"; }},
        {"truncated", [](auto text) { return text.substr(0, text.find('=') + 1); }},
        {"binary", [](auto) { return random_bytes(20'000); }},
        {"huge", [](auto) { return std::string(2'000'000, '9'); }},
        {"too high", [](auto text) { return with_every_value(text, "4000000000"); }},
        {"negative", [](auto text) { return with_every_value(text, "-7"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Damage is applied to the snapshot's text, so one case does not build on the previous
        // one.
        for (const auto& file : healthy.list()) disk.write(file, damage(*healthy.read(file)));
        start_and_load();

        EXPECT_EQ(current_room().name(), "prologueroom");
        EXPECT_EQ(tr_text_ranks(save_slot().reaper_lvl), "Intern");
        EXPECT_EQ(settings().button_key, default_key_bindings);
        EXPECT_EQ(speciclient().speciclient, 0);
        EXPECT_EQ(ss_calendar().at(ss_calendar().ss_current_week, 1).ss_day_available, DayState::open);
        EXPECT_EQ(ss_calendar().at(1, 1).ss_day_mark, Mark::e);
        EXPECT_EQ(fate_state().onstage_foodmax(), 100);
        EXPECT_EQ(fate_state().fate_cards_enable_list.size(), 42u);

        // A total of exactly 25 after another restart shows that money had fallen back to zero and
        // that saving works over the damaged files.
        add_money(25);
        start_and_load();
        EXPECT_EQ(save_slot().money, 25);
    }
}

} // namespace
} // namespace ossuvel
