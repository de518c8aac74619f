# The game finds its data relative to its executable, so an installation can go anywhere.

set(installed_data ${CMAKE_INSTALL_DATADIR}/ossuvel)
install(TARGETS ossuvel)
# The build's data folder only links to the tables, so they come from the source.
install(DIRECTORY data/ DESTINATION ${installed_data})
foreach(folder fonts music sounds sprites)
    install(DIRECTORY ${PROJECT_BINARY_DIR}/data/${folder} DESTINATION ${installed_data} PATTERN ".*" EXCLUDE)
endforeach()
# The desktop entry names the program by its full path under the prefix given at install time, as a prefix
# such as ~/.local need not be on the desktop's PATH. The icon goes where the icon theme looks under every
# prefix, ~/.local/share included.
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ossuvel\")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/ossuvel.desktop.in
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/ossuvel.desktop\" @ONLY)
    message(STATUS \"Installing: \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/ossuvel.desktop\")
")
foreach(size 32 64 128 256)
    install(FILES ${PROJECT_BINARY_DIR}/data/icons/ossuvel-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ossuvel.png)
endforeach()
install(FILES README.md TYPE DOC)
# The README shows these.
install(DIRECTORY docs/screenshots DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
