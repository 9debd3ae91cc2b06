cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and checks what a desktop expects there: exactly the
# listed files, icons of the named sizes, a desktop entry and AppStream metadata their
# validators accept, --version from both programs, no path into the build or source tree in the
# programs, and a run of the installed batch tool on the installed sample that matches its golden
# output.
# Variables: BUILD, SOURCE, WORK (a scratch folder), APP_ID, VERSION, GOLDEN, CHECK_TREE_PATHS.
set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")

function(run_checked label)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  message(STATUS "${label}: status ${status}\n${output}${errors}")
  if(NOT status EQUAL 0)
    set(failures "${failures}\n${label} failed with status ${status}" PARENT_SCOPE)
  endif()
  set(run_output "${output}" PARENT_SCOPE)
endfunction()

run_checked("cmake --install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

set(expected
  bin/orvenix
  bin/orvenix-batch
  share/applications/${APP_ID}.desktop
  share/doc/orvenix/copyright
  share/icons/hicolor/128x128/apps/${APP_ID}.png
  share/icons/hicolor/256x256/apps/${APP_ID}.png
  share/icons/hicolor/48x48/apps/${APP_ID}.png
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man1/orvenix-batch.1
  share/man/man1/orvenix.1
  share/metainfo/${APP_ID}.metainfo.xml
  share/orvenix/samples/README.md
  share/orvenix/samples/quotes.txt)
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " shown)
  set(failures "${failures}\nthe installed files differ from the expected ones:\n  ${shown}")
endif()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size IN ITEMS 48 128 256)
  set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(EXISTS ${png})
    file(READ ${png} header LIMIT 8 OFFSET 16 HEX)
    string(SUBSTRING "${header}" 8 8 height)
    string(SUBSTRING "${header}" 0 8 width)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      set(failures "${failures}\n${png} is ${width}x${height}")
    endif()
  endif()
endforeach()

run_checked("desktop-file-validate" desktop-file-validate ${prefix}/share/applications/${APP_ID}.desktop)
run_checked("appstreamcli validate" appstreamcli validate --no-net ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)

# The entry starts an installed program and names the installed icon.
file(STRINGS ${prefix}/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
file(STRINGS ${prefix}/share/applications/${APP_ID}.desktop icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
if(NOT EXISTS ${prefix}/bin/${program} OR NOT icon STREQUAL "Icon=${APP_ID}")
  set(failures "${failures}\nthe desktop entry's ${exec} or ${icon} names nothing installed")
endif()
file(READ ${prefix}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  set(failures "${failures}\nthe AppStream metadata has no release ${VERSION}")
endif()

string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" source_pattern "${SOURCE}")
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" build_pattern "${BUILD}")
set(tree_pattern "${source_pattern}|${build_pattern}")
foreach(program IN ITEMS orvenix orvenix-batch)
  run_checked("${program} --version" ${prefix}/bin/${program} --version)
  if(NOT run_output STREQUAL "${program} ${VERSION}\n")
    set(failures "${failures}\n${program} --version printed '${run_output}'")
  endif()
  # Debug information may name the sources; the program itself must not.
  if(CHECK_TREE_PATHS)
    set(stripped ${WORK}/${program}.stripped)
    run_checked("objcopy ${program}" objcopy --strip-debug ${prefix}/bin/${program} ${stripped})
    file(STRINGS ${stripped} tree_paths REGEX "${tree_pattern}")
    if(tree_paths)
      set(failures "${failures}\n${program} holds paths of the build: ${tree_paths}")
    endif()
  endif()
  run_checked("readelf ${program}" readelf --dynamic ${prefix}/bin/${program})
  if(run_output MATCHES "RPATH|RUNPATH")
    set(failures "${failures}\n${program} keeps a run path")
  endif()
endforeach()

run_checked("installed orvenix-batch" ${prefix}/bin/orvenix-batch --file ${prefix}/share/orvenix/samples/quotes.txt
  --ticker CSCO --schedule 20000:3,31768:2)
file(READ ${GOLDEN} golden)
if(NOT run_output STREQUAL golden)
  set(failures "${failures}\nthe installed orvenix-batch's run differs from ${GOLDEN}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
