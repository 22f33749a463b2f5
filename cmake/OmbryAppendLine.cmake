# cmake -DIN=<file> -DOUT=<file> [-DAPPEND=<line>] -P OmbryAppendLine.cmake
# Copies IN to OUT and, when APPEND is not empty, adds it as a last line.
file(READ ${IN} content)
if(NOT "${APPEND}" STREQUAL "")
  string(APPEND content "${APPEND}\n")
endif()
file(WRITE ${OUT} "${content}")
