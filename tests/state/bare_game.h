#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/storage.h"

namespace ossuvel {

// Counts the writes that reach it, and refuses them while it is full.
class WatchedStorage : public MemoryStorage {
public:
    bool write(std::string_view name, std::string_view contents) override {
        if (full) return false;
        ++writes;
        return MemoryStorage::write(name, contents);
    }

    bool full = false;
    int writes = 0;
};

// A game with no rooms and no content but what a test gives it.
class BareGame : public testing::Test {
protected:
    BareGame() { restart(); }

    // Ends the program and starts it again on the same files and `machine`.
    void restart() {
        engine.reset();
        engine.emplace(machine, catalog, registry);
    }

    void restart_with(std::string_view file, std::string_view contents) {
        disk.write(file, contents);
        restart();
    }

    MemoryStorage data;
    WatchedStorage disk;
    Host machine{.data = data, .saves = disk};
    Catalog catalog;
    Registry registry;
    std::optional<Engine> engine;
};

} // namespace ossuvel
