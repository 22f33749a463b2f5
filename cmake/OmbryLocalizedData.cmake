# Script mode (cmake -P): writes the desktop entry or the AppStream metainfo
# from its template, with the product name and tagline translated as the
# interface's own catalogues translate them, so the menu entry and the
# application never disagree.
#
#   -DTEMPLATE=… -DOUTPUT=… -DTS_DIR=<translations> -DKIND=desktop|metainfo
#   plus every @VARIABLE@ the template uses (OMBRY_VERSION, …).

set(name_key "ULVENOR OMBRY")
set(tagline_key "Keep the active window clear and soften the rest.")

# Catalogue file names carry the interface's language codes; the desktop
# entry and AppStream want POSIX locale names.
function(locale_of ts_file out)
  get_filename_component(stem "${ts_file}" NAME_WE)
  string(REGEX REPLACE "^ombry_" "" code "${stem}")
  if(code STREQUAL "zh-Hans")
    set(code "zh_CN")
  endif()
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# The translation of key in the catalogue text, XML entities resolved;
# empty when missing or unfinished.
function(translation_of text key out)
  string(REPLACE "." "\\." pattern "${key}")
  string(REGEX MATCH "<source>${pattern}</source>[ \t\r\n]*<translation>([^<]*)</translation>"
         found "${text}")
  set(value "${CMAKE_MATCH_1}")
  if(NOT found)
    set(value "")
  endif()
  string(REPLACE "&lt;" "<" value "${value}")
  string(REPLACE "&gt;" ">" value "${value}")
  string(REPLACE "&quot;" "\"" value "${value}")
  string(REPLACE "&apos;" "'" value "${value}")
  string(REPLACE "&amp;" "&" value "${value}")
  string(STRIP "${value}" value)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(xml_escape value out)
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(NAME_TRANSLATIONS "")
set(COMMENT_TRANSLATIONS "")
set(SUMMARY_TRANSLATIONS "")
file(GLOB TS_FILES "${TS_DIR}/ombry_*.ts")
list(SORT TS_FILES)
foreach(ts ${TS_FILES})
  locale_of("${ts}" locale)
  if(locale STREQUAL "en")
    continue()
  endif()
  file(READ "${ts}" text)
  translation_of("${text}" "${name_key}" name)
  translation_of("${text}" "${tagline_key}" tagline)
  if(name)
    string(APPEND NAME_TRANSLATIONS "Name[${locale}]=${name}\n")
  endif()
  if(tagline)
    string(REPLACE "\n" " " tagline "${tagline}")
    string(APPEND COMMENT_TRANSLATIONS "Comment[${locale}]=${tagline}\n")
    # An AppStream summary is a phrase without a closing full stop.
    string(REGEX REPLACE "(\\.|。|।|۔)$" "" summary "${tagline}")
    xml_escape("${summary}" summary)
    string(APPEND SUMMARY_TRANSLATIONS "  <summary xml:lang=\"${locale}\">${summary}</summary>\n")
  endif()
endforeach()
foreach(var NAME_TRANSLATIONS COMMENT_TRANSLATIONS SUMMARY_TRANSLATIONS)
  string(REGEX REPLACE "\n$" "" ${var} "${${var}}")
endforeach()

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
# An empty placeholder would leave a blank line inside the group.
file(READ "${OUTPUT}" result)
string(REGEX REPLACE "\n\n+" "\n" squeezed "${result}")
if(KIND STREQUAL "desktop")
  file(WRITE "${OUTPUT}" "${squeezed}")
endif()
