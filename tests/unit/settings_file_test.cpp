#include "clock/settings_file.h"

#include <gtest/gtest.h>

#include "fake/fake_toolkit.h"

namespace quorvel {
namespace {

TEST(SettingsFilePath, OneSeparatorBetweenFolderAndName) {
  EXPECT_EQ(SettingsFilePath("C:\\", '\\'), "C:\\Quorvel.ini");
  EXPECT_EQ(SettingsFilePath("C:\\Tools\\Clock", '\\'), "C:\\Tools\\Clock\\Quorvel.ini");
  EXPECT_EQ(SettingsFilePath("/opt/quorvel", '/'), "/opt/quorvel/Quorvel.ini");
  EXPECT_EQ(SettingsFilePath("/", '/'), "/Quorvel.ini");
}

TEST(ReadSetting, ReadsTheFileBesideTheProgram) {
  fake::FakeToolkit toolkit;
  toolkit.appFolder = "D:\\";
  toolkit.files["D:\\Quorvel.ini"]["setting"]["x0"] = "100";
  toolkit.files["D:\\Other.ini"]["setting"]["y0"] = "200";
  EXPECT_EQ(ReadSetting(toolkit, "Setting", "X0"), "100");
  EXPECT_EQ(ReadSetting(toolkit, "Setting", "Y0"), "");
  EXPECT_EQ(ReadSetting(toolkit, "Other", "X0"), "");
}

TEST(ReadSetting, LongValueComesBackCutTo510) {
  fake::FakeToolkit toolkit;
  std::string value(600, 'a');
  value[509] = 'z';
  toolkit.SetStored("Name0", value);
  std::string read = ReadSetting(toolkit, "Setting", "Name0");
  EXPECT_EQ(read.size(), 510u);
  EXPECT_EQ(read.back(), 'z');
}

TEST(WriteSetting, WritesBesideTheProgramAndReadsBack) {
  fake::FakeToolkit toolkit;
  WriteSetting(toolkit, "Setting", "ColorB", "255");
  EXPECT_EQ(toolkit.StoredSettings()["colorb"], "255");
  EXPECT_EQ(ReadSetting(toolkit, "Setting", "ColorB"), "255");
}

}  // namespace
}  // namespace quorvel
