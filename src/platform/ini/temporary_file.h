// SPDX-License-Identifier: MIT
// The temporary file a settings file is written to before it is renamed over it. Its name tells
// which program made it (".Quorvel.ini.<pid>-<n>"), so that one left behind by a program killed
// before its rename can be told from one still being written, and removed.
#pragma once

#include <string>

namespace quorvel::ini {

class TemporaryFile {
 public:
  // A new, empty file beside the one at `path`; fd() is -1 when the folder takes none.
  explicit TemporaryFile(const std::string& path);
  // Unless it was renamed into place, the file goes too.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  // Closes it, and when everything written reached it, renames it over the file at `path`.
  bool RenameOver(const std::string& path);

 private:
  std::string name_;
  int fd_ = -1;
};

// Removes the temporary files beside the one at `path` whose programs have ended.
void RemoveLeftTemporaries(const std::string& path);

}  // namespace quorvel::ini
