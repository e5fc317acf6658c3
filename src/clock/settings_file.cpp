#include "clock/settings_file.h"

#include "platform/platform.h"

namespace quorvel {
namespace {

// The profile function copies at most one less than the buffer it is given.
constexpr std::size_t kReadBufferSize = 511;

std::string CurrentPath(const Toolkit& toolkit) {
  return SettingsFilePath(toolkit.AppFolder(), toolkit.PathSeparator());
}

}  // namespace

std::string ReadSetting(Toolkit& toolkit, const std::string& key) {
  return toolkit.ReadProfileText(kSettingsSection, key, "", kReadBufferSize, CurrentPath(toolkit));
}

void WriteSetting(Toolkit& toolkit, const std::string& key, const std::string& value) {
  toolkit.WriteProfileText(kSettingsSection, key, value, CurrentPath(toolkit));
}

void WriteSettings(Toolkit& toolkit, const StoredValues& values) {
  for (const auto& [key, value] : values) WriteSetting(toolkit, key, value);
}

SettingsSave::SettingsSave(Toolkit& toolkit) : toolkit_(toolkit) { toolkit_.HoldProfileWrites(); }

SettingsSave::~SettingsSave() { toolkit_.ReleaseProfileWrites(); }

}  // namespace quorvel
