// The Linux toolkit's settings places: the XDG config folder, whether the program stands in an
// installed prefix, what the INI code can replace, and the held writes' outcome.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/qt/toolkit.h"

namespace quorvel::qt {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

void QtToolkit::HoldProfileWrites() {
  heldWriteFailed_ = false;
  profile_.Hold();
}

bool QtToolkit::ReleaseProfileWrites() {
  const bool written = profile_.Release();
  return written && !heldWriteFailed_;
}

std::string QtToolkit::UserSettingsFolder() const {
  // XDG: a relative XDG_CONFIG_HOME is to be ignored.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome && configHome[0] == '/') return std::string(configHome) + "/quorvel";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/quorvel";
  return {};
}

std::string QtToolkit::InstallMarker() const {
  // An install puts the program in PREFIX/bin and its desktop entry in PREFIX/share/applications;
  // a build folder or an unpacked copy has no such neighbour.
  const std::string folder = AppFolder();
  const std::string bin = "/bin";
  if (folder.size() < bin.size() || folder.compare(folder.size() - bin.size(), bin.size(), bin))
    return {};
  return folder + "/../share/applications/" QUORVEL_DESKTOP_ENTRY;
}

bool QtToolkit::FileExists(const std::string& path) const {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool QtToolkit::ProfileWritable(const std::string& path) const {
  // The INI code reads the file a link points to and replaces it by a new file renamed over it,
  // so that file must be readable and its folder writable; something else in its place stays.
  char resolved[PATH_MAX];
  const bool exists = ::realpath(path.c_str(), resolved) != nullptr;
  const std::string target = exists ? std::string(resolved) : path;
  if (exists && (!FileExists(target) || ::access(target.c_str(), R_OK) != 0)) return false;
  return ::access(FolderOf(target).c_str(), W_OK) == 0;
}

bool QtToolkit::MakeFolder(const std::string& path) {
  if (path.empty()) return false;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const std::string parent = FolderOf(path);
  if (parent != path && !MakeFolder(parent)) return false;
  // Settings are the user's own: the folder is private, as XDG asks for new ones.
  return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

void QtToolkit::TellStarter(const std::string& line) { std::cerr << line << std::endl; }

bool QtToolkit::HoldFileForThisProgram(const std::string& path) {
  auto lock = std::make_unique<QLockFile>(QString::fromStdString(path + ".lock"));
  // A lock is stale only when its holder is gone (QLockFile looks whether that process still
  // runs), never because it is old: a clock runs for days.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    fileHold_ = std::move(lock);
    return true;
  }
  return lock->error() != QLockFile::LockFailedError;
}

}  // namespace quorvel::qt
