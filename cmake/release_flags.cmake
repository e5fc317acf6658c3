# SPDX-License-Identifier: MIT
# The flags of the two programs that are shipped: hardened, and the same bytes from every build of
# one commit, wherever its folder and whenever it is built.

# The time every artefact carries: SOURCE_DATE_EPOCH when the builder sets one, else the commit's.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(QUORVEL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE QUORVEL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
endif()
if(NOT QUORVEL_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(STATUS "Neither SOURCE_DATE_EPOCH nor a git commit: the archives carry the build's time")
  unset(QUORVEL_SOURCE_DATE_EPOCH)
endif()

# No path of the build machine in the programs: source and build folders are named relatively.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)

if(WIN32)
  # MinGW-w64 has the stack protector (libssp, linked statically) and _FORTIFY_SOURCE on top of
  # it; ld already makes the image relocatable, NX-compatible and high-entropy. The PE header
  # gets no link time.
  add_compile_options(-fstack-protector-strong -D_FORTIFY_SOURCE=2)
  add_link_options(-fstack-protector-strong -Wl,--no-insert-timestamp)
else()
  # Debian's hardening, as dpkg-buildflags gives it to every package (all of its features).
  find_program(QUORVEL_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT QUORVEL_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags not found: the Linux program is built hardened (dpkg-dev)")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${QUORVEL_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
