# Compiler settings shared by every target.

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# A fused multiply-add changes prices and scores by one, so contraction stays off.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Werror)
# Options are passed as structs whose unnamed fields keep their defaults.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies inside std::string that cannot happen.
    add_compile_options(-Wno-restrict)
endif()

option(OSSUVEL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(OSSUVEL_SANITIZE)
    add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# With clang: coverage for libFuzzer on every library, and the fuzzers of tools/fuzz. See scripts/fuzz.
option(OSSUVEL_FUZZ "Build the fuzzers (clang only)" OFF)
if(OSSUVEL_FUZZ)
    add_compile_options(-g1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

if(WIN32)
    # Spares the standard library's names from the macros of Windows' headers.
    add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
endif()

find_program(MOLD mold)
if(MOLD AND NOT WIN32) # which links no Windows programs
    add_link_options(-fuse-ld=mold)
endif()
