# The browser build (emcmake): the same product and backend sources, linked against the
# WebAssembly libraries that scripts/web-libs built into LUMAVOC_WEB_PREFIX. Two programs come
# out of it: the page's module (dist/lumavoc.js) and the script driver for node
# (node/lumavoc.js), which reads the real file system.

set(LUMAVOC_WEB_PREFIX "" CACHE PATH "Where scripts/web-libs installed the WebAssembly libraries")
if(NOT EXISTS "${LUMAVOC_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "LUMAVOC_WEB_PREFIX must name the prefix that scripts/web-libs prints")
endif()
set(web_lib "${LUMAVOC_WEB_PREFIX}/lib")

# The code is most of what the page downloads before its first frame: built for the least
# size (-Oz) across the whole program (link-time optimisation of every layer at once; the
# libraries come as they were built). wasm-opt (Debian's binaryen) shrinks the result at link.
set(CMAKE_C_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
add_compile_options(-flto)
add_link_options(-flto "$<$<CONFIG:MinSizeRel>:-Oz>")

include(${CMAKE_SOURCE_DIR}/cmake/layers.cmake)
# EM_ASM names its arguments $0, $1, ...
set(LUMAVOC_WARNING_EXCEPTIONS -Wno-dollar-in-identifier-extension)

# The libraries are named by file: `-lSDL2_mixer` and the like would switch on emscripten's
# own ports, which download their sources. The window and sound libraries are the backend's;
# the XML reader, JSON and SQLite serve the layers that use them.
add_library(lumavoc_web_libs INTERFACE)
target_include_directories(lumavoc_web_libs SYSTEM INTERFACE "${LUMAVOC_WEB_PREFIX}/include")
target_link_libraries(lumavoc_web_libs INTERFACE
  "${web_lib}/libpugixml.a" "${web_lib}/libsqlite3.a")
add_library(lumavoc_web_sdl INTERFACE)
target_include_directories(lumavoc_web_sdl SYSTEM INTERFACE "${LUMAVOC_WEB_PREFIX}/include/SDL2")
target_link_libraries(lumavoc_web_sdl INTERFACE
  "${web_lib}/libSDL2_image.a" "${web_lib}/libSDL2_ttf.a" "${web_lib}/libSDL2_mixer.a"
  "${web_lib}/libSDL2.a" "${web_lib}/libharfbuzz.a" "${web_lib}/libpng16.a"
  "${web_lib}/libfreetype.a" "${web_lib}/libz.a")

# The same layers as the desktop build (see the CMakeLists.txt at the root).
file(GLOB LUMAVOC_ENGINE_SOURCES CONFIGURE_DEPENDS
  platform/engine/*.cpp)
add_library(lumavoc_engine STATIC ${LUMAVOC_ENGINE_SOURCES})
lumavoc_layer(lumavoc_engine engine)
lumavoc_warnings(lumavoc_engine)

file(GLOB LUMAVOC_SERVICES_SOURCES CONFIGURE_DEPENDS
  platform/services/*.cpp)
add_library(lumavoc_services STATIC ${LUMAVOC_SERVICES_SOURCES})
lumavoc_layer(lumavoc_services services)
lumavoc_warnings(lumavoc_services)
target_link_libraries(lumavoc_services PUBLIC lumavoc_engine lumavoc_web_libs)

file(GLOB LUMAVOC_HEADLESS_SOURCES CONFIGURE_DEPENDS
  platform/headless/*.cpp)
add_library(lumavoc_headless STATIC ${LUMAVOC_HEADLESS_SOURCES})
lumavoc_layer(lumavoc_headless headless)
lumavoc_warnings(lumavoc_headless)
target_link_libraries(lumavoc_headless PUBLIC lumavoc_services)

# Of the network layer only what the browser can do. Requests go through the browser's fetch
# (platform/net/browser/), not libcurl, and the sign-in comes back to a page of the app rather
# than to a loopback listener.
file(GLOB LUMAVOC_NET_SOURCES CONFIGURE_DEPENDS
  platform/net/browser/*.cpp)
add_library(lumavoc_net STATIC ${LUMAVOC_NET_SOURCES})
lumavoc_layer(lumavoc_net net)
lumavoc_warnings(lumavoc_net)
target_link_libraries(lumavoc_net PUBLIC lumavoc_services)

# What the window backends share that needs no SDL; nothing of the desktop's own
# (platform/desktop/).
file(GLOB LUMAVOC_COMMON_SOURCES CONFIGURE_DEPENDS
  platform/common/*.cpp)
add_library(lumavoc_common STATIC ${LUMAVOC_COMMON_SOURCES})
lumavoc_layer(lumavoc_common common)
lumavoc_warnings(lumavoc_common)
target_link_libraries(lumavoc_common PUBLIC lumavoc_services)

# The backend: the desktop's files, with the browser's own main loop and font locator in
# place of the window loop's driver and fontconfig, and the browser's network client linked in
# rather than loaded on first use.
file(GLOB LUMAVOC_SDL_SOURCES CONFIGURE_DEPENDS
  platform/sdl/*.cpp platform/sdl/window/*.cpp platform/sdl/renderer/*.cpp
  platform/sdl/sound/*.cpp platform/sdl/browser/*.cpp)
list(FILTER LUMAVOC_SDL_SOURCES EXCLUDE REGEX ".*/platform/sdl/window/windowed_app\\.cpp$")
add_library(lumavoc_sdl STATIC ${LUMAVOC_SDL_SOURCES})
lumavoc_layer(lumavoc_sdl window)
lumavoc_warnings(lumavoc_sdl)
# The page's storage merges the progress another tab stored (progress/stored_merge.h).
target_link_libraries(lumavoc_sdl PUBLIC lumavoc_common
  PRIVATE lumavoc_headless lumavoc_net lumavoc_web_sdl lumavoc_progress)

file(GLOB LUMAVOC_PROGRESS_SOURCES CONFIGURE_DEPENDS
  progress/*.cpp)
add_library(lumavoc_progress STATIC ${LUMAVOC_PROGRESS_SOURCES})
lumavoc_layer(lumavoc_progress progress)
lumavoc_warnings(lumavoc_progress)
target_link_libraries(lumavoc_progress PUBLIC lumavoc_services)

file(GLOB_RECURSE LUMAVOC_PRODUCT_SOURCES CONFIGURE_DEPENDS
  scenes/*.cpp)
add_library(lumavoc_product STATIC ${LUMAVOC_PRODUCT_SOURCES})
lumavoc_layer(lumavoc_product product)
lumavoc_warnings(lumavoc_product)
target_link_libraries(lumavoc_product PUBLIC lumavoc_progress)

file(GLOB LUMAVOC_APP_SOURCES CONFIGURE_DEPENDS
  app/*.cpp)
list(FILTER LUMAVOC_APP_SOURCES EXCLUDE REGEX ".*/app/main\\.cpp$")
add_library(lumavoc_app STATIC ${LUMAVOC_APP_SOURCES})
lumavoc_layer(lumavoc_app app)
lumavoc_warnings(lumavoc_app)
target_link_libraries(lumavoc_app PUBLIC lumavoc_product)

# Given by file: the names start with '$', which no shell or build tool leaves alone.
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json
  [=[["$autoResumeAudioContext", "$dynCall", "$stringToNewUTF8"]]=])
# Linked by both programs. `$autoResumeAudioContext` and `$dynCall` are what a self-built SDL2
# expects emscripten's runtime to carry.
set(LUMAVOC_WEB_LINK_OPTIONS
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF8ToString,FS,addRunDependency,removeRunDependency"
  "SHELL:-s FORCE_FILESYSTEM=1" "SHELL:-s FETCH=1")

# The page's module: assets arrive as packs, the progress lives in IndexedDB.
add_executable(lumavoc app/main.cpp)
lumavoc_layer(lumavoc program)
lumavoc_warnings(lumavoc)
target_link_libraries(lumavoc PRIVATE lumavoc_app lumavoc_headless lumavoc_sdl)
target_compile_definitions(lumavoc PRIVATE LUMAVOC_DEFAULT_ASSETS="/assets"
  LUMAVOC_VERSION="${PROJECT_VERSION}" LUMAVOC_WITHOUT_SCRIPT_DRIVER)
set_target_properties(lumavoc PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/dist" SUFFIX ".js")
# SDL's renderer needs no WebGL extension; switching every one on costs the first frame a
# good while on some browsers.
target_link_options(lumavoc PRIVATE ${LUMAVOC_WEB_LINK_OPTIONS}
  "SHELL:-s ENVIRONMENT=web" "SHELL:-s GL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/sdl/browser/module.pre.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/sdl/browser/storage.pre.js")
set_property(TARGET lumavoc APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/platform/sdl/browser/module.pre.js"
  "${CMAKE_SOURCE_DIR}/platform/sdl/browser/storage.pre.js")

# The script driver under node: the same program reading and writing the real file system.
add_executable(lumavoc_node app/main.cpp)
lumavoc_layer(lumavoc_node program)
lumavoc_warnings(lumavoc_node)
target_link_libraries(lumavoc_node PRIVATE lumavoc_app lumavoc_headless lumavoc_sdl)
target_compile_definitions(lumavoc_node PRIVATE
  LUMAVOC_DEFAULT_ASSETS="${CMAKE_SOURCE_DIR}/assets" LUMAVOC_VERSION="${PROJECT_VERSION}"
  LUMAVOC_FONT_DIR="${CMAKE_BINARY_DIR}/dist/fonts")
set_target_properties(lumavoc_node PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/node" OUTPUT_NAME lumavoc SUFFIX ".js")
target_link_options(lumavoc_node PRIVATE ${LUMAVOC_WEB_LINK_OPTIONS}
  "SHELL:-s ENVIRONMENT=node" "SHELL:-s NODERAWFS=1" "SHELL:-s EXIT_RUNTIME=1"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/sdl/browser/node.pre.js")
set_property(TARGET lumavoc_node APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/platform/sdl/browser/node.pre.js")

# The asset packs, one per room (and the menu, the music, the sharing screens and the quiz)
# and pixel density, made from the shipped assets.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE LUMAVOC_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/dist/packs/list.json"
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/web/make-packs
          ${CMAKE_SOURCE_DIR}/assets "${CMAKE_BINARY_DIR}/dist/packs"
  DEPENDS ${LUMAVOC_ASSET_FILES} ${CMAKE_SOURCE_DIR}/tools/web/make-packs
  COMMENT "Packing the assets per room and density")
add_custom_target(lumavoc_packs ALL DEPENDS "${CMAKE_BINARY_DIR}/dist/packs/list.json")
