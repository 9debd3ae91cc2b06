cmake_minimum_required(VERSION 3.25)
# The window draws the same pixels under a decimal-comma locale as under the C locale: the chart's
# scale, the price labels and the advice text are written with a point whatever LC_ALL says.
# Variables: SCREENSHOT (orvenix-screenshot), QUOTES (a quote file), TICKER, WORK (a scratch folder).
file(REMOVE_RECURSE ${WORK})
foreach(locale IN ITEMS C de_DE.UTF-8)
  # A home of its own keeps the run out of the user's.
  file(MAKE_DIRECTORY ${WORK}/${locale}/home ${WORK}/${locale}/shots)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} HOME=${WORK}/${locale}/home
      XDG_DATA_HOME=${WORK}/${locale}/home/data XDG_CONFIG_HOME=${WORK}/${locale}/home/config
      QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu
      ${SCREENSHOT} ${WORK}/${locale}/shots --load ${QUOTES} --ticker ${TICKER} --passes 2
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "orvenix-screenshot under ${locale} failed with status ${status}:\n${errors}")
  endif()
endforeach()
foreach(picture IN ITEMS mainwindow.png magnifier.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/C/shots/${picture}
    ${WORK}/de_DE.UTF-8/shots/${picture} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${picture} differs under de_DE.UTF-8 from the C locale's (see ${WORK})")
  endif()
endforeach()
