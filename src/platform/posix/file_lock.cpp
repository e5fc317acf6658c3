// SPDX-License-Identifier: MIT
#include "platform/posix/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/paths.h"

namespace quorvel::posix {
namespace {

// A take starts over only when a holder ended at that very moment.
constexpr int kAttempts = 8;

// Whether the name still stands for the open file.
bool Names(const std::string& path, int fd, int (*look)(const char*, struct stat*)) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && look(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

FileLock::Outcome FileLock::Take(const std::string& path) {
  Release();
  const std::string lockPath = ResolvedPath(path) + ".lock";
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Read-only is enough for flock, so a lock file of another user's serves too; a FIFO in its
    // place opens without waiting for a writer; programs started from here do not inherit it.
    const int fd =
        ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) return Outcome::kUnavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool elsewhere = errno == EWOULDBLOCK;
      ::close(fd);
      return elsewhere ? Outcome::kHeldElsewhere : Outcome::kUnavailable;
    }
    // A holder removes its lock file as it ends: one opened just before that is no one's lock
    // any more, and the name may already stand for a newer one.
    if (Names(lockPath, fd, ::stat)) {
      fd_ = fd;
      lockPath_ = lockPath;
      return Outcome::kHeld;
    }
    ::close(fd);
  }
  return Outcome::kUnavailable;
}

void FileLock::Release() {
  if (fd_ < 0) return;
  // Removed while still locked, so that no one takes the name's file in between; a link in the
  // lock's place stays.
  if (Names(lockPath_, fd_, ::lstat)) ::unlink(lockPath_.c_str());
  ::close(fd_);
  fd_ = -1;
  lockPath_.clear();
}

}  // namespace quorvel::posix
