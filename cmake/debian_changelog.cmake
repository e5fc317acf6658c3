# SPDX-License-Identifier: MIT
# Writes CHANGELOG.md as a Debian changelog: each "## VERSION (YYYY-MM-DD)" section becomes an
# entry, each of its paragraphs and list items one item of the entry.
#   cmake -DINPUT=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=quorvel -DMAINTAINER="Name <mail>"
#         -P debian_changelog.cmake
file(READ ${INPUT} markdown)
string(REPLACE ";" "\\;" markdown "${markdown}")
string(REPLACE "\n" ";" lines "${markdown}")
set(text "")
set(entry "")
set(item_starts TRUE)
macro(close_entry)
  if(entry)
    execute_process(COMMAND date -u -R -d ${date} OUTPUT_VARIABLE stamp
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND text "${entry}\n -- ${MAINTAINER}  ${stamp}\n\n")
  endif()
endmacro()
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)$")
    close_entry()
    set(date ${CMAKE_MATCH_2})
    set(entry "${PACKAGE} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
  elseif(NOT entry OR line MATCHES "^#")
    # The title, and anything before the first version.
  elseif(line STREQUAL "")
    set(item_starts TRUE)
    continue()
  elseif(line MATCHES "^- (.*)$")
    string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
  elseif(item_starts)
    string(APPEND entry "  * ${line}\n")
  elseif(line MATCHES "^ *(.*)$")
    string(APPEND entry "    ${CMAKE_MATCH_1}\n")
  endif()
  set(item_starts FALSE)
endforeach()
close_entry()
file(WRITE ${OUTPUT} "${text}")
