/*
 * Prepares the disk and the machine's language, restarts the game and checks which settings
 * load_settings() arrives at and what it writes back. Values must be stored before start(), which
 * is what reads them. The winter test needs no restart.
 */
#include "shell/start_up.h"

#include "state/bare_game.h"
#include "state/saves.h"

namespace ossuvel {
namespace {

class StartUp : public BareGame {
protected:
    void start() {
        restart();
        load_settings();
    }

    static std::string keys() { return {settings().button_key.begin(), settings().button_key.end()}; }
};

TEST_F(StartUp, TheSystemsLanguageCountsOnlyWhileNoValidOneIsStored) {
    const std::tuple<std::string, std::string, Language> cases[] = {
        {"", "be", Language::ru},   {"", "ja", Language::en},        {"", "ko", Language::ko},
        {"fr", "ko", Language::fr}, {"klingon", "es", Language::es},
    };
    for (const auto& [stored, system, expected] : cases) {
        disk.write("settings.ini", "[language]\nlanguage=" + stored);
        machine.language = system;
        start();
        EXPECT_EQ(settings().lang, expected) << stored << system;
        // A valid stored language leaves the file as it was; in the other cases it is written
        // anew, which adds the closing newline.
        EXPECT_EQ(disk.read("settings.ini"),
                  "[language]\nlanguage=" + std::string(name_of(expected)) + (stored == "fr" ? "" : "\n"));
    }
}

TEST_F(StartUp, StoredKeysAreDroppedOnceThenKeptUnlessTheyClash) {
    const auto keys_after_binding_left = [&](char letter) {
        store(saves::button_key(Binding::left), letter);
        start();
        return keys();
    };
    start();
    EXPECT_EQ(keys_after_binding_left('Q'), "ADSW");
    EXPECT_EQ(keys_after_binding_left('q'), "QDSW");
    // Read as W, this clashes with the fourth key, so left returns to A and the store is corrected
    // too.
    EXPECT_EQ(keys_after_binding_left('w'), "ADSW");
    EXPECT_EQ(load(saves::button_key(Binding::left)), 'A');
}

TEST_F(StartUp, WinterSpansTheNewYear) {
    // Both end days count as winter, and the days just outside them do not.
    EXPECT_FALSE(is_winter({2026, 12, 19}));
    EXPECT_TRUE(is_winter({2026, 12, 20}));
    EXPECT_TRUE(is_winter({2027, 1, 6}));
    EXPECT_FALSE(is_winter({2027, 1, 7}));
}

} // namespace
} // namespace ossuvel
