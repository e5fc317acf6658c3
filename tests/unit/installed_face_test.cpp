// SPDX-License-Identifier: MIT
// The face a dialog's controls are drawn in, as both backends choose it.
#include "platform/shared/installed_face.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvel {
namespace {

TEST(FirstInstalledFace, TheFirstNamedFaceTheSystemHas) {
  const std::set<std::string> system = {"Tahoma", "Arial"};
  const auto installed = [&](const std::string& face) { return system.count(face) > 0; };
  EXPECT_EQ(FirstInstalledFace({"MS UI Gothic", "Tahoma", "Arial"}, installed), "Tahoma");
  EXPECT_EQ(FirstInstalledFace({"Arial", "Tahoma"}, installed), "Arial");
  EXPECT_EQ(FirstInstalledFace({"MS UI Gothic", "Meiryo"}, installed), std::nullopt);
  EXPECT_EQ(FirstInstalledFace({}, installed), std::nullopt);
}

}  // namespace
}  // namespace quorvel
