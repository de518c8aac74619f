#pragma once

// The three readers of files that a player can damage, each fed as the game feeds it. The fuzzers and the
// damaged-file tests share these, so that a byte string that once broke a reader is replayed through the
// very same path. Each throws a BrokenPromise when what it read breaks a rule that its reader keeps.

#include <stdexcept>
#include <string_view>

namespace ossuvel {

class BrokenPromise : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A save or settings file: parsed, written back and parsed again, with every value read as a number.
void read_save_file(std::string_view bytes);
// A text table: split into rows and fields, and each field laid out as the captions lay it out.
void read_text_table(std::string_view bytes);
// A sign table: every key of every section read as variants and as lines.
void read_sign_table(std::string_view bytes);

} // namespace ossuvel
