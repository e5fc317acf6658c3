// Access to "Quorvel.ini" beside the executable, section "Setting".
#pragma once

#include <string>

#include "core/settings_schema.h"

namespace quorvel {

class Toolkit;

// The stored value, or empty text when there is none; a value longer than 510 characters comes
// back cut to its first 510.
std::string ReadSetting(Toolkit& toolkit, const std::string& key);

// Stores the value; a failing write is silent.
void WriteSetting(Toolkit& toolkit, const std::string& key, const std::string& value);
void WriteSettings(Toolkit& toolkit, const StoredValues& values);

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
