// Access to "Quorvel.ini" beside the executable, section "Setting".
#pragma once

#include <string>

namespace quorvel {

class Toolkit;

constexpr const char* kSettingsSection = "Setting";
constexpr const char* kSettingsFileName = "Quorvel.ini";

// The folder followed by the file name, with one separator between them: none is added when
// the folder already ends in one (the root of a drive).
std::string SettingsFilePath(const std::string& folder, char separator);

// The stored value, or empty text when there is none; a value longer than 510 characters comes
// back cut to its first 510.
std::string ReadSetting(Toolkit& toolkit, const std::string& section, const std::string& key);

// Stores the value; a failing write is silent.
void WriteSetting(Toolkit& toolkit, const std::string& section, const std::string& key,
                  const std::string& value);

// Holds the settings writes made while it lives and lets them reach the file together when it
// goes, so that a save cut short leaves the whole old file rather than a mix of old and new.
class SettingsSave {
 public:
  explicit SettingsSave(Toolkit& toolkit);
  ~SettingsSave();
  SettingsSave(const SettingsSave&) = delete;
  SettingsSave& operator=(const SettingsSave&) = delete;

 private:
  Toolkit& toolkit_;
};

}  // namespace quorvel
