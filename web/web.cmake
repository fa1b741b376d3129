# The browser build: the game library without the window, the web backend, and a folder
# of static files (index.html, the game's script, wasm and packed artwork) in ${POKER_WEB_SITE}.
# POKER_WEB_DATA names the folder of artwork drawn by the native artgen, POKER_WEB_LIBS the prefix of
# libpng and zlib built for the browser (scripts/debian-libs.sh).
set(POKER_WEB_DATA "" CACHE PATH "Folder of the artwork to pack into the page's data")
set(POKER_WEB_LIBS "" CACHE PATH "Prefix of libpng and zlib built for the browser")
set(POKER_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder of the static files of the page")
if(NOT IS_DIRECTORY "${POKER_WEB_DATA}")
  message(FATAL_ERROR "POKER_WEB_DATA must name the artwork folder drawn by the native artgen")
endif()
if(NOT EXISTS "${POKER_WEB_LIBS}/lib/libpng16.a")
  message(FATAL_ERROR "POKER_WEB_LIBS must name the prefix of libpng and zlib (scripts/debian-libs.sh web)")
endif()

# The game library with the web backend; pictures are written by libpng as in every build.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS platform/browser/*.cpp)
add_library(pokercore STATIC ${CORE_SOURCES} ${WEB_SOURCES})
target_include_directories(pokercore PUBLIC ${CMAKE_SOURCE_DIR} ${POKER_WEB_LIBS}/include)
target_link_libraries(pokercore PUBLIC ${POKER_WEB_LIBS}/lib/libpng16.a ${POKER_WEB_LIBS}/lib/libz.a)

file(GLOB WEB_DATA_FILES CONFIGURE_DEPENDS ${POKER_WEB_DATA}/*)
set(WEB_JS_LIBRARY ${CMAKE_SOURCE_DIR}/platform/browser/library.js)
set(WEB_PRE_JS ${CMAKE_SOURCE_DIR}/platform/browser/pre.js)
set(WEB_EXTERN_PRE_JS ${CMAKE_SOURCE_DIR}/platform/browser/extern-pre.js)
add_executable(poker game/main.cpp)
target_link_libraries(poker PRIVATE pokercore)
target_compile_definitions(poker PRIVATE POKER_VERSION="${PROJECT_VERSION}")
set_target_properties(poker PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${POKER_WEB_SITE}
  LINK_DEPENDS "${WEB_JS_LIBRARY};${WEB_PRE_JS};${WEB_EXTERN_PRE_JS};${WEB_DATA_FILES}")
# Every wait of the game sleeps in the browser until its event or timer (Asyncify). The game calls
# the platform through function pointers, so the default instrumentation (indirect calls may
# sleep) is the one that works.
target_link_options(poker PRIVATE
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=['webSleep','webFileWritten','webFileListing']"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web,node
  "-sEXPORTED_RUNTIME_METHODS=['FS']"
  -lnodefs.js
  --js-library ${WEB_JS_LIBRARY}
  --extern-pre-js ${WEB_EXTERN_PRE_JS}
  --pre-js ${WEB_PRE_JS}
  --preload-file ${POKER_WEB_DATA}@/data
  --exclude-file "*.stamp")

# The page around the game.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/site/*)
foreach(page ${WEB_PAGE_FILES})
  get_filename_component(name ${page} NAME)
  configure_file(${page} ${POKER_WEB_SITE}/${name} COPYONLY)
endforeach()
# The players' guide, when the native build beside the artwork made one.
get_filename_component(WEB_NATIVE_BUILD ${POKER_WEB_DATA} DIRECTORY)
if(IS_DIRECTORY ${WEB_NATIVE_BUILD}/guide)
  file(COPY ${WEB_NATIVE_BUILD}/guide DESTINATION ${POKER_WEB_SITE})
endif()
