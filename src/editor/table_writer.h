#pragma once

#include <string>
#include <string_view>

#include "engine/storage.h"

namespace ossuvel {

// An INI text with one key set. The other lines stay as they are, comments and order included, so that a
// change to a table under version control is one line long.
std::string with_ini_value(std::string_view text, std::string_view section, std::string_view key,
                           std::string_view value);

// Changes the sign tables of a folder, each change written at once.
class TableWriter {
public:
    // Until it is given a folder, it works on files in memory.
    void use(Storage& folder) { folder_ = &folder; }
    Storage& folder() { return folder_ ? *folder_ : scratch_; }

    void set(std::string_view file, std::string_view body, std::string_view key, std::string_view value);
    void append_variant(std::string_view file, std::string_view body, std::string_view key, int variant);

private:
    Storage* folder_ = nullptr;
    MemoryStorage scratch_;
};

TableWriter& table_writer();

} // namespace ossuvel
