# Writes OUTPUT: one add_test per line that PROGRAM --list prints.
execute_process(COMMAND ${PROGRAM} --list OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --list failed: ${status}")
endif()
string(REPLACE "\n" ";" lines "${listed}")
set(content "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_0-9]+) ([A-Za-z_0-9]+)$")
    set(name "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
    string(APPEND content
      "add_test([=[${name}]=] [=[${PROGRAM}]=] --suite ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})\n"
      "set_tests_properties([=[${name}]=] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${content}")
