# The Debian package: what `cmake --install` puts in place, under /usr. Depends lists the
# shared libraries the programs need (dpkg-shlibdeps, Debian dpkg-dev) and what Qt loads
# or the windows ask for at run time, which no library dependency names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavo)
set(CPACK_PACKAGE_VENDOR "TAVO")
set(TAVO_PACKAGE_MAINTAINER "TAVO developers <tavo@example.org>"
  CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${TAVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "system-dynamics modelling with text models and diagrams")
set(CPACK_PACKAGE_DESCRIPTION
  "TAVO builds and runs system-dynamics models, written as text models or drawn as\n\
simulation diagrams, over a time frame with forward Euler, and shows the results in\n\
tables and time or phase graphs. Every text of the program exists in Vietnamese and\n\
English. tavo-run runs models without a window and writes tables, CSV, spreadsheets\n\
and graphs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The windows draw in Times New Roman, which fontconfig finds in Liberation Serif; the
# platform plugins let Qt open a window at all.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)
