// SPDX-License-Identifier: MIT
// One program's hold on a file, as a kernel lock on "<file>.lock" beside the file the path
// leads to once its links are followed: the kernel lets go when the holder ends, however it
// ends, so nothing a lock file holds or a dead holder left behind stands in a start's way.
#pragma once

#include <string>

namespace quorvel::posix {

class FileLock {
 public:
  enum class Outcome {
    kHeld,           // this program holds the file now
    kHeldElsewhere,  // another running program holds it
    kUnavailable,    // no lock can be made there (no folder, no permission, no lock support)
  };

  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Lets go of any file held before. Never waits for another holder.
  Outcome Take(const std::string& path);
  // Lets go, removing the lock file where it is still the one held.
  void Release();

 private:
  int fd_ = -1;
  std::string lockPath_;
};

}  // namespace quorvel::posix
