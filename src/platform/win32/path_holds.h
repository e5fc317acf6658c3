// SPDX-License-Identifier: MIT
// What stands at a settings path, looked at before the profile functions touch it: under Wine
// they read from and write into whatever the path names, and a FIFO named Quorvel.ini takes
// the save and loses it.
#pragma once

#include <string>

namespace quorvel::win32 {

enum class PathHolds { kNothing, kFile, kSomethingElse };

// kSomethingElse for a folder, a pipe, a device, a socket, a loop of links, and a path that
// cannot be looked at: none of them is read or written as a settings file.
PathHolds WhatPathHolds(const std::wstring& path);

}  // namespace quorvel::win32
