# The installed layout: the programs in bin/, their data in share/tavo/ (the translation
# of Qt's dialogs, translations/; the examples, examples/), where the program looks for it
# beside its bin folder (ui/program_data.h); the menu entry, the document types and the
# icons where desktops look for them (desktop/); the manual page of tavo-run. The help
# pages are compiled into the program (helpwindow/).
# Debian keeps manual pages compressed; gzip -n leaves no time stamp, so the package is
# the same from one build to the next.
set(manual ${PROJECT_SOURCE_DIR}/man/tavo-run.1)
if(EXISTS ${manual})
  find_program(TAVO_GZIP gzip REQUIRED)
  set(compressed ${PROJECT_BINARY_DIR}/share/man/man1/tavo-run.1.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/man/man1
    COMMAND ${TAVO_GZIP} -9 -n -c ${manual} > ${compressed}
    DEPENDS ${manual}
    VERBATIM)
  add_custom_target(tavo_manual ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
