// SPDX-License-Identifier: MIT
#include "clock/settings_file.h"

#include "clock/settings_location.h"
#include "platform/platform.h"

namespace quorvel {
namespace {

// The profile function copies at most one less than the buffer it is given.
constexpr std::size_t kReadBufferSize = 511;

// Worked out anew for every read and write, as the folders' state may change while the clock
// runs.
SettingsFiles CurrentFiles(const Toolkit& toolkit) {
  return ChooseSettingsFiles(AskSettingsCandidates(toolkit));
}

// The files, with the folder that writes go to made when it is the user's. A folder that cannot
// be made fails the write that follows, which is what is reported.
SettingsFiles FilesReadyToWrite(Toolkit& toolkit) {
  const SettingsFiles files = CurrentFiles(toolkit);
  if (!files.writeFolder.empty()) toolkit.Settings().MakeFolder(files.writeFolder);
  return files;
}

}  // namespace

std::string ReadSetting(Toolkit& toolkit, const std::string& key) {
  return toolkit.Settings().ReadProfileText(kSettingsSection, key, "", kReadBufferSize,
                                            CurrentFiles(toolkit).read);
}

void WriteSetting(Toolkit& toolkit, const std::string& key, const std::string& value) {
  toolkit.Settings().WriteProfileText(kSettingsSection, key, value,
                                      FilesReadyToWrite(toolkit).write);
}

void WriteSettings(Toolkit& toolkit, const StoredValues& values) {
  for (const auto& [key, value] : values) WriteSetting(toolkit, key, value);
}

bool HoldSettingsFile(Toolkit& toolkit) {
  // The file the saves go to: two clocks that would read one file but save to two do not
  // overwrite each other. Its folder is made first, so the hold has a place.
  return toolkit.Settings().HoldFileForThisProgram(FilesReadyToWrite(toolkit).write);
}

std::string ClockAlreadyRunsLine(const std::string& file) {
  return "Quorvel: a clock already runs on " + file;
}

std::string SettingsWriteFile(const Toolkit& toolkit) { return CurrentFiles(toolkit).write; }

SettingsSave::SettingsSave(Toolkit& toolkit) : toolkit_(toolkit) {
  toolkit_.Settings().HoldProfileWrites();
}

SettingsSave::~SettingsSave() { Finish(); }

bool SettingsSave::Finish() {
  if (finished_) return true;
  finished_ = true;
  return toolkit_.Settings().ReleaseProfileWrites();
}

}  // namespace quorvel
