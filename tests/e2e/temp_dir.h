// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace e2e {

// A folder of our own under the system's temporary directory, removed with everything in it when
// this goes.
class TempDir {
 public:
  explicit TempDir(const std::string& name_prefix);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  TempDir(TempDir&& other) noexcept;
  TempDir& operator=(TempDir&& other) noexcept;

  const std::filesystem::path& path() const { return path_; }

 private:
  void Remove() noexcept;
  std::filesystem::path path_;
};

}  // namespace e2e
