// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mounts.h"
#include "temp_dir.h"

namespace faults {

// How a fault is made around a folder, and how the program is started to meet it.
struct FaultSetup {
  std::unique_ptr<e2e::Mount> mount;
  std::vector<std::string> wrapper;  // a command the program runs under (prlimit, setpriv)
  std::string skipped;               // why this way cannot be tried here; empty when it can
};

// The Linux program under test, as CMake was told where to find it.
std::filesystem::path LinuxExe();

// A folder of its own for the program, which keeps its Quorvel.ini beside itself, and a home
// folder for what the run's libraries cache. The program is copied in only when asked, so a
// test can first mount something over the folder.
class ClockFolder {
 public:
  ClockFolder();
  ~ClockFolder();
  ClockFolder(const ClockFolder&) = delete;
  ClockFolder& operator=(const ClockFolder&) = delete;

  const std::filesystem::path& App() const { return app_; }
  const std::filesystem::path& Home() const { return home_; }
  std::filesystem::path SettingsFile() const { return app_ / "Quorvel.ini"; }
  // Where the program saves when its own folder cannot be written (XDG_CONFIG_HOME is the
  // home's .config).
  std::filesystem::path UserSettingsFile() const {
    return home_ / ".config" / "quorvel" / "Quorvel.ini";
  }

  void InstallProgram() const;
  void PutSettings(const std::string& text) const;
  // The file's bytes; empty when there is none.
  std::string Settings() const;
  // Every name in the program's folder, sorted.
  std::vector<std::string> Names() const;
  // Hands the settings file and the home folder to another user, for a run as that user.
  void GiveTo(uid_t user, gid_t group) const;

 private:
  e2e::TempDir root_;
  std::filesystem::path app_;
  std::filesystem::path home_;
};

}  // namespace faults
