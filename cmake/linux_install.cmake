# Installing the Linux program (GNUInstallDirs) and its Debian package (CPack, `make package`):
# the program, its desktop entry, the icon in the hicolor theme, AppStream metainfo and a man
# page.
include(GNUInstallDirs)

set(QUORVEL_DATA ${PROJECT_SOURCE_DIR}/data)

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUORVEL_DATA}/linux/${QUORVEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${QUORVEL_DATA}/icons/hicolor/${size}x${size}/apps/quorvel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
configure_file(${QUORVEL_DATA}/linux/${QUORVEL_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUORVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${QUORVEL_DATA}/linux/quorvel.1.in ${CMAKE_CURRENT_BINARY_DIR}/quorvel.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "Quorvel developers")
set(CPACK_PACKAGE_CONTACT "Quorvel developers <quorvel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop clock of eight shaped characters")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel shows the local time as eight borderless, always-on-top windows, one per character, each cut exactly to the shape of its glyph.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
