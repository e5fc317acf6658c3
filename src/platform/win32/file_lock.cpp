// SPDX-License-Identifier: MIT
// The Windows settings store's hold on the settings file: "<file>.lock" beside the file the path
// leads to, links followed, opened with no sharing. The system closes the handle when the program
// ends, however it ends, and the file goes with it.
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/paths.h"
#include "platform/win32/settings_store.h"
#include "platform/win32/text.h"

namespace quorvel::win32 {
namespace {

// The path of what is there, links followed; empty when nothing is or the system cannot tell.
std::wstring FinalPath(const std::wstring& path) {
  // No access asked, only the name, so what others hold opens too; a folder needs the flag.
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  const UniqueHandle<HANDLE, CloseHandle> opened(file);
  std::vector<wchar_t> final(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length == 0) return {};
    if (length < final.size()) return std::wstring(final.data(), length);
    final.resize(length);
  }
}

// The file the path leads to, so that two links to one file share one lock; a file not made
// yet is named in its folder as that resolves, and the path stays as given where nothing does.
std::wstring Resolved(const std::wstring& path) {
  const std::wstring file = FinalPath(path);
  if (!file.empty()) return file;
  const std::size_t slash = path.find_last_of(L'\\');
  const std::wstring folder = slash == std::wstring::npos ? L"" : FinalPath(FolderOf(path));
  if (folder.empty()) return path;
  return folder + (folder.back() == L'\\' ? L"" : L"\\") + path.substr(slash + 1);
}

}  // namespace

bool Win32SettingsStore::HoldFileForThisProgram(const std::string& path) {
  const std::wstring lock = Resolved(Widen(path)) + L".lock";
  HANDLE file = CreateFileW(lock.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  // Only another holder's handle refuses the sharing; any other failure means no lock can be had
  // there (a read-only folder or file), which does not stand in the way.
  if (file == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_SHARING_VIOLATION;
  fileHold_.reset(file);
  return true;
}

}  // namespace quorvel::win32
