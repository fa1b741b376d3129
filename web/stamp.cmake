# The service worker of the page with the site's version: a hash of every file it keeps, so that
# any change of the game, its artwork or the page makes the browser fetch them anew.
# Usage: cmake -DSITE=FOLDER -DTEMPLATE=web/site/sw.js -P web/stamp.cmake
set(files index.html page.js poker.js poker.wasm manifest.webmanifest icon.svg
  poker-de-start.data poker-de.data poker-en-start.data poker-en.data)
set(all "")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND all "${name} ${hash}\n")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 POKER_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
