// SPDX-License-Identifier: MIT
// Provides the settings store (settings_store.h says what it leaves out).
#include "platform/win32/settings_store.h"

#include <shlobj.h>

#include <algorithm>

#include "platform/shared/profile_line.h"
#include "platform/win32/path_holds.h"
#include "platform/win32/paths.h"
#include "platform/win32/text.h"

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

std::string Win32SettingsStore::AppFolder() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
  // A drive's root keeps its backslash ("C:\"), as the folder of a program there reads.
  if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
  return Narrow(folder);
}

std::string Win32SettingsStore::UserSettingsFolder() const {
  PWSTR roaming = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming)))
    folder = Narrow(roaming) + "\\Quorvel";
  CoTaskMemFree(roaming);
  return folder;
}

std::string Win32SettingsStore::InstallMarker() const {
  // The installer leaves this mark beside the program and its uninstaller takes it away; a
  // folder's place alone would take an unpacked copy for installed and miss a chosen folder.
  const std::string folder = AppFolder();
  return folder + (folder.back() == '\\' ? "" : "\\") + "Quorvel.installed";
}

bool Win32SettingsStore::FileExists(const std::string& path) const {
  return WhatPathHolds(Widen(path)) == PathHolds::kFile;
}

bool Win32SettingsStore::ProfileWritable(const std::string& path) const {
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

bool Win32SettingsStore::MakeFolder(const std::string& path) {
  const std::wstring folder = Widen(path);
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return attributes & FILE_ATTRIBUTE_DIRECTORY;
  const std::wstring parent = FolderOf(folder);
  if (parent != folder && !MakeFolder(Narrow(parent))) return false;
  return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

std::string Win32SettingsStore::ReadProfileText(const std::string& section, const std::string& key,
                                                const std::string& fallback, std::size_t capacity,
                                                const std::string& path) {
  if (capacity == 0) return {};
  const std::wstring file = Widen(path);
  // Something other than a file holds no settings.
  if (WhatPathHolds(file) == PathHolds::kSomethingElse)
    return Narrow(Widen(fallback).substr(0, capacity - 1));
  std::wstring buffer(capacity, L'\0');
  DWORD length =
      GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(fallback).c_str(),
                               buffer.data(), static_cast<DWORD>(capacity), file.c_str());
  buffer.resize(std::min<std::size_t>(length, capacity - 1));
  return Narrow(buffer);
}

bool Win32SettingsStore::WriteProfileText(const std::string& section, const std::string& key,
                                          const std::string& value, const std::string& path) {
  const std::wstring file = Widen(path);
  // The profile function would write a line break or a NUL as it stands, making lines of its
  // own; and it would hand the text to a FIFO or a device in the file's place.
  const bool written = FitsOnOneProfileLine(section) && FitsOnOneProfileLine(key) &&
                       FitsOnOneProfileLine(value) &&
                       WhatPathHolds(file) != PathHolds::kSomethingElse &&
                       WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(),
                                                  Widen(value).c_str(), file.c_str()) != FALSE;
  if (!written) heldWriteFailed_ = true;
  return written;
}

}  // namespace quorvel::win32
