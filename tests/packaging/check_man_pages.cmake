cmake_minimum_required(VERSION 3.25)
# Every flag a program's --help lists appears in its manual page, and man formats the page
# without a warning.
# Variables: PROGRAM (the built program), PAGE (its manual page source).
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE status OUTPUT_VARIABLE help)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed with status ${status}")
endif()

# In the page's source a hyphen is written \-.
file(READ ${PAGE} page)
string(REPLACE "\\-" "-" page "${page}")

# An option line starts with blanks and a dash; its flags come before the gap to the description.
string(REPLACE "\n" ";" lines "${help}")
set(flags "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  +(-.*)")
    string(REGEX REPLACE "  .*" "" head "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "--?[A-Za-z?][-A-Za-z]*" found "${head}")
    list(APPEND flags ${found})
  endif()
endforeach()
if(NOT "--help" IN_LIST flags)
  message(FATAL_ERROR "no flags were read from the help of ${PROGRAM}:\n${help}")
endif()

set(missing "")
foreach(flag IN LISTS flags)
  string(REPLACE "?" "\\?" pattern "${flag}")
  if(NOT page MATCHES "(^|[^-A-Za-z])${pattern}([^-A-Za-z]|$)")
    list(APPEND missing ${flag})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${PAGE} does not describe ${missing}")
endif()

execute_process(COMMAND man --warnings -E UTF-8 -l -Tutf8 ${PAGE}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR warnings)
  message(FATAL_ERROR "man reports on ${PAGE} (status ${status}):\n${warnings}")
endif()
message(STATUS "${PAGE} describes ${flags}")
