// SPDX-License-Identifier: MIT
// The settings store on Win32.
//
// Provides: the program's folder and %APPDATA%\Quorvel; the installer's mark beside the
// program; whether a profile write would get
// through, found without writing the settings file; folders made with their parents; a lock
// file beside the settings file, opened unshared while the clock runs; the system's profile
// functions (the W functions keep an existing ANSI file in its code page and create new files
// in it), kept from anything but a file in the settings file's place.
// Leaves out: holding profile writes (the system's profile functions write each call through;
// holding only gathers whether one failed).
#pragma once

#include <windows.h>

#include "platform/platform.h"
#include "platform/win32/handles.h"

namespace quorvel::win32 {

class Win32SettingsStore final : public SettingsStore {
 public:
  std::string AppFolder() const override;
  std::string UserSettingsFolder() const override;
  std::string InstallMarker() const override;
  char PathSeparator() const override { return '\\'; }
  bool FileExists(const std::string& path) const override;
  bool ProfileWritable(const std::string& path) const override;
  bool MakeFolder(const std::string& path) override;
  bool HoldFileForThisProgram(const std::string& path) override;
  std::string ReadProfileText(const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t capacity,
                              const std::string& path) override;
  bool WriteProfileText(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path) override;
  void HoldProfileWrites() override { heldWriteFailed_ = false; }
  bool ReleaseProfileWrites() override { return !heldWriteFailed_; }

 private:
  bool heldWriteFailed_ = false;                // a write since HoldProfileWrites failed
  UniqueHandle<HANDLE, CloseHandle> fileHold_;  // the lock file, open unshared
};

}  // namespace quorvel::win32
