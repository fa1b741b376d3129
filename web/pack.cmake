# The page's artwork, one language at a time: for German and for English two packages each, what
# the intro and the title show (fetched before the game starts) and all the rest (fetched while
# the intro plays), every file in the language's own lettering. A package is its files one after
# the other, gzip-compressed (the page unpacks it with the browser's own decoder, whatever the
# server sends), and PACKAGES lists each package's files with their lengths for the game's script.
# Usage: cmake -DDATA=FOLDER -DSITE=FOLDER -DPACKAGES=FILE.js -P web/pack.cmake
# DATA is the folder artgen drew (English files in its en/ folder, only those that differ).
foreach(var DATA SITE PACKAGES)
  if(NOT ${var})
    message(FATAL_ERROR "pack.cmake needs -D${var}=...")
  endif()
endforeach()
find_program(GZIP gzip REQUIRED)

set(start C_Z88.FNT LGO0.RPK LGO2.RPK PT0.RPK PT1.RPK PT2.RPK PT3.RPK)
file(GLOB names LIST_DIRECTORIES false RELATIVE ${DATA} ${DATA}/*)
# The window's icon is no file of the page; the stamp is the build's.
list(REMOVE_ITEM names .stamp ICON.RGBA)
list(SORT names)
set(rest ${names})
list(REMOVE_ITEM rest ${start})
foreach(name ${start})
  if(NOT EXISTS ${DATA}/${name})
    message(FATAL_ERROR "pack.cmake: ${DATA}/${name} is missing")
  endif()
endforeach()

file(MAKE_DIRECTORY ${SITE})
set(js "// The page's artwork (made by web/pack.cmake): each language's packages, in the order the page\n")
string(APPEND js "// fetches them, with their files in the order they lie in the package and their lengths.\n")
string(APPEND js "Module['dataPackages'] = {\n")
foreach(language de en)
  string(APPEND js "  '${language}': [\n")
  foreach(part start rest)
    set(url poker-${language}.data)
    if(part MATCHES "^start$")
      set(url poker-${language}-start.data)
    endif()
    set(paths)
    set(entries)
    foreach(name ${${part}})
      set(path ${name})
      if(language STREQUAL en AND EXISTS ${DATA}/en/${name})
        set(path en/${name})
      endif()
      file(SIZE ${DATA}/${path} size)
      list(APPEND paths ${path})
      string(APPEND entries "['${name}', ${size}], ")
    endforeach()
    execute_process(COMMAND cat ${paths} COMMAND ${GZIP} -9n WORKING_DIRECTORY ${DATA}
      OUTPUT_FILE ${SITE}/${url} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "pack.cmake: ${url} could not be written")
    endif()
    string(REGEX REPLACE ", $" "" entries "${entries}")
    string(APPEND js "    {url: '${url}', files: [${entries}]},\n")
  endforeach()
  string(APPEND js "  ],\n")
endforeach()
string(APPEND js "};\n")
file(WRITE ${PACKAGES}.new "${js}")
# Unchanged lists leave the game's script alone.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PACKAGES}.new ${PACKAGES})
file(REMOVE ${PACKAGES}.new)
