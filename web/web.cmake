# The browser build: the game library without the window, the web backend, and a folder
# of static files (index.html, the game's script and wasm, each language's packed artwork) in
# ${POKER_WEB_SITE}. POKER_WEB_DATA names the folder of artwork drawn by the native artgen.
set(POKER_WEB_DATA "" CACHE PATH "Folder of the artwork to pack into the page's data")
set(POKER_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder of the static files of the page")
if(NOT IS_DIRECTORY "${POKER_WEB_DATA}")
  message(FATAL_ERROR "POKER_WEB_DATA must name the artwork folder drawn by the native artgen")
endif()

# The page's backend. Pictures are written by the platform's own encoders (the page's canvas,
# node's zlib in scripted runs) instead of libpng, which would be a third of the wasm.
poker_folder_library(poker_browser platform/browser/*.cpp)
target_link_libraries(poker_browser PRIVATE poker_live poker_services poker_os)

# Each language's artwork in two packages (web/pack.cmake) and their list for the game's script.
file(GLOB_RECURSE WEB_DATA_FILES CONFIGURE_DEPENDS ${POKER_WEB_DATA}/*)
set(WEB_PACKAGES ${CMAKE_BINARY_DIR}/packages.js)
set(WEB_PACKAGE_FILES)
foreach(language de en)
  list(APPEND WEB_PACKAGE_FILES ${POKER_WEB_SITE}/poker-${language}-start.data ${POKER_WEB_SITE}/poker-${language}.data)
endforeach()
add_custom_command(
  OUTPUT ${WEB_PACKAGES} ${WEB_PACKAGE_FILES}
  COMMAND ${CMAKE_COMMAND} -DDATA=${POKER_WEB_DATA} -DSITE=${POKER_WEB_SITE} -DPACKAGES=${WEB_PACKAGES}
          -P ${CMAKE_SOURCE_DIR}/web/pack.cmake
  DEPENDS ${WEB_DATA_FILES} ${CMAKE_SOURCE_DIR}/web/pack.cmake
  COMMENT "Packing the page's artwork, one language at a time")
add_custom_target(webdata DEPENDS ${WEB_PACKAGES} ${WEB_PACKAGE_FILES})

set(WEB_JS_LIBRARY ${CMAKE_SOURCE_DIR}/platform/browser/library.js)
set(WEB_PRE_JS ${CMAKE_SOURCE_DIR}/platform/browser/pre.js)
set(WEB_EXTERN_PRE_JS ${CMAKE_SOURCE_DIR}/platform/browser/extern-pre.js)
add_executable(poker game/main.cpp)
target_link_libraries(poker PRIVATE poker_browser ${POKER_GAME_LIBRARIES})
add_dependencies(poker webdata)
target_compile_definitions(poker PRIVATE POKER_VERSION="${PROJECT_VERSION}")
set_target_properties(poker PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${POKER_WEB_SITE}
  LINK_DEPENDS "${WEB_JS_LIBRARY};${WEB_PRE_JS};${WEB_EXTERN_PRE_JS};${WEB_PACKAGES}")
# Every wait of the game sleeps in the browser until its event or timer (Asyncify). The game calls
# the platform through function pointers, so the default instrumentation (indirect calls may
# sleep) is the one that works.
target_link_options(poker PRIVATE
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=['webSleep','webFileWritten','webFileListing','webDataComing']"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web,node
  "-sEXPORTED_RUNTIME_METHODS=['FS','stringToUTF8','UTF8ToString']"
  -lnodefs.js
  "SHELL:--js-library ${WEB_JS_LIBRARY}"
  "SHELL:--extern-pre-js ${WEB_EXTERN_PRE_JS}"
  "SHELL:--pre-js ${WEB_PACKAGES}"
  "SHELL:--pre-js ${WEB_PRE_JS}")

# The page around the game.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/site/*)
list(FILTER WEB_PAGE_FILES EXCLUDE REGEX "/sw\\.js$")
foreach(page ${WEB_PAGE_FILES})
  get_filename_component(name ${page} NAME)
  configure_file(${page} ${POKER_WEB_SITE}/${name} COPYONLY)
endforeach()
# The service worker, with the version of everything it keeps.
add_custom_command(
  OUTPUT ${POKER_WEB_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${POKER_WEB_SITE} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/site/sw.js
          -P ${CMAKE_SOURCE_DIR}/web/stamp.cmake
  DEPENDS poker ${WEB_PACKAGE_FILES} ${WEB_PAGE_FILES} ${CMAKE_SOURCE_DIR}/web/site/sw.js ${CMAKE_SOURCE_DIR}/web/stamp.cmake
  COMMENT "Stamping the page's service worker with the site's version")
add_custom_target(websw ALL DEPENDS ${POKER_WEB_SITE}/sw.js)
# The players' guide, when the native build beside the artwork made one.
get_filename_component(WEB_NATIVE_BUILD ${POKER_WEB_DATA} DIRECTORY)
if(IS_DIRECTORY ${WEB_NATIVE_BUILD}/guide)
  file(COPY ${WEB_NATIVE_BUILD}/guide DESTINATION ${POKER_WEB_SITE})
endif()
