# The include check of one target, run before it links (see lumavoc_layer in layers.cmake):
# every header its objects included, as the compiler's dependency output (OBJECT.d) lists it,
# must lie in a folder its layer reaches, belong to an outside library its layer names, or be
# the compiler's, the C++ library's or the C library's own. Each file that breaks this gives
# one line on the standard error for each layer or library it may not use, and the check fails.
#   cmake -DRULES=layers/TARGET.rules.cmake -DOBJECTS=layers/TARGET.objects -P this file
cmake_minimum_required(VERSION 3.25)
include("${RULES}")
include("${CMAKE_CURRENT_LIST_DIR}/outside_libraries.cmake")

# The layers that name an outside library, for the message.
function(layers_using library out)
  set(found "")
  foreach(layer IN LISTS LAYERS)
    if(library IN_LIST LIBRARIES_${layer})
      list(APPEND found ${layer})
    endif()
  endforeach()
  if(found STREQUAL "")
    set(found "no layer")
  endif()
  list(JOIN found ", " text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The layer that owns a file of the repository, or "no layer".
function(owner_of relative out)
  set(owner "no layer")
  foreach(layer IN LISTS LAYERS)
    foreach(owned IN LISTS OWNS_${layer})
      if(relative MATCHES "^${owned}/")
        set(owner "${layer}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

# The source and the headers of one dependency file, in the order the compiler met them.
function(read_dependencies depfile source_out headers_out)
  file(READ "${depfile}" text)
  string(REPLACE "\\\n" " " text "${text}")
  string(REPLACE "\\ " "<space>" text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" ";" text "${text}")
  list(FILTER text EXCLUDE REGEX ":$|^$")
  # The compiler's and the C++ library's own headers make most of every list.
  list(FILTER text EXCLUDE REGEX
    "/include/c\\+\\+/|/lib/gcc/|/x86_64-linux-gnu/(bits|sys|gnu|asm|c\\+\\+)/")
  list(TRANSFORM text REPLACE "<space>" " ")
  list(POP_FRONT text source)
  string(REPLACE "${REPOSITORY}/" "" source "${source}")
  set(${source_out} "${source}" PARENT_SCOPE)
  set(${headers_out} "${text}" PARENT_SCOPE)
endfunction()

set(failures 0)
file(STRINGS "${OBJECTS}" objects)
foreach(object IN LISTS objects)
  # Make keeps the compiler's file; under Ninja the compiler launcher kept a copy.
  set(depfile "${object}.d")
  if(NOT EXISTS "${depfile}")
    set(depfile "${object}.d.kept")
  endif()
  if(NOT EXISTS "${depfile}")
    message(NOTICE "${object}: the compiler wrote no dependency output to check")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  read_dependencies("${depfile}" source headers)
  # One line for each layer or library a file may not use, at the first of its headers: the
  # one that the file, or a header of ours, named.
  set(reported "")
  foreach(header IN LISTS headers)
    set(relative "")
    if(header MATCHES "^${BINARY_DIR}/layers/[^/]+/(.*)$")
      set(relative "${CMAKE_MATCH_1}")
    elseif(header MATCHES "^${BINARY_DIR}/")
      continue() # made by the build for this target
    elseif(header MATCHES "^${REPOSITORY}/(.*)$")
      set(relative "${CMAKE_MATCH_1}")
    endif()

    if(NOT relative STREQUAL "")
      cmake_path(NORMAL_PATH relative)
      set(allowed FALSE)
      foreach(folder IN LISTS REACH)
        if(relative MATCHES "^${folder}/")
          set(allowed TRUE)
          break()
        endif()
      endforeach()
      owner_of("${relative}" owner)
      if(NOT allowed AND NOT "layer:${owner}" IN_LIST reported)
        list(APPEND reported "layer:${owner}")
        message(NOTICE "${source}: includes ${relative}, which belongs to ${owner}; "
          "the ${LAYER} layer may not use it")
        math(EXPR failures "${failures} + 1")
      endif()
      continue()
    endif()

    # Debian keeps a library's architecture-dependent headers in a folder of their own.
    string(REGEX REPLACE "/include/[a-z0-9_]+-linux-[a-z0-9]+/" "/include/" header "${header}")
    foreach(library IN LISTS LUMAVOC_LIBRARIES)
      if(header MATCHES "${LUMAVOC_LIBRARY_${library}_PATH}")
        if(NOT library IN_LIST LIBRARIES AND NOT library IN_LIST reported)
          list(APPEND reported ${library})
          layers_using(${library} users)
          string(REGEX REPLACE ".*/include/" "" name "${header}")
          message(NOTICE "${source}: includes <${name}> (${LUMAVOC_LIBRARY_${library}_NAME}), "
            "which only ${users} may use; the ${LAYER} layer may not")
          math(EXPR failures "${failures} + 1")
        endif()
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "the ${LAYER} layer includes what it may not use (${failures})")
endif()
