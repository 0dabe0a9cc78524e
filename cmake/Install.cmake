# `cmake --install` lays the game out as a Debian game: the program in games/, the content and
# the build's pictures in share/discduel/, the menu entry, the software-centre record, the icon
# in the hicolor theme and the manual page. The program finds its data from its own folder.
include(GNUInstallDirs)
set(DD_INSTALL_BINDIR "games" CACHE STRING "Folder of the program below the prefix")
set(DD_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/discduel")
set(DD_APP_ID "org.discduel.DiscDuel")

# both lie below the same prefix, so the way from one to the other holds wherever it is
file(RELATIVE_PATH DD_DATA_FROM_PROGRAM "/prefix/${DD_INSTALL_BINDIR}" "/prefix/${DD_INSTALL_DATADIR}")
target_compile_definitions(engine_runtime PUBLIC DD_DATA_FROM_PROGRAM="${DD_DATA_FROM_PROGRAM}")

# the icon's sizes are drawn from the same sprite file the window's icon comes from
set(DD_ICONS_DIR "${CMAKE_BINARY_DIR}/icons")
set(DD_ICON_SPRITE "${DD_CONTENT_DIR}/Sprites/Icon/AppIcon.yaml")
add_custom_command(OUTPUT "${DD_ICONS_DIR}/icons.stamp"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${DD_ICONS_DIR}/hicolor"
  COMMAND app_icon "${DD_ICON_SPRITE}" "${DD_ICONS_DIR}/hicolor" discduel
  COMMAND ${CMAKE_COMMAND} -E touch "${DD_ICONS_DIR}/icons.stamp"
  DEPENDS app_icon "${DD_ICON_SPRITE}"
  COMMENT "Drawing the icons")
add_custom_target(icons ALL DEPENDS "${DD_ICONS_DIR}/icons.stamp")

install(TARGETS discduel RUNTIME DESTINATION "${DD_INSTALL_BINDIR}")
install(DIRECTORY "${DD_CONTENT_DIR}/" DESTINATION "${DD_INSTALL_DATADIR}/content")
# the index of the pictures is for the browser, which ships no pixels; an install has them all
install(DIRECTORY "${DD_PICTURES_DIR}/" DESTINATION "${DD_INSTALL_DATADIR}/pictures" PATTERN "baked.stamp" EXCLUDE
        PATTERN "sprites.index" EXCLUDE)
install(DIRECTORY "${DD_ICONS_DIR}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${CMAKE_SOURCE_DIR}/dist/discduel.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
# the menu's command names the program by its full path, which only the install's prefix tells
# (`cmake --install --prefix P` may choose another than the configure did); written straight
# into the destination, so installs side by side share no file of the build
install(CODE "
  set(DD_PROGRAM_PATH \"\${CMAKE_INSTALL_PREFIX}/${DD_INSTALL_BINDIR}/discduel\")
  file(READ \"${CMAKE_SOURCE_DIR}/dist/${DD_APP_ID}.desktop.in\" entry)
  string(CONFIGURE \"\${entry}\" entry @ONLY)
  set(to \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${DD_APP_ID}.desktop\")
  message(STATUS \"Installing: \${to}\")
  file(WRITE \"\${to}\" \"\${entry}\")")
install(FILES "${CMAKE_SOURCE_DIR}/dist/${DD_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/docs/discduel.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
