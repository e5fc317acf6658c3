// The Windows toolkit's settings places: %APPDATA%\Quorvel, the installer's mark, and whether a
// profile write would get through, found without writing the settings file.
#include <shlobj.h>

#include "platform/win32/handles.h"
#include "platform/win32/path_holds.h"
#include "platform/win32/paths.h"
#include "platform/win32/text.h"
#include "platform/win32/toolkit.h"

namespace quorvel::win32 {
namespace {

bool CanOpen(const std::wstring& path, DWORD access, DWORD disposition, DWORD flags) {
  HANDLE file =
      CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, disposition, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
  const UniqueHandle<HANDLE, CloseHandle> opened(file);
  return true;
}

}  // namespace

std::string Win32Toolkit::UserSettingsFolder() const {
  PWSTR roaming = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming)))
    folder = Narrow(roaming) + "\\Quorvel";
  CoTaskMemFree(roaming);
  return folder;
}

std::string Win32Toolkit::InstallMarker() const {
  // The installer leaves this mark beside the program and its uninstaller takes it away; a
  // folder's place alone would take an unpacked copy for installed and miss a chosen folder.
  const std::string folder = AppFolder();
  return folder + (folder.back() == '\\' ? "" : "\\") + "Quorvel.installed";
}

bool Win32Toolkit::FileExists(const std::string& path) const {
  return WhatPathHolds(Widen(path)) == PathHolds::kFile;
}

bool Win32Toolkit::ProfileWritable(const std::string& path) const {
  const std::wstring file = Widen(path);
  // The profile functions read and write an existing file in place, and create a missing one;
  // anything else in the file's place stays.
  switch (WhatPathHolds(file)) {
    case PathHolds::kFile:
      return CanOpen(file, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    case PathHolds::kSomethingElse: return false;
    case PathHolds::kNothing: break;
  }
  // NOTE: with the manifest's asInvoker, writes to a protected folder fail rather than going to
  // the VirtualStore, so a file made and at once deleted shows what the profile write would meet.
  return CanOpen(FolderOf(file) + L"\\Quorvel.ini.probe", GENERIC_WRITE, CREATE_NEW,
                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE);
}

bool Win32Toolkit::MakeFolder(const std::string& path) {
  const std::wstring folder = Widen(path);
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return attributes & FILE_ATTRIBUTE_DIRECTORY;
  const std::wstring parent = FolderOf(folder);
  if (parent != folder && !MakeFolder(Narrow(parent))) return false;
  return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace quorvel::win32
