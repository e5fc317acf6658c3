// SPDX-License-Identifier: MIT
#include "platform/ini/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace quorvel::ini {
namespace {

struct Place {
  std::string folder;  // with its final '/', empty when the path has none
  std::string prefix;  // ".Quorvel.ini."
};

Place PlaceOf(const std::string& path) {
  const std::size_t nameStart = path.rfind('/') + 1;  // 0 when there is no folder part
  return {path.substr(0, nameStart), "." + path.substr(nameStart) + "."};
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The program that made a temporary file of ours, from its name "<prefix><pid>-<n>"; 0 for
// any other name.
pid_t MakerOf(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return 0;
  name.remove_prefix(prefix.size());
  const std::size_t dash = name.find('-');
  // Nine digits at most: every pid fits, and so does the number read.
  if (dash == std::string_view::npos || dash > 9 || !AllDigits(name.substr(0, dash)) ||
      !AllDigits(name.substr(dash + 1)))
    return 0;
  return static_cast<pid_t>(std::atol(std::string(name.substr(0, dash)).c_str()));
}

// A file bearing our own number was left by an earlier program that had it: this one writes
// a single file at a time and removes it itself.
bool Ended(pid_t maker) { return maker == ::getpid() || (::kill(maker, 0) != 0 && errno == ESRCH); }

}  // namespace

TemporaryFile::TemporaryFile(const std::string& path) {
  const Place place = PlaceOf(path);
  // A number taken by a file of a running program is skipped.
  for (int n = 0; n < 100 && fd_ < 0; ++n) {
    name_ = place.folder + place.prefix + std::to_string(::getpid()) + "-" + std::to_string(n);
    fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) name_.clear();
}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!name_.empty()) ::unlink(name_.c_str());
}

bool TemporaryFile::RenameOver(const std::string& path) {
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!closed || ::rename(name_.c_str(), path.c_str()) != 0) return false;
  name_.clear();
  return true;
}

void RemoveLeftTemporaries(const std::string& path) {
  const Place place = PlaceOf(path);
  const std::string folderName = place.folder.empty() ? "." : place.folder;
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(folderName.c_str()), ::closedir);
  if (!folder) return;
  while (const dirent* entry = ::readdir(folder.get())) {
    const pid_t maker = MakerOf(entry->d_name, place.prefix);
    if (maker > 0 && Ended(maker)) ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
  }
}

}  // namespace quorvel::ini
