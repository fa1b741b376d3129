# The Windows build (mingw-w64, windows/toolchain.cmake): one static barpoker.exe with SDL2, libpng
# and zlib from POKER_WINDOWS_LIBS (scripts/debian-libs.sh) and the artwork drawn by the native artgen.
set(POKER_WINDOWS_LIBS "" CACHE PATH "Prefix of SDL2, libpng and zlib built for Windows")
set(POKER_WINDOWS_ICON "" CACHE FILEPATH "The game's icon (.ico) for the program file")
if(NOT EXISTS "${POKER_WINDOWS_LIBS}/lib/libSDL2.a" OR NOT EXISTS "${POKER_WINDOWS_ICON}")
  message(FATAL_ERROR "POKER_WINDOWS_LIBS must name the prefix of scripts/debian-libs.sh and POKER_WINDOWS_ICON the icon")
endif()
enable_language(RC)

# Static: the zip holds one program and no DLLs that another program's copies could shadow.
# Without the link's time in it the same source gives the same program file.
add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp)

add_library(pokercore STATIC ${CORE_SOURCES})
target_include_directories(pokercore PUBLIC ${CMAKE_SOURCE_DIR} ${POKER_WINDOWS_LIBS}/include)
target_link_libraries(pokercore PUBLIC ${POKER_WINDOWS_LIBS}/lib/libpng16.a ${POKER_WINDOWS_LIBS}/lib/libz.a)

file(GLOB SDL_SOURCES CONFIGURE_DEPENDS platform/window/*.cpp)
add_library(pokersdl STATIC ${SDL_SOURCES})
# The program has its own main() for every backend; SDL's WinMain is not used.
target_compile_definitions(pokersdl PUBLIC SDL_MAIN_HANDLED)
target_include_directories(pokersdl PUBLIC ${POKER_WINDOWS_LIBS}/include/SDL2)
target_link_libraries(pokersdl PUBLIC pokercore ${POKER_WINDOWS_LIBS}/lib/libSDL2.a
  user32 gdi32 winmm imm32 ole32 oleaut32 version uuid advapi32 setupapi shell32 dinput8)

# The icon, the version shown in the file's properties, and a manifest that makes the narrow
# system calls of the C library take UTF-8 (Windows 10 1903 and later).
string(REPLACE "." "," POKER_VERSION_COMMAS "${PROJECT_VERSION}.0")
configure_file(windows/barpoker.rc.in ${CMAKE_BINARY_DIR}/barpoker.rc @ONLY)
configure_file(windows/barpoker.manifest.in ${CMAKE_BINARY_DIR}/barpoker.manifest @ONLY)

add_executable(poker WIN32 game/main.cpp ${CMAKE_BINARY_DIR}/barpoker.rc)
set_target_properties(poker PROPERTIES OUTPUT_NAME ${POKER_NAME})
# The player's program without its symbols (strip would stamp the time into it).
target_link_options(poker PRIVATE $<$<CONFIG:Release>:-s>)
set_source_files_properties(${CMAKE_BINARY_DIR}/barpoker.rc PROPERTIES
  OBJECT_DEPENDS "${POKER_WINDOWS_ICON};${CMAKE_BINARY_DIR}/barpoker.manifest")
target_link_libraries(poker PRIVATE pokercore pokersdl)
# No build folder is compiled in: the data folder is the one beside the program (or --data).
target_compile_definitions(poker PRIVATE POKER_VERSION="${PROJECT_VERSION}")
