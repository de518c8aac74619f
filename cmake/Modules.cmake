find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(OSSUVEL_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <numbers> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h>)

# Owns the precompiled header that every library reuses.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${OSSUVEL_STANDARD_HEADERS})

# ossuvel_library(<name> <folder> [<library>...])
# Builds every source below <folder>, main.cpp files aside, as a library that links the ones given. Of the
# sources named *_posix.cpp and *_windows.cpp, those for the other system are left out.
if(WIN32)
    set(OSSUVEL_OTHER_SYSTEMS_SOURCES "_posix\\.cpp$")
else()
    set(OSSUVEL_OTHER_SYSTEMS_SOURCES "_windows\\.cpp$")
endif()
function(ossuvel_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "${OSSUVEL_OTHER_SYSTEMS_SOURCES}")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
