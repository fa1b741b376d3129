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
# Small: the game's code built for size (it waits for the player nearly all the time), and only
# the functions the program calls go into it, SDL's built the same way (scripts/debian-libs.sh).
# Data stays in its sections: mingw's gcc would put the zeroed arrays of -fdata-sections into the file.
set(POKER_WINDOWS_SIZE_OPTIONS -Os -ffunction-sections)
foreach(library ${POKER_GAME_LIBRARIES})
  target_compile_options(${library} PRIVATE ${POKER_WINDOWS_SIZE_OPTIONS})
endforeach()
add_compile_options(${POKER_WINDOWS_SIZE_OPTIONS})
add_link_options(-Wl,--gc-sections)

target_include_directories(poker_services PRIVATE ${POKER_WINDOWS_LIBS}/include)
target_link_libraries(poker_services PRIVATE ${POKER_WINDOWS_LIBS}/lib/libpng16.a ${POKER_WINDOWS_LIBS}/lib/libz.a)

poker_folder_library(poker_window platform/window/*.cpp)
# The program has its own main() for every backend; SDL's WinMain is not used.
target_compile_definitions(poker_window PUBLIC SDL_MAIN_HANDLED)
target_include_directories(poker_window PUBLIC ${POKER_WINDOWS_LIBS}/include/SDL2)
target_link_libraries(poker_window PUBLIC ${POKER_WINDOWS_LIBS}/lib/libSDL2.a
  user32 gdi32 winmm imm32 ole32 oleaut32 version uuid advapi32 setupapi shell32 dinput8
  PRIVATE poker_live poker_services poker_os)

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
target_link_libraries(poker PRIVATE poker_window ${POKER_GAME_LIBRARIES})
# No build folder is compiled in: the data folder is the one beside the program (or --data).
target_compile_definitions(poker PRIVATE POKER_VERSION="${PROJECT_VERSION}")

# The unit tests for Windows, run under Wine by scripts/windows-test.sh. Left out, by name: the
# test files that start the program or a part of it as a process (fork and wait), limit a file's
# size (setrlimit), make folders with POSIX modes or set the environment with POSIX calls (the
# window's save folder by XDG_DATA_HOME); the Wine tests run those behaviours with the Windows
# program itself.
if(POKER_TESTS)
  set(POKER_WINDOWS_TEST_DATA "" CACHE PATH "The artwork folder drawn by the native artgen, for the tests")
  set(POKER_POSIX_ONLY_TESTS
    careerfile_test.cpp       # setrlimit, a child, folders of POSIX modes
    english_session_test.cpp  # the program as a process
    game_script_test.cpp      # a child
    headless_test.cpp         # setrlimit, a child, a folder of POSIX modes
    language_test.cpp         # folders of POSIX modes
    nomouse_test.cpp          # a child, the program as a process
    replays_test.cpp          # the program as a process
    save_failed_test.cpp      # setrlimit, a child, folders of POSIX modes
    script_test.cpp           # a child
    session_test.cpp          # the program as a process, a child, a read-only folder
    window_player_test.cpp    # XDG_DATA_HOME by setenv, folders of POSIX modes
    window_session_test.cpp   # the program as a process
    window_start_test.cpp     # the program as a process
    window_nomouse_test.cpp   # a child, the program as a process
    window_timed_test.cpp)    # the program as a process
  file(GLOB TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
  foreach(test ${POKER_POSIX_ONLY_TESTS})
    list(REMOVE_ITEM TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/${test})
  endforeach()
  file(GLOB ARTGEN_SOURCES CONFIGURE_DEPENDS artgen/*.cpp)
  list(FILTER ARTGEN_SOURCES EXCLUDE REGEX "/artgen/main\\.cpp$")
  add_executable(poker_tests ${TEST_SOURCES} ${ARTGEN_SOURCES})
  target_include_directories(poker_tests PRIVATE ${POKER_WINDOWS_LIBS}/include)
  target_link_libraries(poker_tests PRIVATE poker_window ${POKER_GAME_LIBRARIES}
    ${POKER_WINDOWS_LIBS}/lib/libgtest_main.a ${POKER_WINDOWS_LIBS}/lib/libgtest.a)
  # GCC 12 at -O2 warns of a copy past the end in vector::insert after a vector of 128 bytes,
  # which is no such copy (a known false warning of that compiler).
  set_source_files_properties(tests/picture_test.cpp PROPERTIES COMPILE_OPTIONS "-Wno-array-bounds;-Wno-stringop-overread")
  target_compile_definitions(poker_tests PRIVATE
    POKER_DATA_DIR="${POKER_WINDOWS_TEST_DATA}"
    POKER_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    POKER_BINARY="$<TARGET_FILE:poker>")
endif()
