# Fails when a file of src/core, src/net or src/display includes a Qt header or a ui/download header.
file(GLOB_RECURSE engine_files ${ROOT}/src/core/*.h ${ROOT}/src/core/*.cpp ${ROOT}/src/net/*.h ${ROOT}/src/net/*.cpp
     ${ROOT}/src/display/*.h ${ROOT}/src/display/*.cpp)
set(offenders "")
foreach(file IN LISTS engine_files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|ui/|download/|Qt)")
  if(includes)
    list(APPEND offenders "${file}: ${includes}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "Engine files include Qt or outer modules:\n${offenders}")
endif()
