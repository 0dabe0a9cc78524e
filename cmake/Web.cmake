# The browser build (emcmake cmake, from scripts/web.sh). Included by CMakeLists.txt before
# the targets; dd_web_site() at its end lays out the folder a static web server serves.
# The libraries come from scripts/web.sh's prefix; the tunes' levels from a native build's
# `pictures` target (DD_WEB_PICTURES), since a wasm tool cannot run at build time. The baked
# pixels stay out of the download: only their index comes along, and the page draws each
# picture from its sprite file when it is first shown.

set(DD_WEB_PICTURES "" CACHE PATH "pictures drawn by a native build (its pictures/ folder)")
set(DD_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "where the served folder is laid out")
if(NOT IS_DIRECTORY "${DD_WEB_PICTURES}")
  message(FATAL_ERROR "DD_WEB_PICTURES must name a native build's pictures folder (scripts/web.sh makes one)")
endif()

# yaml-cpp and the game report errors by exceptions, which emcc drops by default. The wasm's
# own exceptions (yaml-cpp is built with them too) need no JS wrapper around every call that
# may throw: a smaller wasm and faster calls. emcc's own old SDL stays out in favour of the one
# built from Debian's sources
add_compile_options(-fwasm-exceptions -sUSE_SDL=0 -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sUSE_SDL=0)
# the allocator with the smaller code: no slower in the browser test's match
add_link_options(-sMALLOC=emmalloc)

# Code that runs while the game starts or a scene loads, never inside a frame: parsers, the
# components' registration, the settings store, the command line. Small rather than fast; the
# frame's code stays at the build's -O3.
file(GLOB dd_web_small_sources CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/app/CommandLine.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/*/*Parser.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/*/*Components.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/anim/AnimationLibrary.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/audio/AudioContent.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/audio/WavFile.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/content/*.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/core/ComponentRegistry.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/input/ControllerDatabase.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/input/InputScript.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/render/BitmapFont.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/render/RenderLayers.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/runtime/ContentPaths.cpp"
  "${CMAKE_SOURCE_DIR}/src/engine/store/*.cpp"
  "${CMAKE_SOURCE_DIR}/src/game/GameComponents.cpp"
  "${CMAKE_SOURCE_DIR}/src/game/*/Register*.cpp"
  "${CMAKE_SOURCE_DIR}/src/game/*/*/Register*.cpp"
  "${CMAKE_SOURCE_DIR}/src/game/state/*Data.cpp"
  "${CMAKE_SOURCE_DIR}/src/game/control/KeyBindings.cpp")
set_source_files_properties(${dd_web_small_sources} PROPERTIES COMPILE_OPTIONS -Os)

# the static mixer only names its -static target
if(TARGET SDL2_mixer::SDL2_mixer-static AND NOT TARGET SDL2_mixer::SDL2_mixer)
  add_library(SDL2_mixer::SDL2_mixer INTERFACE IMPORTED)
  set_target_properties(SDL2_mixer::SDL2_mixer PROPERTIES INTERFACE_LINK_LIBRARIES SDL2_mixer::SDL2_mixer-static)
endif()

# where the packed files appear in the page's file system
set(DD_CONTENT_DIR "/content")
set(DD_PICTURES_DIR "/pictures")

function(dd_web_site)
  # the page's files sit where DD_CONTENT_DIR and DD_PICTURES_DIR say, never beside a program
  target_compile_definitions(engine_runtime PUBLIC DD_DATA_FROM_PROGRAM="")
  # SDL's audio and timers call these JS helpers, which 3.1.6 only links when asked
  set(funcs "${CMAKE_BINARY_DIR}/web-library-funcs.json")
  file(WRITE "${funcs}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(discduel PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
    -lidbfs.js "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}"
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','addRunDependency','removeRunDependency']"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${DD_WEB_PICTURES}/tunes.levels@/pictures/tunes.levels"
    "SHELL:--preload-file ${DD_WEB_PICTURES}/sprites.index@/pictures/sprites.index")
  set_target_properties(discduel PROPERTIES SUFFIX ".js")
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
  list(APPEND packed "${DD_WEB_PICTURES}/tunes.levels" "${DD_WEB_PICTURES}/sprites.index")
  set_property(TARGET discduel APPEND PROPERTY LINK_DEPENDS ${packed})

  file(GLOB page_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*")
  add_custom_target(web_site ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${DD_WEB_SITE} -DPAGE=${CMAKE_SOURCE_DIR}/web -DBUILT=$<TARGET_FILE_DIR:discduel>
            -P "${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake"
    DEPENDS discduel ${page_files}
    COMMENT "Laying out the web folder")
endfunction()
