# Install rules and the Debian package: the program, its artwork, desktop entry, icons, metainfo, man page and documents.
include(GNUInstallDirs)

set(POKER_APP_ID "org.example.barpoker" CACHE STRING "Desktop and AppStream id: the publisher's reverse domain and the game, in lower case")
set(POKER_HOMEPAGE "https://example.org/barpoker/" CACHE STRING "Home page; the screenshots are published under it")
# Where a game goes on Debian: the program in games/, its data in share/games/NAME, both under the prefix.
set(POKER_INSTALL_BINDIR games CACHE STRING "Folder of the installed program, under the prefix")
set(POKER_INSTALL_DATADIR share/games/${POKER_NAME} CACHE STRING "Folder of the installed artwork, under the prefix")
# The installed program falls back on the build's data folder when no data lies beside it; a
# package build sets it empty, so that no build folder is compiled into what it ships.
set(POKER_INSTALLED_FALLBACK_DATA ${POKER_DATA_DIR} CACHE STRING "Data folder the installed program falls back on (empty: none)")
set(POKER_RELEASE_DATE 2026-12-22)
set(POKER_ICON_SIZES 16 24 32 48 64 128 256)
string(TOUPPER ${POKER_NAME} POKER_NAME_UPPER)
set(POKER_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
# The documents: the players' README, the news as the changelog, the copyright file and the
# players' guide.
set(POKER_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${POKER_NAME})

# The installed program looks for its data at this path from its own folder.
file(RELATIVE_PATH POKER_DATA_FROM_BIN /${POKER_INSTALL_BINDIR} /${POKER_INSTALL_DATADIR})
set_property(SOURCE platform/services/locate.cpp APPEND PROPERTY COMPILE_DEFINITIONS POKER_DATA_FROM_BIN="${POKER_DATA_FROM_BIN}")

# The installed program: the game under its installed name, built beside build/poker, so that
# the install strips a target of its own (a renamed copy of a file is never stripped).
add_executable(poker_installed game/main.cpp)
set_target_properties(poker_installed PROPERTIES OUTPUT_NAME ${POKER_NAME} RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/installed)
target_link_libraries(poker_installed PRIVATE poker_window ${POKER_GAME_LIBRARIES})
target_compile_definitions(poker_installed PRIVATE POKER_VERSION="${PROJECT_VERSION}")
if(POKER_INSTALLED_FALLBACK_DATA)
  target_compile_definitions(poker_installed PRIVATE POKER_DATA_DIR="${POKER_INSTALLED_FALLBACK_DATA}")
endif()
if(TARGET artwork)
  add_dependencies(poker_installed artwork)
endif()

configure_file(dist/barpoker.metainfo.xml.in ${POKER_DIST_DIR}/${POKER_APP_ID}.metainfo.xml @ONLY)
configure_file(dist/copyright.in ${POKER_DIST_DIR}/copyright @ONLY)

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

# Documents are kept compressed, without a time stamp in the gzip header.
find_program(POKER_GZIP gzip REQUIRED)
foreach(doc README NEWS)
  if(doc STREQUAL NEWS)
    set(src ${CMAKE_SOURCE_DIR}/NEWS)
    set(gz ${POKER_DIST_DIR}/changelog.gz)
  else()
    set(src ${CMAKE_SOURCE_DIR}/dist/README)
    set(gz ${POKER_DIST_DIR}/README.gz)
  endif()
  add_custom_command(OUTPUT ${gz} COMMAND ${POKER_GZIP} -9n -c ${src} > ${gz} DEPENDS ${src})
  list(APPEND POKER_DOCS_GZ ${gz})
endforeach()
add_custom_target(documents ALL DEPENDS ${POKER_DOCS_GZ})

install(TARGETS poker_installed RUNTIME DESTINATION ${POKER_INSTALL_BINDIR})
install(DIRECTORY ${POKER_DATA_DIR}/ DESTINATION ${POKER_INSTALL_DATADIR} PATTERN .stamp EXCLUDE)
install(FILES ${POKER_DIST_DIR}/${POKER_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${POKER_DOCS_GZ} ${POKER_DIST_DIR}/copyright DESTINATION ${POKER_DOC_DIR})
# The players' guide (made by the guide target into POKER_GUIDE_DIR) lies beside them.
install(DIRECTORY ${POKER_GUIDE_DIR}/ DESTINATION ${POKER_DOC_DIR} OPTIONAL)
# The man page names the data folder where this install puts it, and the desktop entry starts the
# program by its whole path (a desktop's PATH may lack /usr/games): both are filled in at install
# time, when the prefix is known (the package's /usr, or cmake --install's --prefix).
install(CODE "
  set(POKER_NAME ${POKER_NAME})
  set(POKER_APP_ID ${POKER_APP_ID})
  set(POKER_EXEC \"\${CMAKE_INSTALL_PREFIX}/${POKER_INSTALL_BINDIR}/${POKER_NAME}\")
  set(POKER_NAME_UPPER ${POKER_NAME_UPPER})
  set(PROJECT_VERSION ${PROJECT_VERSION})
  set(POKER_RELEASE_DATE ${POKER_RELEASE_DATE})
  set(POKER_SHARE_DIR \"\${CMAKE_INSTALL_PREFIX}/${POKER_INSTALL_DATADIR}\")
  set(POKER_DOC_FULL \"\${CMAKE_INSTALL_PREFIX}/${POKER_DOC_DIR}\")
  # A folder of its own for each destination: two installs may run at once.
  string(MD5 place \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(page ${POKER_DIST_DIR}/man-\${place}/${POKER_NAME}.6)
  configure_file(${CMAKE_SOURCE_DIR}/dist/barpoker.6.in \${page} @ONLY)
  execute_process(COMMAND ${POKER_GZIP} -9nf \${page} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR \"the man page could not be compressed\")
  endif()
  set(readable PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(INSTALL \${page}.gz DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man6\" \${readable})
  configure_file(${CMAKE_SOURCE_DIR}/dist/barpoker.desktop.in ${POKER_DIST_DIR}/man-\${place}/${POKER_APP_ID}.desktop @ONLY)
  file(INSTALL ${POKER_DIST_DIR}/man-\${place}/${POKER_APP_ID}.desktop
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" \${readable})
  file(REMOVE_RECURSE ${POKER_DIST_DIR}/man-\${place})
")

# The Debian package of the same tree; its dependencies are read from the program by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${POKER_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Bar Poker developers <barpoker@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five-card draw poker career in six bars (German or English)")
# Lines under 80 columns; CPack sets each line off with a space and an empty one with " .".
set(CPACK_PACKAGE_DESCRIPTION "Bar Poker is a single-player five-card draw poker game in German or
English, in a sharp 320x200 picture worked with the mouse. You sit at a table
with two of twelve computer characters and play your way up from the cheapest
bar to the richest club.

Around the table lies a career: bail-outs when the money is gone, a cheating
accomplice who swaps cards at the risk of being caught, a card-draw side game,
a dice duel, and any number of saved games. All artwork is drawn by the game's
own generator when it is built.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${POKER_HOMEPAGE})
# Every folder and file of the package as Debian wants them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Every time stamp in the package is the last commit's (or SOURCE_DATE_EPOCH's, when the
# configure was given one), for any cpack run of this build: the same commit, the same bytes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(POKER_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE POKER_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
if(POKER_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  file(WRITE ${POKER_DIST_DIR}/cpack-options.cmake
    "# Written by dist/install.cmake: the time of every file in the package.\n"
    "set(ENV{SOURCE_DATE_EPOCH} ${POKER_SOURCE_DATE_EPOCH})\n")
  set(CPACK_PROJECT_CONFIG_FILE ${POKER_DIST_DIR}/cpack-options.cmake)
else()
  message(STATUS "No commit time found: the package takes the build's time stamps")
endif()
include(CPack)

if(POKER_TESTS)
  add_test(NAME Install.TreeMovedElsewherePlaysAHandAndValidates
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install_test.sh ${CMAKE_BINARY_DIR} tree)
  add_test(NAME Install.PackageHoldsTheGameAndItsDesktopFiles
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install_test.sh ${CMAKE_BINARY_DIR} package)
  # Both install from this build tree, and the package's run builds and writes into it again
  # (its man page among them): one at a time, or the other reads a file half written.
  # They take seconds of cpack and installs: out of the fast loop (medium).
  set_tests_properties(Install.TreeMovedElsewherePlaysAHandAndValidates Install.PackageHoldsTheGameAndItsDesktopFiles
    PROPERTIES RESOURCE_LOCK build-tree-install LABELS medium COST 20)
endif()
