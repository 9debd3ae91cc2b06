# Run by CPack on its staged tree before packing: gzip -9n the manual pages, as Debian expects.
file(GLOB_RECURSE pages ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/*.[0-9])
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9n ${page} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${page}")
  endif()
endforeach()
