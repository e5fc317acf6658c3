// SPDX-License-Identifier: MIT
#include "mounts.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace e2e {

bool MountsPermitted() {
  static const bool permitted =
      ::unshare(CLONE_NEWNS) == 0 &&
      // Mounts made here must not travel back into the namespace we came from.
      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return permitted;
}

std::unique_ptr<Mount> Mount::Tmpfs(const std::filesystem::path& folder, std::size_t bytes) {
  if (!MountsPermitted()) return nullptr;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
    return nullptr;
  return std::unique_ptr<Mount>(new Mount(folder));
}

std::unique_ptr<Mount> Mount::ReadOnly(const std::filesystem::path& folder) {
  if (!MountsPermitted()) return nullptr;
  if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return nullptr;
  std::unique_ptr<Mount> bound(new Mount(folder));
  // A bind mount takes its read-only flag only from a remount.
  if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
    return nullptr;
  return bound;
}

Mount::~Mount() { ::umount2(folder_.c_str(), MNT_DETACH); }

std::string FillUp(const std::filesystem::path& folder) {
  const std::string name = "filler";
  struct File {
    int fd;
    ~File() {
      if (fd >= 0) ::close(fd);
    }
  } file{::open((folder / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)};
  const std::vector<char> block(4096, 0);
  while (file.fd >= 0 && ::write(file.fd, block.data(), block.size()) > 0) {
  }
  // A short last write may leave room in the file's last page: byte by byte up to its end.
  while (file.fd >= 0 && ::write(file.fd, block.data(), 1) > 0) {
  }
  return name;
}

}  // namespace e2e
