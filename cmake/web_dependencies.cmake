# The libraries of the web build, from the prefix scripts/build-web-deps makes (static
# libraries built with emscripten). They get the target names of the native build's
# packages, so the rest of the build names its dependencies one way.
set(QUILLOP_WEB_PREFIX "" CACHE PATH "The prefix printed by scripts/build-web-deps")
if(NOT QUILLOP_WEB_PREFIX OR NOT EXISTS "${QUILLOP_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "the web build needs its libraries: configure with "
                      "-DQUILLOP_WEB_PREFIX=$(scripts/build-web-deps), or run `make web`")
endif()

function(quillop_web_library target)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBRARIES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARG_INCLUDES PREPEND "${QUILLOP_WEB_PREFIX}/include/")
  list(TRANSFORM ARG_LIBRARIES PREPEND "${QUILLOP_WEB_PREFIX}/lib/lib")
  list(TRANSFORM ARG_LIBRARIES APPEND ".a")
  foreach(library IN LISTS ARG_LIBRARIES)
    if(NOT EXISTS "${library}")
      message(FATAL_ERROR "${library} is missing: run scripts/build-web-deps again")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                             INTERFACE_LINK_LIBRARIES "${ARG_LIBRARIES}")
endfunction()

quillop_web_library(nlohmann_json::nlohmann_json INCLUDES .)
quillop_web_library(PkgConfig::ZLIB INCLUDES . LIBRARIES z)
quillop_web_library(PkgConfig::BULLET INCLUDES bullet LIBRARIES BulletDynamics BulletCollision LinearMath)
# SDL_ttf draws with freetype, which reads compressed fonts through zlib.
quillop_web_library(PkgConfig::SDL2 INCLUDES SDL2 LIBRARIES SDL2_ttf freetype SDL2 z)
# Linked in, not loaded: a page has no shared libraries to load.
quillop_web_library(PkgConfig::SDL2_MIXER INCLUDES SDL2 LIBRARIES SDL2_mixer)
set(SDL2_MIXER_INCLUDE_DIRS "${QUILLOP_WEB_PREFIX}/include/SDL2")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# OpenGL ES 3 is WebGL 2, part of emscripten itself.
add_library(PkgConfig::GLESV2 INTERFACE IMPORTED GLOBAL)
