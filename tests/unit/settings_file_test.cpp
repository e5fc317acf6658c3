// SPDX-License-Identifier: MIT
// One key of the settings file read and written through the toolkit: section "Setting" of the
// file beside the program, a value cut to what the clock reads.
#include "clock/settings_file.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_toolkit.h"

namespace quorvel {
namespace {

TEST(ReadSetting, ReadsTheFileBesideTheProgram) {
  headless::HeadlessToolkit toolkit;
  toolkit.appFolder = "D:\\";
  toolkit.files["D:\\Quorvel.ini"]["setting"]["x0"] = "100";
  toolkit.files["D:\\Other.ini"]["setting"]["y0"] = "200";
  toolkit.files["D:\\Quorvel.ini"]["other"]["x1"] = "300";
  EXPECT_EQ(ReadSetting(toolkit, "X0"), "100");
  EXPECT_EQ(ReadSetting(toolkit, "Y0"), "");
  EXPECT_EQ(ReadSetting(toolkit, "X1"), "") << "only section \"Setting\" is read";
}

TEST(ReadSetting, LongValueComesBackCutTo510) {
  headless::HeadlessToolkit toolkit;
  std::string value(600, 'a');
  value[509] = 'z';
  toolkit.SetStored("Name0", value);
  std::string read = ReadSetting(toolkit, "Name0");
  EXPECT_EQ(read.size(), 510u);
  EXPECT_EQ(read.back(), 'z');
}

TEST(WriteSetting, WritesBesideTheProgramAndReadsBack) {
  headless::HeadlessToolkit toolkit;
  WriteSetting(toolkit, "ColorB", "255");
  EXPECT_EQ(toolkit.StoredSettings()["colorb"], "255");
  EXPECT_EQ(ReadSetting(toolkit, "ColorB"), "255");
}

}  // namespace
}  // namespace quorvel
