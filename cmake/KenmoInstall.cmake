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
