// SPDX-License-Identifier: MIT
#include "platform/ini/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace quorvel::ini {
namespace {

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

// A link's text names a place relative to the folder that holds the link.
std::string Beside(const std::string& link, const std::string& target) {
  if (!target.empty() && target.front() == '/') return target;
  const std::size_t slash = link.rfind('/');
  return slash == std::string::npos ? target : link.substr(0, slash + 1) + target;
}

}  // namespace

std::optional<std::string> LinkTarget(const std::string& path) {
  std::string current = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    char resolved[PATH_MAX];
    if (::realpath(current.c_str(), resolved)) return std::string(resolved);
    if (errno == ELOOP) return std::nullopt;
    // Only the last link of the path can dangle where its file is to be made.
    struct stat info {};
    if (errno != ENOENT || ::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
      return current;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof target) return current;
    current = Beside(current, std::string(target, static_cast<std::size_t>(length)));
  }
  return std::nullopt;
}

}  // namespace quorvel::ini
