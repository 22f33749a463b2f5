# Fails when a source file includes a folder its layer may not see.
#
#   cmake -DSOURCE_DIR=<tree with src/> [-DSTAMP=<file>] -P OmbryCheckIncludes.cmake
#
# Layers, bottom to top (docs/architecture.md, "Layout"): a folder may include itself
# and the folders listed for it, nothing else of ours. "platform" means the
# port headers directly under src/platform/, never a backend folder. An
# include without a folder (a generated header) is always allowed, and
# window-system headers (xcb, Xlib, wayland) only under the backends.

cmake_minimum_required(VERSION 3.25)

set(allowed_values "values")
set(allowed_platform "values;platform")
set(allowed_platform/desktop "values;platform;platform/desktop")
set(allowed_platform/sim "values;platform;platform/sim")
set(allowed_platform/x11 "values;platform;platform/desktop;platform/x11")
set(allowed_platform/wayland "values;platform;platform/desktop;platform/wayland")
set(allowed_preferences "values;platform;preferences")
set(allowed_tracking "values;platform;tracking")
set(allowed_overlay "values;platform;preferences;tracking;overlay")
set(allowed_engine "values;platform;preferences;tracking;overlay;engine")
set(allowed_app/core "values;platform;preferences;tracking;overlay;engine;app/core")
set(allowed_app/updates "values;platform;app/updates")
set(allowed_ui "values;platform;preferences;engine;ui")
set(allowed_app "*")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# The folder a path belongs to for these rules: "platform/x11", "app/core",
# "ui" (every ui subfolder is one layer), "engine", …
function(ombry_layer_of path out)
  if(path MATCHES "^(platform|app)/([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h"
     "${SOURCE_DIR}/src/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "No sources under ${SOURCE_DIR}/src")
endif()
set(faults "")
foreach(source IN LISTS sources)
  ombry_layer_of("${source}" layer)
  if(layer STREQUAL "")
    continue()
  endif()
  if(NOT DEFINED allowed_${layer})
    list(APPEND faults "src/${source}: folder '${layer}' has no place in the layer table")
    continue()
  endif()
  set(allowed "${allowed_${layer}}")
  file(STRINGS "${SOURCE_DIR}/src/${source}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*<(xcb/|X11/|wayland-)")
      if(NOT layer MATCHES "^platform/(x11|wayland)$")
        list(APPEND faults "src/${source}: window-system header outside src/platform/x11 or wayland: ${line}")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")
    if(NOT included MATCHES "/" OR allowed STREQUAL "*")
      continue()
    endif()
    if(included MATCHES "^platform/[^/]+$")
      set(target_layer "platform")
    else()
      ombry_layer_of("${included}" target_layer)
    endif()
    if(NOT target_layer IN_LIST allowed)
      list(APPEND faults "src/${source}: '${layer}' may not include ${included}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Forbidden includes (see docs/architecture.md, Layout):\n  ${report}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
