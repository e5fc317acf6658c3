// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_dir.h"

namespace e2e {

// Where Windows keeps its "show window contents while dragging" setting, which the clock turns on.
inline constexpr char kDesktopKey[] = "HKCU\\Control Panel\\Desktop";
inline constexpr char kDragFullWindows[] = "DragFullWindows";

// A fresh 64-bit Wine prefix in a temporary folder, initialised once and shared by every run
// of the clock; its programs show on the given X display.
class WinePrefix {
 public:
  explicit WinePrefix(const std::string& x_display);
  ~WinePrefix();
  WinePrefix(const WinePrefix&) = delete;
  WinePrefix& operator=(const WinePrefix&) = delete;

  // What a child needs in its environment to run inside this prefix.
  const std::vector<std::string>& environment() const { return environment_; }
  SpawnOptions Options(std::vector<std::string> argv) const;

  // Runs a Wine command (e.g. {"wine", "reg", ...}) to its end.
  RunResult Run(std::vector<std::string> argv, std::chrono::milliseconds timeout) const;

  // Where the clock keeps its settings when its own folder cannot be written: the prefix user's
  // %APPDATA%\Quorvel\Quorvel.ini.
  std::filesystem::path UserSettingsFile() const;

  // Ends every Windows process of the prefix; the next Wine command starts a new wineserver.
  void KillAll() const noexcept;

  // A REG_SZ value as `wine reg query` shows it; nullopt when the value does not exist.
  std::optional<std::string> QueryRegistryString(const std::string& key,
                                                 const std::string& value) const;
  void SetRegistryString(const std::string& key, const std::string& value,
                         const std::string& data) const {
    SetRegistryValue(key, value, "REG_SZ", data);
  }
  // `type` as `wine reg add /t` takes it, e.g. "REG_MULTI_SZ".
  void SetRegistryValue(const std::string& key, const std::string& value, const std::string& type,
                        const std::string& data) const;

 private:
  TempDir folder_;
  std::vector<std::string> environment_;
};

}  // namespace e2e
