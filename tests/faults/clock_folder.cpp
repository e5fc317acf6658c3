// SPDX-License-Identifier: MIT
#include "clock_folder.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#ifndef QUORVEL_LINUX_EXE
#error "QUORVEL_LINUX_EXE must name the Linux program to test"
#endif

namespace faults {

namespace fs = std::filesystem;

fs::path LinuxExe() { return fs::path(QUORVEL_LINUX_EXE); }

ClockFolder::ClockFolder()
    : root_("quorvel-faults-"), app_(root_.path() / "app"), home_(root_.path() / "home") {
  fs::create_directory(app_);
  fs::create_directory(home_);
  // Another user must reach the program inside; the home folder stays private.
  fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
  fs::permissions(home_, fs::perms::owner_all);
}

// A test may have taken the write permission away; without it the folder cannot be emptied.
ClockFolder::~ClockFolder() {
  // A destructor must not throw, so a failure is dropped. This body runs before root_ is
  // destroyed, in time for the folder to be emptied.
  std::error_code ignored;
  fs::permissions(app_, fs::perms::owner_all, fs::perm_options::add, ignored);
}

// Throws if the program is already there, so call it once per folder, after any mount over it.
void ClockFolder::InstallProgram() const { fs::copy_file(LinuxExe(), app_ / "quorvel"); }

void ClockFolder::PutSettings(const std::string& text) const {
  std::ofstream out(SettingsFile(), std::ios::binary | std::ios::trunc);
  out << text;
  // Flushing brings a full disk or a failed open to light here; the stream's destructor would
  // swallow the error.
  if (!out.flush()) throw std::runtime_error("cannot write " + SettingsFile().string());
}

// A file that cannot be opened reads as empty, so this cannot tell it from an empty one.
std::string ClockFolder::Settings() const {
  std::ifstream in(SettingsFile(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ClockFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(app_)) names.push_back(entry.path().filename());
  // Directory order is unspecified; sorting lets a test compare against a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// The settings file must already exist, or chown fails and this throws. Only the home folder
// itself changes hands, not its contents.
void ClockFolder::GiveTo(uid_t user, gid_t group) const {
  if (::chown(SettingsFile().c_str(), user, group) != 0 || ::chown(home_.c_str(), user, group) != 0)
    throw std::runtime_error("cannot hand the clock's files to user " + std::to_string(user));
}

}  // namespace faults
