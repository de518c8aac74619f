# The build for Windows, cross-compiled by scripts/windows: the game, laid out as its zip holds it, and its
# tests. Baking the data takes the build machine's own programs, so it comes from the
# build for that machine.

set(OSSUVEL_BAKED_DATA "${PROJECT_SOURCE_DIR}/build/data" CACHE PATH "The data folder that a build baked")
set(OSSUVEL_PACKAGE_NOTES "" CACHE FILEPATH "The text that tells players how to start the game")

# A program in this folder finds the data where the installed one does: beside it.
file(CREATE_LINK ${OSSUVEL_BAKED_DATA} ${PROJECT_BINARY_DIR}/data SYMBOLIC)

# The program's own icon, which Explorer and the taskbar show: the pictures that the Linux desktop gets.
set(icon_pictures)
foreach(size 32 64 128 256)
    list(APPEND icon_pictures ${OSSUVEL_BAKED_DATA}/icons/ossuvel-${size}.png)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_pictures})
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-icon ${PROJECT_BINARY_DIR}/ossuvel.ico ${icon_pictures}
    COMMAND_ERROR_IS_FATAL ANY)
# Its manifest says that it draws at the display's own scale, which Windows then leaves unstretched.
set(manifest ${PROJECT_SOURCE_DIR}/packaging/windows/ossuvel.manifest)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/ossuvel.rc
    CONTENT "1 ICON \"${PROJECT_BINARY_DIR}/ossuvel.ico\"\n1 24 \"${manifest}\"\n")
# The resource compiler names no files that it reads, so a new icon or manifest is told to the build.
set_source_files_properties(${PROJECT_BINARY_DIR}/ossuvel.rc PROPERTIES
    OBJECT_DEPENDS "${PROJECT_BINARY_DIR}/ossuvel.ico;${manifest}")
target_sources(ossuvel PRIVATE ${PROJECT_BINARY_DIR}/ossuvel.rc)

install(TARGETS ossuvel DESTINATION .)
install(DIRECTORY data/ DESTINATION data)
foreach(folder fonts music sounds sprites)
    install(DIRECTORY ${OSSUVEL_BAKED_DATA}/${folder} DESTINATION data PATTERN ".*" EXCLUDE)
endforeach()

# The DLLs that the programs load, their compiler's among them, go beside them, and every licence that
# comes with them goes too.
set(copy_dlls ${PROJECT_SOURCE_DIR}/scripts/windows-dlls ${CMAKE_CXX_COMPILER} ${OSSUVEL_WINDOWS_LIBRARIES})
install(CODE "
    execute_process(COMMAND ${copy_dlls} \"\${CMAKE_INSTALL_PREFIX}\" \"\${CMAKE_INSTALL_PREFIX}/ossuvel.exe\"
        COMMAND_ERROR_IS_FATAL ANY)
")
# They go as text files, which Windows opens at a double-click.
file(GLOB library_licences ${OSSUVEL_WINDOWS_LIBRARIES}/licences/*.copyright)
list(FILTER library_licences EXCLUDE REGEX "/googletest[^/]*$")
foreach(licence ${library_licences})
    get_filename_component(library ${licence} NAME_WE)
    install(FILES ${licence} DESTINATION licences RENAME ${library}.txt)
endforeach()
foreach(package fonts-terminus-otb fonts-unifont gcc-mingw-w64-base mingw-w64-common)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licences RENAME ${package}.txt)
endforeach()
if(OSSUVEL_PACKAGE_NOTES)
    install(FILES ${OSSUVEL_PACKAGE_NOTES} DESTINATION .)
endif()

# The tests, as a Windows program. Those that draw do so in a window that is never shown.
find_package(GTest REQUIRED)
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "main\\.cpp$|${OSSUVEL_OTHER_SYSTEMS_SOURCES}")
# Not those that start programs on a desktop or from the build, bake, or reach into Linux.
list(FILTER test_sources EXCLUDE REGEX "/tests/(app|bake|content|playtest|scripts|wine)/")
list(FILTER test_sources EXCLUDE REGEX "/tests/support/desktop\\.cpp$")
list(FILTER test_sources EXCLUDE REGEX "/tests/platform/disk_storage_test\\.cpp$")
ossuvel_library(playtest_objects tools/playtest app platform)
target_include_directories(playtest_objects PUBLIC tools)
add_executable(ossuvel-tests ${test_sources} tools/fuzz/readers.cpp)
target_include_directories(ossuvel-tests PRIVATE tests tools)
target_precompile_headers(ossuvel-tests PRIVATE ${OSSUVEL_STANDARD_HEADERS} <gtest/gtest.h>)
target_link_libraries(ossuvel-tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,playtest_objects>" GTest::gtest_main)
target_compile_definitions(ossuvel-tests PRIVATE OSSUVEL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")

add_custom_target(dlls ALL COMMAND ${copy_dlls} ${PROJECT_BINARY_DIR} $<TARGET_FILE:ossuvel> $<TARGET_FILE:ossuvel-tests>
    VERBATIM)
add_dependencies(dlls ossuvel ossuvel-tests)
