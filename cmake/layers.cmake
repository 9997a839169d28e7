# The layers of the program, each one target, from the bottom up: the engine, the service
# interfaces, the headless backend, the network client, the window backend, the product and the
# app that puts them together. The desktop build and the browser build share these helpers.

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
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
    target_include_directories(${target} PRIVATE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# The warnings every target of ours is built with; -Werror when LUMAVOC_WERROR is on.
# Designated initializers leave fields to their defaults on purpose.
function(lumavoc_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wno-missing-field-initializers $<$<BOOL:${LUMAVOC_WERROR}>:-Werror>)
endfunction()
