// SPDX-License-Identifier: MIT
// The settings store on Linux.
//
// Provides: the program's folder and the XDG settings folder; whether the program stands in an
// installed prefix (our desktop entry beside its bin); whether our own INI code could replace
// the file; folders made with their parents, private to the user; a kernel lock beside the
// settings file (posix/file_lock.h); the profile functions on the INI code (UTF-8, replaced
// atomically, held writes put in place together).
// Leaves out: nothing.
#pragma once

#include "platform/ini/profile_file.h"
#include "platform/platform.h"
#include "platform/posix/file_lock.h"

namespace quorvel::qt {

class QtSettingsStore final : public SettingsStore {
 public:
  std::string AppFolder() const override;
  std::string UserSettingsFolder() const override;
  std::string InstallMarker() const override;
  char PathSeparator() const override { return '/'; }
  bool FileExists(const std::string& path) const override;
  bool ProfileWritable(const std::string& path) const override;
  bool MakeFolder(const std::string& path) override;
  bool HoldFileForThisProgram(const std::string& path) override;
  std::string ReadProfileText(const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t capacity,
                              const std::string& path) override;
  bool WriteProfileText(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path) override;
  void HoldProfileWrites() override;
  bool ReleaseProfileWrites() override;

  // Lets go of the held file, for an end of the program that runs no destructor.
  void LetGoOfFile() { fileHold_.Release(); }

 private:
  ini::ProfileFiles profile_;
  bool heldWriteFailed_ = false;
  posix::FileLock fileHold_;
};

}  // namespace quorvel::qt
