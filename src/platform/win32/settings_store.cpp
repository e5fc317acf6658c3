// Provides the settings store (settings_store.h says what it leaves out).
#include "platform/win32/settings_store.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>

#include "platform/win32/text.h"

namespace quorvel::win32 {
namespace {

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L'\\');
  if (slash == std::wstring::npos) return L".";
  // A drive's root keeps its backslash.
  return slash == 2 && path[1] == L':' ? path.substr(0, 3) : path.substr(0, slash);
}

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

bool Win32SettingsStore::FileExists(const std::string& path) const {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32SettingsStore::ProfileWritable(const std::string& path) const {
  const std::wstring file = Widen(path);
  // The profile functions read and write an existing file in place, and create a missing one;
  // a folder in the file's place stays.
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    return !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           CanOpen(file, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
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

bool Win32SettingsStore::HoldFileForThisProgram(const std::string& path) {
  // Mutex names take no backslash and paths differ in case only: the name carries a hash of
  // the path in upper case, within the user's session.
  std::wstring upper = Widen(path);
  CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (wchar_t c : upper) {
    hash ^= static_cast<std::uint16_t>(c);
    hash *= 1099511628211ull;
  }
  wchar_t name[64];
  swprintf(name, 64, L"Local\\Quorvel-%016llx", static_cast<unsigned long long>(hash));
  HANDLE mutex = CreateMutexW(nullptr, FALSE, name);
  if (!mutex) return true;  // no hold to be had: nothing stands in the way
  const bool first = GetLastError() != ERROR_ALREADY_EXISTS;
  fileHold_.reset(mutex);
  return first;
}

std::string Win32SettingsStore::ReadProfileText(const std::string& section, const std::string& key,
                                                const std::string& fallback, std::size_t capacity,
                                                const std::string& path) {
  if (capacity == 0) return {};
  std::wstring buffer(capacity, L'\0');
  DWORD length =
      GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(fallback).c_str(),
                               buffer.data(), static_cast<DWORD>(capacity), Widen(path).c_str());
  buffer.resize(std::min<std::size_t>(length, capacity - 1));
  return Narrow(buffer);
}

bool Win32SettingsStore::WriteProfileText(const std::string& section, const std::string& key,
                                          const std::string& value, const std::string& path) {
  const bool written =
      WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(value).c_str(),
                                 Widen(path).c_str()) != FALSE;
  if (!written) heldWriteFailed_ = true;
  return written;
}

}  // namespace quorvel::win32
