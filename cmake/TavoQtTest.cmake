# One CTest entry per Qt Test function, so that `ctest -R tableWindow` finds one behaviour.
# After every build the program lists its test functions ("Suite function" per line, see
# tests/support/qt_suites.h); the list becomes an include file of CTest entries
# "Suite.function" that run the program with "--suite Suite function", offscreen.
function(tavo_add_qt_tests target)
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D OUTPUT=${listing}
            -P ${PROJECT_SOURCE_DIR}/cmake/TavoQtTestList.cmake
    BYPRODUCTS ${listing}
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${listing})
endfunction()
