// SPDX-License-Identifier: MIT
#include "platform/posix/paths.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace quorvel::posix {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ResolvedPath(const std::string& path) {
  std::string next = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    char resolved[PATH_MAX];
    if (::realpath(next.c_str(), resolved)) return resolved;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(next.c_str(), target, sizeof target);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof target)) {
      // Not a link: a file not made yet, in a folder that may resolve.
      if (!::realpath(FolderOf(next).c_str(), resolved)) return path;
      const std::string folder = resolved;
      return (folder == "/" ? "" : folder) + "/" + next.substr(next.find_last_of('/') + 1);
    }
    const std::string link(target, static_cast<std::size_t>(length));
    next = link[0] == '/' ? link : FolderOf(next) + "/" + link;
  }
  return path;
}

}  // namespace quorvel::posix
