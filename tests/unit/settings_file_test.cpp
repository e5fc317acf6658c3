#include "clock/settings_file.h"
#include "core/settings_schema.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_toolkit.h"

namespace quorvel {
namespace {

TEST(SettingsFilePath, OneSeparatorBetweenFolderAndName) {
  EXPECT_EQ(SettingsFilePath("C:\\", '\\'), "C:\\Quorvel.ini");
  EXPECT_EQ(SettingsFilePath("C:\\Tools\\Clock", '\\'), "C:\\Tools\\Clock\\Quorvel.ini");
  EXPECT_EQ(SettingsFilePath("/opt/quorvel", '/'), "/opt/quorvel/Quorvel.ini");
  EXPECT_EQ(SettingsFilePath("/", '/'), "/Quorvel.ini");
}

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
