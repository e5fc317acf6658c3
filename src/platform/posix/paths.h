// SPDX-License-Identifier: MIT
// POSIX paths taken apart and followed.
#pragma once

#include <string>

namespace quorvel::posix {

// The folder that holds the path's last part: "." for a bare name, "/" for one in the root.
std::string FolderOf(const std::string& path);

// The file the path leads to, absolute, its links followed, also when the last one points at a
// file not made yet, which is then named in its folder as that resolves. The path as given
// where not even its folder resolves.
std::string ResolvedPath(const std::string& path);

}  // namespace quorvel::posix
