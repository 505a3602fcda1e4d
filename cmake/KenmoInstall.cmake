# What `cmake --install` (and so `make install` and the Debian package) puts where. Paths follow
# GNUInstallDirs, so a distribution's prefix and library layout apply unchanged.
include(GNUInstallDirs)

install(TARGETS kenmo kenmo-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A bare "setup" on PATH would clash with other packages' commands.
install(PROGRAMS $<TARGET_FILE:setup> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME kenmo-setup)

# The demo dataset with its background files; the scripts that made it stay in the source tree.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/demo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kenmo/samples
  PATTERN "make_*" EXCLUDE PATTERN "*.bak" EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${PROJECT_SOURCE_DIR}/man/kenmo.1 ${PROJECT_SOURCE_DIR}/man/kenmo-tool.1
              ${PROJECT_SOURCE_DIR}/man/kenmo-setup.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/completion/kenmo-tool.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME kenmo-tool)

# The Debian package: `make package` (cpack -G DEB in the optimised build) gives
# kenmo_<version>_<arch>.deb; dpkg-shlibdeps finds the library packages the programs need.
set(CPACK_PACKAGE_NAME kenmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KENMO")
set(CPACK_PACKAGE_CONTACT "KENMO maintainers <kenmo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browser and editor for visual datasets")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "KENMO keeps a collection of objects in one dataset file (.duv). Each object has a description, "
  "a background file (plot, document, raster image or drawing), an optional overlay of hot spots "
  "and text, and name = value pairs. kenmo-tool inspects, converts, queries and draws datasets "
  "from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
# The install rules cover the programs and their data only, never the tests or benchmarks.
set(CPACK_STRIP_FILES ON)
include(CPack)
