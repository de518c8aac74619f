# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (its POSIX-threads flavour, which std::thread
# needs). OSSUVEL_WINDOWS_LIBRARIES names the folder that scripts/windows-libraries built the libraries into.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${OSSUVEL_WINDOWS_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES OSSUVEL_WINDOWS_LIBRARIES)

# pkg-config looks at the libraries built for Windows alone, never at the build machine's.
if(OSSUVEL_WINDOWS_LIBRARIES)
    set(ENV{PKG_CONFIG_LIBDIR} ${OSSUVEL_WINDOWS_LIBRARIES}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
endif()
