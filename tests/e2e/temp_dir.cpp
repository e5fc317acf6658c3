// SPDX-License-Identifier: MIT
#include "temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace e2e {

// Makes a uniquely named folder and ties its removal to one object. A non-empty path marks
// ownership, so a move clears the source's path and its destructor then removes nothing.
TempDir::TempDir(const std::string& name_prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (name_prefix + "XXXXXX")).string();
  // mkdtemp writes the final name over the X's, so it needs a writable, terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    throw std::runtime_error("mkdtemp(" + pattern + ") failed: " + std::strerror(errno));
  }
  path_ = buffer.data();
}

TempDir::~TempDir() { Remove(); }

TempDir::TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }

TempDir& TempDir::operator=(TempDir&& other) noexcept {
  if (this != &other) {
    // The folder held so far goes first, since overwriting its path would leave it on disk.
    Remove();
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

void TempDir::Remove() noexcept {
  if (path_.empty()) return;
  // remove_all does not follow symlinks, which matters for a Wine prefix: its dosdevices link to
  // "/".
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  path_.clear();
}

}  // namespace e2e
