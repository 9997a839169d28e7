# The layers of the program, each one target, from the bottom up: the engine, the service
# interfaces, the headless backend, the network client, the window backend, the product and the
# app that puts them together. The desktop build and the browser build make the targets from
# their own sources; what each layer is and what it may use is written once, here.

# The repository, also when a folder of it is configured as a project of its own (fuzz/).
get_filename_component(LUMAVOC_REPOSITORY "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
include("${CMAKE_CURRENT_LIST_DIR}/outside_libraries.cmake")

option(LUMAVOC_WERROR "Treat compiler warnings as errors (on in scripts/test)" OFF)

# Every file is included by its path from the repository root ("platform/engine/engine.h"), but
# the root itself is no target's include directory: each target reaches the root's folders
# through a folder of the build tree holding links to its own folders only. A target sees its
# own headers and those of the targets it links to; including anything else fails to compile.
function(lumavoc_layer_folders target)
  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${LUMAVOC_REPOSITORY}/${folder}" "${root}/${folder}" SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
    target_include_directories(${target} PRIVATE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# The warnings every target of ours is built with; -Werror when LUMAVOC_WERROR is on.
# Designated initializers leave fields to their defaults on purpose. A build adds its own
# exceptions in LUMAVOC_WARNING_EXCEPTIONS.
function(lumavoc_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wno-missing-field-initializers ${LUMAVOC_WARNING_EXCEPTIONS}
    $<$<BOOL:${LUMAVOC_WERROR}>:-Werror>)
endfunction()

# lumavoc_define_layer(NAME OWNS folder... [USES layer...] [LIBRARIES library...]): a layer owns
# its folders; it may include its own headers, those of the layers it uses (and of the layers
# those use, down to the engine) and those of the outside libraries it names, nothing else.
# The libraries are those of outside_libraries.cmake.
function(lumavoc_define_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OWNS;USES;LIBRARIES")
  foreach(library IN LISTS arg_LIBRARIES)
    if(NOT DEFINED LUMAVOC_LIBRARY_${library}_PATH)
      message(FATAL_ERROR "layer ${name}: no outside library is called ${library}")
    endif()
  endforeach()
  set(LUMAVOC_LAYER_${name}_OWNS "${arg_OWNS}" PARENT_SCOPE)
  set(LUMAVOC_LAYER_${name}_USES "${arg_USES}" PARENT_SCOPE)
  set(LUMAVOC_LAYER_${name}_LIBRARIES "${arg_LIBRARIES}" PARENT_SCOPE)
endfunction()

# The one list of layers, for the desktop and the browser build alike.
lumavoc_define_layer(engine   OWNS platform/engine)
lumavoc_define_layer(services OWNS platform/services USES engine LIBRARIES pugixml json)
lumavoc_define_layer(headless OWNS platform/headless USES services LIBRARIES json)
lumavoc_define_layer(net      OWNS platform/net      USES services
  LIBRARIES json curl openssl httplib zlib brotli emscripten)
# What the window backends share that needs no SDL (the alert panel's layout, the canvas's fit,
# the fades, the frame pacing, the font's lookup, asset packs, ...), and what only the desktop
# has (its console, the font lookup through fontconfig, the network module loaded on first use).
lumavoc_define_layer(common   OWNS platform/common   USES services LIBRARIES json)
lumavoc_define_layer(desktop  OWNS platform/desktop  USES common LIBRARIES fontconfig)
# In the browser, the window backend runs the headless driver and the browser's network client,
# and its storage merges the progress that another tab stored (progress/stored_merge.h).
lumavoc_define_layer(window   OWNS platform/sdl      USES common desktop headless net progress
  LIBRARIES json sdl emscripten)
lumavoc_define_layer(progress OWNS progress          USES services LIBRARIES sqlite)
lumavoc_define_layer(product  OWNS scenes            USES progress LIBRARIES json)
lumavoc_define_layer(app      OWNS app               USES product)
# The program: main, which picks the backend and hands it the app.
lumavoc_define_layer(program  OWNS app               USES app headless window)
set(LUMAVOC_LAYERS engine services headless net common desktop window progress product app
  program)

# The folders a layer may include from: its own and those of every layer below it that it uses.
function(lumavoc_layer_reach layer out)
  set(reach ${LUMAVOC_LAYER_${layer}_OWNS})
  foreach(used IN LISTS LUMAVOC_LAYER_${layer}_USES)
    lumavoc_layer_reach(${used} below)
    list(APPEND reach ${below})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set(${out} "${reach}" PARENT_SCOPE)
endfunction()

# lumavoc_layer(target layer): `target` is built as `layer`. It sees the headers of the folders
# the layer owns (the targets it links add theirs). Before it links, every header its objects
# really included, as the compiler's dependency output lists them, is held against what the
# layer may use (cmake/check_layer_includes.cmake): one that it may not fails the build with a
# line naming the source file, the header and the layer it belongs to.
function(lumavoc_layer target layer)
  if(NOT DEFINED LUMAVOC_LAYER_${layer}_OWNS)
    message(FATAL_ERROR "${target}: no layer is called ${layer}")
  endif()
  lumavoc_layer_folders(${target} ${LUMAVOC_LAYER_${layer}_OWNS})
  lumavoc_layer_reach(${layer} reach)

  # What the check needs, written at configure time, rewritten only when it changes.
  set(rules "set(LAYER ${layer})\nset(REPOSITORY \"${LUMAVOC_REPOSITORY}\")\n")
  string(APPEND rules "set(BINARY_DIR \"${CMAKE_BINARY_DIR}\")\nset(REACH ${reach})\n")
  string(APPEND rules "set(LIBRARIES ${LUMAVOC_LAYER_${layer}_LIBRARIES})\n")
  string(APPEND rules "set(LAYERS ${LUMAVOC_LAYERS})\n")
  foreach(other IN LISTS LUMAVOC_LAYERS)
    string(APPEND rules "set(OWNS_${other} ${LUMAVOC_LAYER_${other}_OWNS})\n")
    string(APPEND rules "set(LIBRARIES_${other} ${LUMAVOC_LAYER_${other}_LIBRARIES})\n")
  endforeach()
  set(dir "${CMAKE_BINARY_DIR}/layers")
  file(CONFIGURE OUTPUT "${dir}/${target}.rules.cmake" CONTENT "${rules}" @ONLY)
  file(GENERATE OUTPUT "${dir}/${target}.objects"
    CONTENT "$<JOIN:$<TARGET_OBJECTS:${target}>,\n>\n")

  if(CMAKE_GENERATOR MATCHES "Ninja")
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
      sh "${LUMAVOC_REPOSITORY}/cmake/keep_dependencies.sh")
  endif()
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND "${CMAKE_COMMAND}" "-DRULES=${dir}/${target}.rules.cmake"
            "-DOBJECTS=${dir}/${target}.objects"
            -P "${LUMAVOC_REPOSITORY}/cmake/check_layer_includes.cmake"
    VERBATIM)
endfunction()
