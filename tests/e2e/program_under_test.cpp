// SPDX-License-Identifier: MIT
#include "program_under_test.h"

#ifndef QUORVEL_EXE
#error "QUORVEL_EXE must name the Quorvel.exe to test"
#endif
#ifndef QUORVEL_LINUX_EXE
#error "QUORVEL_LINUX_EXE must name the Linux quorvel to test"
#endif

namespace e2e {

const ProgramTraits& TraitsOf(Program program) {
  // Wine gives Win32 top-level windows the executable's name as their class and menus no
  // caption; Qt gives every window the application's name, menus included.
  static const ProgramTraits windows{"Windows", QUORVEL_EXE, "make windows", "quorvel.exe", "",
                                     1,         1,           "Font",         "Color",       2,
                                     true,      false};
  static const ProgramTraits linux_program{
      "Linux", QUORVEL_LINUX_EXE, "make linux",   "quorvel", "quorvel", -3,
      -3,      "Select Font",     "Select Color", 1,         false,     true};
  return program == Program::kWindows ? windows : linux_program;
}

}  // namespace e2e
