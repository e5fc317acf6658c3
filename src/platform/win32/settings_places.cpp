// The Windows toolkit's settings places: %APPDATA%\Quorvel, the installer's mark, and whether a
// profile write would get through, found without writing the settings file.
#include <shlobj.h>

#include <cstdint>
#include <cwchar>

#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "platform/win32/toolkit.h"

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
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Toolkit::ProfileWritable(const std::string& path) const {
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

bool Win32Toolkit::MakeFolder(const std::string& path) {
  const std::wstring folder = Widen(path);
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return attributes & FILE_ATTRIBUTE_DIRECTORY;
  const std::wstring parent = FolderOf(folder);
  if (parent != folder && !MakeFolder(Narrow(parent))) return false;
  return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool Win32Toolkit::HoldFileForThisProgram(const std::string& path) {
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

}  // namespace quorvel::win32
