# Install rules and the Debian package: the program, its artwork, desktop entry, icons, metainfo and man page.
include(GNUInstallDirs)

set(POKER_APP_ID "org.example.BarPoker" CACHE STRING "Desktop and AppStream id: the publisher's reverse domain and the game")
set(POKER_HOMEPAGE "https://example.org/barpoker/" CACHE STRING "Home page; the screenshots are published under it")
set(POKER_RELEASE_DATE 2026-12-22)
set(POKER_ICON_SIZES 16 24 32 48 64 128 256)
string(TOUPPER ${POKER_NAME} POKER_NAME_UPPER)
set(POKER_SHARE_DIR ${CMAKE_INSTALL_FULL_DATADIR}/${POKER_NAME})
set(POKER_DIST_DIR ${CMAKE_BINARY_DIR}/dist)

# The installed program looks for its data at this path from its own folder.
file(RELATIVE_PATH POKER_DATA_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/${POKER_NAME})
set_property(SOURCE platform/services/locate.cpp APPEND PROPERTY COMPILE_DEFINITIONS POKER_DATA_FROM_BIN="${POKER_DATA_FROM_BIN}")

configure_file(dist/barpoker.desktop.in ${POKER_DIST_DIR}/${POKER_APP_ID}.desktop @ONLY)
configure_file(dist/barpoker.metainfo.xml.in ${POKER_DIST_DIR}/${POKER_APP_ID}.metainfo.xml @ONLY)
configure_file(dist/barpoker.6.in ${POKER_DIST_DIR}/${POKER_NAME}.6 @ONLY)

# The icons are drawn by the artwork generator, like every picture of the game.
if(TARGET artgen)
  set(POKER_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  add_custom_command(
    OUTPUT ${POKER_ICON_DIR}/.stamp
    COMMAND artgen --icons ${POKER_ICON_DIR} ${POKER_ICON_SIZES}
    COMMAND ${CMAKE_COMMAND} -E touch ${POKER_ICON_DIR}/.stamp
    DEPENDS artgen
    COMMENT "Drawing the desktop icons into ${POKER_ICON_DIR}")
  add_custom_target(icons ALL DEPENDS ${POKER_ICON_DIR}/.stamp)
  foreach(size ${POKER_ICON_SIZES})
    install(FILES ${POKER_ICON_DIR}/${size}x${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${POKER_APP_ID}.png)
  endforeach()
endif()

# Man pages are kept compressed.
find_program(POKER_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${POKER_DIST_DIR}/${POKER_NAME}.6.gz
  COMMAND ${POKER_GZIP} -9nkf ${POKER_DIST_DIR}/${POKER_NAME}.6
  DEPENDS ${POKER_DIST_DIR}/${POKER_NAME}.6)
add_custom_target(manpage ALL DEPENDS ${POKER_DIST_DIR}/${POKER_NAME}.6.gz)

install(PROGRAMS $<TARGET_FILE:poker> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${POKER_NAME})
install(DIRECTORY ${POKER_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${POKER_NAME} PATTERN .stamp EXCLUDE)
install(FILES ${POKER_DIST_DIR}/${POKER_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${POKER_DIST_DIR}/${POKER_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${POKER_DIST_DIR}/${POKER_NAME}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${POKER_NAME})
install(DIRECTORY ${POKER_GUIDE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${POKER_NAME} OPTIONAL)

# The Debian package of the same tree; its dependencies are read from the program by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${POKER_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Bar Poker developers <barpoker@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five-card draw poker career in six bars (German texts)")
set(CPACK_PACKAGE_DESCRIPTION "A single-player five-card draw poker game with German texts in a sharp \
320x200 picture, worked with the mouse. A career against twelve computer characters in six bars, \
with bail-outs, a cheating accomplice, a card-draw side game, a dice duel and saved games.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${POKER_HOMEPAGE})
include(CPack)

if(POKER_TESTS)
  add_test(NAME Install.TreeMovedElsewherePlaysAHandAndValidates
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install_test.sh ${CMAKE_BINARY_DIR} tree)
  add_test(NAME Install.PackageHoldsTheGameAndItsDesktopFiles
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install_test.sh ${CMAKE_BINARY_DIR} package)
endif()
