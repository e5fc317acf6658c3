// SPDX-License-Identifier: MIT
// Provides the settings store (settings_store.h).
#include "platform/qt/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/ini/link_target.h"
#include "platform/posix/paths.h"

namespace quorvel::qt {

std::string QtSettingsStore::AppFolder() const {
  return QCoreApplication::applicationDirPath().toStdString();
}

void QtSettingsStore::HoldProfileWrites() {
  heldWriteFailed_ = false;
  profile_.Hold();
}

bool QtSettingsStore::ReleaseProfileWrites() {
  const bool written = profile_.Release();
  return written && !heldWriteFailed_;
}

std::string QtSettingsStore::UserSettingsFolder() const {
  // XDG: a relative XDG_CONFIG_HOME is to be ignored.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome && configHome[0] == '/') return std::string(configHome) + "/quorvel";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/quorvel";
  return {};
}

std::string QtSettingsStore::InstallMarker() const {
  // An install puts the program in PREFIX/bin and its desktop entry in PREFIX/share/applications;
  // a build folder or an unpacked copy has no such neighbour.
  const std::string folder = AppFolder();
  const std::string bin = "/bin";
  if (folder.size() < bin.size() || folder.compare(folder.size() - bin.size(), bin.size(), bin))
    return {};
  return folder + "/../share/applications/" QUORVEL_DESKTOP_ENTRY;
}

bool QtSettingsStore::FileExists(const std::string& path) const {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool QtSettingsStore::ProfileWritable(const std::string& path) const {
  // The INI code reads the file a link leads to (a dangling link's is made) and replaces it by
  // a new file renamed over it, so that file must be readable and its folder writable;
  // something else in its place stays, and a loop of links leads to no file at all.
  const std::optional<std::string> target = ini::LinkTarget(path);
  if (!target) return false;
  struct stat info {};
  if (::stat(target->c_str(), &info) == 0 &&
      (!S_ISREG(info.st_mode) || ::access(target->c_str(), R_OK) != 0))
    return false;
  return ::access(posix::FolderOf(*target).c_str(), W_OK) == 0;
}

bool QtSettingsStore::MakeFolder(const std::string& path) {
  if (path.empty()) return false;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const std::string parent = posix::FolderOf(path);
  if (parent != path && !MakeFolder(parent)) return false;
  // Settings are the user's own: the folder is private, as XDG asks for new ones.
  return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

bool QtSettingsStore::HoldFileForThisProgram(const std::string& path) {
  return fileHold_.Take(path) != posix::FileLock::Outcome::kHeldElsewhere;
}

std::string QtSettingsStore::ReadProfileText(const std::string& section, const std::string& key,
                                             const std::string& fallback, std::size_t capacity,
                                             const std::string& path) {
  return profile_.Read(section, key, fallback, capacity, path);
}

bool QtSettingsStore::WriteProfileText(const std::string& section, const std::string& key,
                                       const std::string& value, const std::string& path) {
  const bool written = profile_.Write(section, key, value, path);
  if (!written) heldWriteFailed_ = true;
  return written;
}

}  // namespace quorvel::qt
