# Fails when a design name (a form designer's control, window or handler name, the patterns
# below) is used in code or comments instead of the purpose name. Design names live on only as
# Qt object names, which are string literals, and in docs/design-names.md.
file(GLOB_RECURSE files ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp
     ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.cpp)
set(word "[A-Za-z0-9_]")
set(design "(x?(Text|Command|Label)[0-9]+|label[0-9]+|Combo2|VScroll1|Picture[0-9]|Shape[0-9]|Timer[0-9]|Image[0-9]|Frame[12]|Line[12]|[xX]?Form[0-9][A-Za-z]*|ddd|insertt|displaynext|displayprevious|powerup|Slider1|[A-Za-z0-9]+_(Click|Change|KeyUp|KeyPress|MouseDown|MouseUp|MouseMove|Timer|GotFocus|LostFocus|Scroll|Load|Unload|Resize))")
set(offenders "")
foreach(file IN LISTS files)
  # One list element per line: semicolons and brackets would split or join elements.
  file(READ ${file} content)
  string(REGEX REPLACE "[];[]" "," content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" code "${line}")
    if(" ${code} " MATCHES "[^A-Za-z0-9_]${design}[^A-Za-z0-9_]")
      list(APPEND offenders "${file}:${number}: ${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " offenders)
  message(FATAL_ERROR "Design names used in code (see docs/design-names.md for the purpose name):\n  ${offenders}")
endif()
