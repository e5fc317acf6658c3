// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

// Whether this process may mount filesystems. The first call moves it into a mount namespace
// of its own, so whatever a test mounts goes away with the process even if it crashes.
bool MountsPermitted();

// A filesystem mounted over a folder for one test, unmounted when this goes.
class Mount {
 public:
  // A tmpfs of the given size (whole pages) over the folder; null when it cannot be mounted.
  static std::unique_ptr<Mount> Tmpfs(const std::filesystem::path& folder, std::size_t bytes);
  // The folder as it is, bound over itself read-only: not even root writes to it.
  static std::unique_ptr<Mount> ReadOnly(const std::filesystem::path& folder);
  ~Mount();
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;

 private:
  explicit Mount(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::filesystem::path folder_;
};

// Writes a file of zeros into the folder until its filesystem is full; returns its name.
std::string FillUp(const std::filesystem::path& folder);

}  // namespace e2e
