/*
 * Redirects standard error at the level of descriptors, so output that bypasses the C stream is
 * caught too. The constructor keeps a duplicate of the old target, and release puts it back before
 * reading the file.
 */
#include "support/captured_errors.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace ossuvel {
namespace {

constexpr int standard_error = 2;

} // namespace

CapturedErrors::CapturedErrors() {
    const int file = descriptors::open_to_write(folder_.path() / "errors");
    if (file < 0) throw std::runtime_error("cannot make a file to catch the errors in");
    // Text still buffered belongs to the earlier target and would otherwise land in the file.
    std::fflush(stderr);
    earlier_ = descriptors::duplicate(standard_error);
    descriptors::duplicate_onto(file, standard_error);
    descriptors::close(file);
}

CapturedErrors::~CapturedErrors() {
    release();
}

std::string CapturedErrors::release() {
    // A negative value marks a finished capture, so the destructor's call after an explicit
    // release does not restore twice.
    if (earlier_ >= 0) {
        std::fflush(stderr);
        descriptors::duplicate_onto(earlier_, standard_error);
        descriptors::close(earlier_);
        earlier_ = -1;
    }
    std::ifstream in(folder_.path() / "errors", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace ossuvel
