// Files that a player, a full disk or a crash has damaged: the readers keep their rules, and the game plays
// on.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/prelude.h"
#include "fuzz/readers.h"
#include "platform/disk_storage.h"
#include "platform/folders.h"
#include "support/game_test.h"

namespace ossuvel {
namespace {

namespace fs = std::filesystem;

using Reader = void (*)(std::string_view);

struct ReaderCase {
    std::string_view folder; // of the damaged inputs that the fuzzers once found
    Reader read;
};

constexpr ReaderCase readers[] = {
    {"save_file", read_save_file},
    {"text_table", read_text_table},
    {"sign_table", read_sign_table},
};

std::string contents_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DamagedFiles, EachReaderTakesWhatOnceBrokeAReaderAndHandMadeWreckage) {
    const std::string wreckage[] = {
        "",
        std::string("\0\0[\0]\0=\0", 9),
        "\xEF\xBB\xBF",
        "[a\n=b\nc=\"\n\"d\"=\"e\n[]\n=",
        "\\",
        "x\\",
        "\\9\\",
        "\xF4\x90\x80\x80 \xC0\xAF \xED\xA0\x80 \xE2\x82",
        std::string(5000, 'w') + " | \"\" | \"",
        "\r\r\n | | |\n\n\n",
        "[s_hero_n1]\nknife=\"-01,99999999999,0x1,\"\nmonolog=\"1e99,nan,inf,-0,\"\neyes=1e308",
        "[a]\nb=1e999\nc=-1e-999\nd=0x10\ne=  12  \nf=\"1\"2\"",
    };
    for (const ReaderCase& reader : readers) {
        SCOPED_TRACE(reader.folder);
        for (const std::string& bytes : wreckage) EXPECT_NO_THROW(reader.read(bytes)) << bytes;
        const fs::path found = fs::path(OSSUVEL_TEST_DATA) / "damaged" / reader.folder;
        if (!fs::is_directory(found)) continue;
        for (const auto& entry : fs::directory_iterator(found))
            EXPECT_NO_THROW(reader.read(contents_of(entry.path()))) << entry.path();
    }
}

// Bytes cut off, dropped, doubled or changed at random, as a crash in the middle of a copy might leave them.
std::string damage(std::string bytes, Random& random) {
    if (bytes.empty()) return bytes;
    switch (random.integer(3)) {
        case 0: bytes.resize(random.integer(static_cast<int>(bytes.size()) - 1)); break;
        case 1: bytes.erase(random.integer(static_cast<int>(bytes.size()) - 1), random.integer(1, 40)); break;
        case 2: {
            const int at = random.integer(static_cast<int>(bytes.size()) - 1);
            bytes.insert(at, bytes.substr(at, random.integer(1, 200)));
            break;
        }
        default:
            for (int flips = random.integer(1, 30); flips > 0; --flips)
                bytes[random.integer(static_cast<int>(bytes.size()) - 1)] =
                    static_cast<char>(random.integer(255));
    }
    return bytes;
}

// The shipped data, with every text table and sign table damaged on the way in.
class DamagedData : public Storage {
public:
    explicit DamagedData(std::uint64_t seed) : random_(seed) {}

    std::optional<std::string> read(std::string_view name) const override {
        auto bytes = shipped_.read(name);
        const bool table = name.ends_with(".txt") || name.starts_with("heroes_stock");
        if (bytes && table) bytes = damage(std::move(*bytes), random_);
        return bytes;
    }
    bool exists(std::string_view name) const override { return shipped_.exists(name); }
    bool write(std::string_view, std::string_view) override { return false; }
    bool remove(std::string_view) override { return false; }
    std::vector<std::string> list() const override { return shipped_.list(); }

private:
    DiskStorage shipped_{find_data_folder()};
    mutable Random random_;
};

TEST(DamagedFiles, TheGamePlaysADayOnDamagedSavesAndTables) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        MemoryStorage saves;
        {
            TestGame game({.seed = seed, .saves = &saves});
            game.stage(static_cast<int>(seed));
            game.autoplay("stageendroom", 60'000);
            game.autoplay("stageselectroom", 60'000);
        }
        Random random(seed);
        for (const std::string& name : saves.list()) saves.write(name, damage(*saves.read(name), random));

        DamagedData data(seed);
        TestGame game({.seed = seed, .saves = &saves, .data = &data});
        game.allow_faults(); // a damaged table lacks texts, which the game reports and shows as blanks
        EXPECT_NO_THROW({
            game.autoplay("playroom", 60'000);
            game.autoplay("stageendroom", 60'000);
        }) << current_room().name();
    }
}

} // namespace
} // namespace ossuvel
