// SPDX-License-Identifier: MIT
// The face a dialog's control is drawn in: the first of those it names that the system has. No
// OS or toolkit header: each backend says how it asks whether a face is installed.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// None when the system has none of them.
inline std::optional<std::string> FirstInstalledFace(
    const std::vector<std::string>& faces,
    const std::function<bool(const std::string& face)>& installed) {
  const auto found = std::find_if(faces.begin(), faces.end(), installed);
  if (found == faces.end()) return std::nullopt;
  return *found;
}

}  // namespace quorvel
