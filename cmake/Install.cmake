# The game finds its data relative to its executable, so an installation can go anywhere.

set(installed_data ${CMAKE_INSTALL_DATADIR}/ossuvel)
install(TARGETS ossuvel)
# The build's data folder only links to the tables, so they come from the source.
install(DIRECTORY data/ DESTINATION ${installed_data})
foreach(folder fonts music sounds sprites)
    install(DIRECTORY ${PROJECT_BINARY_DIR}/data/${folder} DESTINATION ${installed_data} PATTERN ".*" EXCLUDE)
endforeach()
install(FILES packaging/ossuvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/data/sprites/s_window_icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME ossuvel.png)
install(FILES README.md TYPE DOC)
