// The settings store on Linux.
//
// Provides: the program's folder and the XDG settings folder; whether our own INI code could
// replace the file; folders made with their parents, private to the user; a lock beside the
// settings file (QLockFile); the profile functions on the INI code (UTF-8, replaced atomically,
// held writes put in place together).
// Leaves out: nothing.
#pragma once

#include <QLockFile>
#include <memory>

#include "platform/ini/profile_file.h"
#include "platform/platform.h"

namespace quorvel::qt {

class QtSettingsStore final : public SettingsStore {
 public:
  std::string AppFolder() const override;
  std::string UserSettingsFolder() const override;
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
  void LetGoOfFile() { fileHold_.reset(); }

 private:
  ini::ProfileFiles profile_;
  bool heldWriteFailed_ = false;
  std::unique_ptr<QLockFile> fileHold_;
};

}  // namespace quorvel::qt
