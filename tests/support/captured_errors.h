#pragma once

#include <filesystem>
#include <string>

#include "support/temporary_folder.h"

namespace ossuvel {

// Catches what the program writes to its standard error from now on, in a file of its own. GoogleTest's own
// catcher names its file in the Windows code page, which cannot spell every user's temporary folder.
class CapturedErrors {
public:
    CapturedErrors();
    ~CapturedErrors();
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    // Sends the errors where they went before, and returns what was caught.
    std::string release();

private:
    TemporaryFolder folder_;
    int earlier_ = -1;
};

// The few calls on file descriptors whose names differ from system to system.
namespace descriptors {
int open_to_write(const std::filesystem::path& file);
int duplicate(int descriptor);
void duplicate_onto(int descriptor, int onto);
void close(int descriptor);
} // namespace descriptors

} // namespace ossuvel
