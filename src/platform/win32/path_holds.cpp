// SPDX-License-Identifier: MIT
#include "platform/win32/path_holds.h"

#include <windows.h>

#include "platform/win32/handles.h"

namespace quorvel::win32 {

PathHolds WhatPathHolds(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // Wine answers ERROR_INVALID_PARAMETER for a FIFO, a socket or a device, and
    // ERROR_CANT_RESOLVE_FILENAME for a loop of links.
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
               ? PathHolds::kNothing
               : PathHolds::kSomethingElse;
  }
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
    return PathHolds::kSomethingElse;
  // What passes for a file by its attributes is one when its handle is a disk file's. Opened
  // for no access, it is only looked at and shares with any other program.
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return PathHolds::kSomethingElse;
  const UniqueHandle<HANDLE, CloseHandle> opened(file);
  return GetFileType(file) == FILE_TYPE_DISK ? PathHolds::kFile : PathHolds::kSomethingElse;
}

}  // namespace quorvel::win32
