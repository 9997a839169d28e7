# The layers of the program, each one target, from the bottom up: the engine, the service
# interfaces, the headless backend, the network client, the window backend, the product and the
# app that puts them together. The desktop build and the browser build share these helpers.

# The repository, also when a folder of it is configured as a project of its own (fuzz/).
get_filename_component(LUMAVOC_REPOSITORY "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)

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

# The outside libraries' headers lie in the system's include path, where any file reaches them
# whatever its target links. A target that must not use a library gets, ahead of that path, a
# folder of stand-ins under the same names that stop the compile and say whose library it is.
set(LUMAVOC_WALL_network_OWNER "the network client (platform/net)")
set(LUMAVOC_WALL_network curl/curl.h curl/easy.h curl/multi.h httplib.h openssl/crypto.h
  openssl/evp.h openssl/rand.h openssl/sha.h openssl/ssl.h openssl/x509.h openssl/x509v3.h)
set(LUMAVOC_WALL_window_OWNER "the window backend (platform/sdl)")
set(LUMAVOC_WALL_window fontconfig/fontconfig.h)
foreach(header SDL.h SDL_image.h SDL_mixer.h SDL_ttf.h)
  list(APPEND LUMAVOC_WALL_window ${header} SDL2/${header})
endforeach()
set(LUMAVOC_WALL_libraries_OWNER
  "the layers above the engine, which uses the standard library only")
set(LUMAVOC_WALL_libraries pugixml.hpp nlohmann/json.hpp sqlite3.h)

# lumavoc_wall(target network window ...): the groups of libraries `target` must not include.
function(lumavoc_wall target)
  foreach(group IN LISTS ARGN)
    set(dir "${CMAKE_BINARY_DIR}/walls/${group}")
    foreach(header IN LISTS LUMAVOC_WALL_${group})
      set(text "#error \"<${header}> belongs to ${LUMAVOC_WALL_${group}_OWNER}\"\n")
      if(EXISTS "${dir}/${header}")
        file(READ "${dir}/${header}" old)
      endif()
      if(NOT old STREQUAL text)
        file(WRITE "${dir}/${header}" "${text}")
      endif()
      unset(old)
    endforeach()
    target_include_directories(${target} BEFORE PRIVATE "${dir}")
  endforeach()
endfunction()
