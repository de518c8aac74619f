/*
 * Implements the descriptor calls with their POSIX namesakes.
 */
#include <fcntl.h>
#include <unistd.h>

#include "support/captured_errors.h"

namespace ossuvel::descriptors {

int open_to_write(const std::filesystem::path& file) {
    // The close-on-exec flag is not carried over by dup2, so a child program still inherits the
    // redirected standard error.
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

int duplicate(int descriptor) {
    return ::dup(descriptor);
}

void duplicate_onto(int descriptor, int onto) {
    ::dup2(descriptor, onto);
}

void close(int descriptor) {
    ::close(descriptor);
}

} // namespace ossuvel::descriptors
