// libFuzzer's entry point for one reader; scripts/fuzz builds and runs it.

#include <cstddef>
#include <cstdint>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ossuvel::read_sign_table({reinterpret_cast<const char*>(data), size});
    return 0;
}
