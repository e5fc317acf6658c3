# SPDX-License-Identifier: MIT
# Makes the Windows release in OUTPUT_DIR: Quorvel-VERSION-win64.zip (the program and its three
# texts) and the installer Quorvel-VERSION-win64-setup.exe, both the same bytes from every build
# of one commit: fixed permissions, the commit's time, members in a fixed order.
#   cmake -DEXE=Quorvel.exe -DSOURCE_DIR=... -DOUTPUT_DIR=... -DVERSION=1.0.0 -DEPOCH=seconds
#         -DMAKENSIS=makensis -P windows_release.cmake
# Without EPOCH the members keep the times they were made at.
set(stage ${OUTPUT_DIR}/files)
file(REMOVE_RECURSE ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${stage})

# Windows texts: UTF-8 with a byte order mark, so that every Notepad reads the Japanese right, and
# CRLF line ends.
string(ASCII 239 187 191 bom)
function(write_windows_text name text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${stage}/${name} "${bom}${text}")
endfunction()

file(READ ${SOURCE_DIR}/LICENSE license)
write_windows_text(LICENSE.txt "${license}")
set(PROJECT_VERSION ${VERSION})
file(READ ${SOURCE_DIR}/data/windows/README.txt readme)
string(CONFIGURE "${readme}" readme @ONLY)
write_windows_text(README.txt "${readme}")
file(READ ${SOURCE_DIR}/data/windows/THIRD-PARTY.txt.in notices)
foreach(package mingw-w64-x86-64-dev gcc-mingw-w64-base)
  set(copyright /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${copyright})
    message(FATAL_ERROR "${copyright} is missing: its notices go into THIRD-PARTY.txt")
  endif()
  file(READ ${copyright} text)
  string(APPEND notices "\n\n==== ${package} ====\n\n${text}")
endforeach()
write_windows_text(THIRD-PARTY.txt "${notices}")
file(COPY_FILE ${EXE} ${stage}/Quorvel.exe)

set(members Quorvel.exe LICENSE.txt README.txt THIRD-PARTY.txt)
foreach(member IN LISTS members)
  file(CHMOD ${stage}/${member} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
if(EPOCH)
  execute_process(COMMAND touch -d @${EPOCH} ${members} WORKING_DIRECTORY ${stage}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

# zip -X stores no owner and no access or change times, only each member's modification time, as
# a local time: made in UTC, it reads the same wherever the zip was built.
set(ENV{TZ} UTC)
execute_process(COMMAND zip -X -D -9 -q ${OUTPUT_DIR}/Quorvel-${VERSION}-win64.zip ${members}
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)

if(NOT MAKENSIS)
  message(FATAL_ERROR "makensis not found: the installer is made with NSIS (Debian's nsis)")
endif()
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DFILES=${stage}
                        -DICON=${SOURCE_DIR}/src/platform/win32/resources/quorvel.ico
                        -DOUTFILE=${OUTPUT_DIR}/Quorvel-${VERSION}-win64-setup.exe
                        ${SOURCE_DIR}/data/windows/installer.nsi
                COMMAND_ERROR_IS_FATAL ANY)
