# The installed tree can be moved: the program finds its resources at ../share/frostfin/resources.
install(TARGETS frostfin DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources DESTINATION share/frostfin PATTERN ".*" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/resources/resource/icon.png DESTINATION share/pixmaps RENAME frostfin.png)
install(FILES packaging/frostfin.desktop DESTINATION share/applications)
