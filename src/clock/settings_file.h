// SPDX-License-Identifier: MIT
// Access to "Quorvel.ini", section "Setting": beside the executable, or in the user's settings
// folder where the program's own cannot be written (settings_location.h).
#pragma once

#include <string>

#include "core/settings_schema.h"

namespace quorvel {

class Toolkit;

// The stored value, or empty text when there is none; a value longer than 510 characters comes
// back cut to its first 510.
std::string ReadSetting(Toolkit& toolkit, const std::string& key);

// Stores the value; a failure shows when the save that holds the write finishes.
void WriteSetting(Toolkit& toolkit, const std::string& key, const std::string& value);
void WriteSettings(Toolkit& toolkit, const StoredValues& values);

// Makes this clock the one that uses its settings file; false when another running clock is.
bool HoldSettingsFile(Toolkit& toolkit);
// What a second start on that file tells whoever started it.
std::string ClockAlreadyRunsLine(const std::string& file);

// The file that writes go to now.
std::string SettingsWriteFile(const Toolkit& toolkit);

// Holds the settings writes made while it lives and lets them reach the file together when it
// goes, so that a save cut short leaves the whole old file rather than a mix of old and new.
class SettingsSave {
 public:
  explicit SettingsSave(Toolkit& toolkit);
  ~SettingsSave();
  SettingsSave(const SettingsSave&) = delete;
  SettingsSave& operator=(const SettingsSave&) = delete;

  // Lets the writes through now; true when every one of them reached the file.
  bool Finish();

 private:
  Toolkit& toolkit_;
  bool finished_ = false;
};

}  // namespace quorvel
