# The browser's build (included from CMakeLists.txt when EMSCRIPTEN): the web backends and
# the page's program, quillop.js with quillop.wasm and quillop.data.
quillop_library(quillop_backend_web platform/backends/web)
target_link_libraries(quillop_backend_web PUBLIC quillop_backend_sdl PRIVATE PkgConfig::SDL2_MIXER)

# What the page's program shares with the desktop's: the app session, the bot, the controls,
# the window's input, the sound device and the registered types; none of the command line.
file(GLOB_RECURSE web_app_sources CONFIGURE_DEPENDS "app/session/*.cpp" "app/bot/*.cpp" "app/controls/*.cpp"
     "app/demo/*.cpp" "app/web/*.cpp")
list(APPEND web_app_sources app/window/window_input.cpp app/window/window_view.cpp app/window/pointer_clicks.cpp app/register_types.cpp
     app/sound_device.cpp)
add_executable(quillop ${web_app_sources})
target_include_directories(quillop PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(quillop PRIVATE quillop_game quillop_backend_null quillop_backend_bullet quillop_backend_gles
                      quillop_backend_web)
set_target_properties(quillop PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}" SUFFIX ".js")

# The DejaVu fonts the UI draws with, where the font search finds them on Linux. The page packs
# them cut down to the characters it can show (scripts/subset-web-fonts says which): 68 KB
# instead of 1.4 MB.
set(web_fonts_dir /usr/share/fonts/truetype/dejavu)
set(web_subset_dir "${CMAKE_BINARY_DIR}/fonts")
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
execute_process(COMMAND /usr/bin/python3 -c "import fontTools.subset" RESULT_VARIABLE no_font_tools
                OUTPUT_QUIET ERROR_QUIET)
if(no_font_tools)
  message(FATAL_ERROR "Debian's python3 has no fontTools: install python3-fonttools (scripts/install-deps web)")
endif()
# (SHELL: keeps CMake from merging the repeated --preload-file options into one.)
set(web_preloads "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
set(web_font_sources "")
set(web_font_subsets "")
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${web_fonts_dir}/${font}")
    message(FATAL_ERROR "${web_fonts_dir}/${font} is missing: install fonts-dejavu-core")
  endif()
  list(APPEND web_font_sources "${web_fonts_dir}/${font}")
  list(APPEND web_font_subsets "${web_subset_dir}/${font}")
  list(APPEND web_preloads "SHELL:--preload-file ${web_subset_dir}/${font}@${web_fonts_dir}/${font}")
endforeach()
add_custom_command(OUTPUT ${web_font_subsets}
  COMMAND "${CMAKE_SOURCE_DIR}/scripts/subset-web-fonts" "${web_subset_dir}" "${CMAKE_SOURCE_DIR}/assets"
          ${web_font_sources}
  DEPENDS "${CMAKE_SOURCE_DIR}/scripts/subset-web-fonts" ${web_font_sources} ${web_assets}
  COMMENT "Cutting the page's fonts down to the characters it shows")
add_custom_target(quillop_web_fonts DEPENDS ${web_font_subsets})
add_dependencies(quillop quillop_web_fonts)
target_link_options(quillop PRIVATE
  ${web_preloads}
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # OpenGL ES 3.0 is WebGL 2. The renderer uses no extension: turning on every one the browser
  # has, one call each, only slows the context's creation.
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_quillop_layout"
  "-sEXPORTED_RUNTIME_METHODS=UTF8ToString"
  # What SDL's Web Audio code calls from its JavaScript (in a file: the names start with $).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/app/web/sdl_audio_functions.json")
# The data and the fonts are linked in: a change to them links again.
set_property(TARGET quillop APPEND PROPERTY LINK_DEPENDS ${web_assets} ${web_font_subsets})

add_subdirectory("${CMAKE_SOURCE_DIR}/web/tests/empty_page" "${CMAKE_BINARY_DIR}/empty_page")
