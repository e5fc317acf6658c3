// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>

namespace e2e {

// The two programs the scenarios run against: Quorvel.exe under Wine and the native Linux one.
enum class Program { kWindows, kLinux };

// What differs between them as the harness sees it: the same clock, other toolkits.
struct ProgramTraits {
  std::string name;            // in test names
  std::filesystem::path file;  // as CMake was told where to find it
  std::string build_command;
  std::string window_class;  // WM_CLASS res_name of its windows
  std::string menu_title;    // the caption its popup menus carry
  // Where the pointer rests, from an open menu's top-left corner, so that it selects no item
  // and the menu has the keyboard: Wine's menus take it from the pointer, Qt's grab it.
  int menu_rest_x, menu_rest_y;
  std::string font_dialog_title;
  std::string colour_dialog_title;
  int tabs_to_font_size;  // from the face name field of its font dialog
  bool framed_dialogs;  // dialogs get a frame with a caption (on Linux only a window manager draws
                        // one)
  // Its font dialog takes any name typed into the face field; the Windows one takes a name only
  // when it is a face of its list, and keeps the face selected there for any other text.
  bool free_face_names;
};

const ProgramTraits& TraitsOf(Program program);

inline void PrintTo(Program program, std::ostream* out) { *out << TraitsOf(program).name; }

// Every scenario runs against both.
inline auto BothPrograms() { return ::testing::Values(Program::kWindows, Program::kLinux); }

inline std::string ProgramName(const ::testing::TestParamInfo<Program>& info) {
  return TraitsOf(info.param).name;
}

// A scenario fixture run once per program.
template <typename Base>
class EachProgram : public Base, public ::testing::WithParamInterface<Program> {
 protected:
  Program program() const override { return GetParam(); }
};

// A table of cases run against each program; the case prints its own name.
template <typename Base, typename Case>
class EachProgramAndCase : public Base,
                           public ::testing::WithParamInterface<std::tuple<Program, Case>> {
 protected:
  Program program() const override { return std::get<0>(this->GetParam()); }
  const Case& TestCase() const { return std::get<1>(this->GetParam()); }
};

template <typename Case>
std::string ProgramAndCaseName(const ::testing::TestParamInfo<std::tuple<Program, Case>>& info) {
  std::ostringstream name;
  name << TraitsOf(std::get<0>(info.param)).name << "_" << std::get<1>(info.param);
  return name.str();
}

}  // namespace e2e
