// SPDX-License-Identifier: MIT
// Where a settings path leads once its symbolic links are followed, so that the file they name
// is the one read and replaced, and a link stays a link.
#pragma once

#include <optional>
#include <string>

namespace quorvel::ini {

// The file the path names, links followed, its absolute path once it exists. A link that
// leads to no file yet (a dangling one) gives the path of the file it names, to be created
// there; a path that cannot be followed for another reason comes back as it is, for the
// operation on it to fail. Nothing for a loop of links: they name no file at all.
std::optional<std::string> LinkTarget(const std::string& path);

}  // namespace quorvel::ini
