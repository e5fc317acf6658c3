// SPDX-License-Identifier: MIT
// Windows paths taken apart.
#pragma once

#include <string>

namespace quorvel::win32 {

// The folder that holds the path's last part; a drive's root keeps its backslash ("C:\").
inline std::wstring FolderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L'\\');
  if (slash == std::wstring::npos) return L".";
  return slash == 2 && path[1] == L':' ? path.substr(0, 3) : path.substr(0, slash);
}

}  // namespace quorvel::win32
