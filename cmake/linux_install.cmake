# SPDX-License-Identifier: MIT
# Installing the Linux program (GNUInstallDirs) and its Debian package (CPack, `make package`):
# the program, its desktop entry, the icon in the hicolor theme, AppStream metainfo, a man page,
# and the licence and changelog where Debian keeps them.
include(GNUInstallDirs)

set(QUORVEL_DATA ${PROJECT_SOURCE_DIR}/data)
set(QUORVEL_PACKAGE_FILES ${CMAKE_CURRENT_BINARY_DIR}/package)
set(QUORVEL_MAINTAINER "${QUORVEL_DEFAULT_MAINTAINER}" CACHE STRING
    "The Debian package's maintainer, as \"Name <address>\"")

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Debian strips the compiler's notes (.comment) with the symbols; CMake's strip leaves them.
install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorvel\"
                COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${QUORVEL_DATA}/linux/${QUORVEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${QUORVEL_DATA}/icons/hicolor/${size}x${size}/apps/quorvel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QUORVEL_DATA}/icons/hicolor/scalable/apps/quorvel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${QUORVEL_DATA}/linux/${QUORVEL_APP_ID}.metainfo.xml.in
               ${QUORVEL_PACKAGE_FILES}/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${QUORVEL_PACKAGE_FILES}/${QUORVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence in Debian's machine-readable form, its text taken from LICENSE (Debian calls the MIT
# licence "Expat").
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$" found "${license}")
if(NOT found)
  message(FATAL_ERROR "LICENSE has no copyright line followed by the licence's text")
endif()
set(QUORVEL_COPYRIGHT "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" QUORVEL_LICENSE_TEXT " ${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " QUORVEL_LICENSE_TEXT "${QUORVEL_LICENSE_TEXT}")
configure_file(${QUORVEL_DATA}/linux/copyright.in ${QUORVEL_PACKAGE_FILES}/copyright @ONLY)

# The man page, and CHANGELOG.md as a Debian changelog, gzipped as Debian keeps them: with no
# name or time in the header.
configure_file(${QUORVEL_DATA}/linux/quorvel.1.in ${QUORVEL_PACKAGE_FILES}/quorvel.1 @ONLY)
add_custom_command(OUTPUT ${QUORVEL_PACKAGE_FILES}/changelog
                   COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/CHANGELOG.md
                           -DOUTPUT=${QUORVEL_PACKAGE_FILES}/changelog -DPACKAGE=quorvel
                           "-DMAINTAINER=${QUORVEL_MAINTAINER}"
                           -P ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake
                   DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md
                           ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake VERBATIM)
set(gzipped)
foreach(name quorvel.1 changelog)
  add_custom_command(OUTPUT ${QUORVEL_PACKAGE_FILES}/${name}.gz
                     COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${QUORVEL_PACKAGE_FILES}/${name}
                             ${QUORVEL_PACKAGE_FILES}/${name}.gz
                     DEPENDS ${QUORVEL_PACKAGE_FILES}/${name} VERBATIM)
  list(APPEND gzipped ${QUORVEL_PACKAGE_FILES}/${name}.gz)
endforeach()
add_custom_target(quorvel_gzipped_docs ALL DEPENDS ${gzipped})
install(FILES ${QUORVEL_PACKAGE_FILES}/quorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUORVEL_PACKAGE_FILES}/copyright ${QUORVEL_PACKAGE_FILES}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "Quorvel developers")
set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop clock of eight shaped characters")
# Within policy: lines of at most 80 characters, paragraphs parted by an empty line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quorvel shows the local time, hours, minutes and seconds, as eight\n"
       "borderless, always-on-top windows, one per character, each cut exactly to the\n"
       "shape of its glyph and filled with the character's own colour, over an\n"
       "optional small square.\n"
       "\n"
       "Drag a character to move the whole clock, double-click it to choose its font\n"
       "and colour, and right-click the clock for its menu. The layout is kept from\n"
       "one session to the next in the user's own settings folder.\n"
       "\n"
       "The clock runs under X11; in a Wayland session it runs through Xwayland.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menus are Japanese, and Qt's own dialogs speak the user's language with its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# The package's folders as Debian has them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# cpack reads SOURCE_DATE_EPOCH for the package's time stamps: the commit's, set where it runs.
if(DEFINED QUORVEL_SOURCE_DATE_EPOCH)
  file(WRITE ${QUORVEL_PACKAGE_FILES}/cpack_time.cmake
       "set(ENV{SOURCE_DATE_EPOCH} ${QUORVEL_SOURCE_DATE_EPOCH})\n")
  set(CPACK_PROJECT_CONFIG_FILE ${QUORVEL_PACKAGE_FILES}/cpack_time.cmake)
endif()
include(CPack)
