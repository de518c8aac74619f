/*
 * Implements the descriptor calls with the C runtime's underscored functions, which work on its
 * own descriptor numbers.
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "support/captured_errors.h"

namespace ossuvel::descriptors {

// By its UTF-16 name, which spells any folder.
int open_to_write(const std::filesystem::path& file) {
    // Binary mode keeps each newline a single byte, which matches the binary read in release.
    return ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
}

int duplicate(int descriptor) {
    return ::_dup(descriptor);
}

void duplicate_onto(int descriptor, int onto) {
    ::_dup2(descriptor, onto);
}

void close(int descriptor) {
    ::_close(descriptor);
}

} // namespace ossuvel::descriptors
