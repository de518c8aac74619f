# The libraries and fonts that src/platform/ stands on.

include(GNUInstallDirs)

# X is asked for the size that a window really has.
set(platform_modules sdl2 gl freetype2 stb vorbisfile)
if(NOT WIN32)
    list(APPEND platform_modules x11)
endif()
pkg_check_modules(platform_libraries REQUIRED ${platform_modules})
if(WIN32)
    # Some are linked into the program, and bring what they link in turn. Whether a program has a console
    # is its own target's choice.
    set(platform_libraries_LINK_LIBRARIES ${platform_libraries_STATIC_LDFLAGS})
    list(FILTER platform_libraries_LINK_LIBRARIES EXCLUDE REGEX "^-mwindows$|^-lSDL2main$|^-lmingw32$")
endif()

# Copies one of the system's fonts into the data folder, so that the game never has to search for it.
function(ossuvel_font name)
    find_file(OSSUVEL_FONT_${name} NAMES ${ARGN} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/terminus opentype/unifont terminus-fonts unifont misc)
    configure_file(${OSSUVEL_FONT_${name}} ${PROJECT_BINARY_DIR}/data/fonts/${name} COPYONLY)
endfunction()

# The fonts' licences must travel with every copy of them.
function(ossuvel_font_licence package)
    install(FILES /usr/share/doc/${package}/copyright TYPE DOC RENAME ${package}.copyright OPTIONAL)
endfunction()

if(WIN32)
    return() # the fonts come with the data that the other build baked
endif()
ossuvel_font(main.otb terminus-bold.otb ter-u16b.otb)
ossuvel_font(cjk.otf unifont.otf)
ossuvel_font_licence(fonts-terminus-otb)
ossuvel_font_licence(fonts-unifont)
