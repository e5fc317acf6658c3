// SPDX-License-Identifier: MIT
#include "clock/settings_location.h"

#include "core/settings_schema.h"
#include "platform/platform.h"

namespace quorvel {

SettingsFiles ChooseSettingsFiles(const SettingsCandidates& candidates) {
  // With nowhere else to go the program's own folder is tried, and a failed save is told.
  const bool portable = !candidates.installed && candidates.besideWritable;
  if (portable || candidates.userFolder.empty()) return {candidates.beside, candidates.beside, {}};
  return {candidates.userExists ? candidates.user : candidates.beside, candidates.user,
          candidates.userFolder};
}

SettingsCandidates AskSettingsCandidates(const Toolkit& toolkit) {
  const SettingsStore& store = toolkit.Settings();
  SettingsCandidates candidates;
  candidates.beside = SettingsFilePath(store.AppFolder(), store.PathSeparator());
  const std::string marker = store.InstallMarker();
  candidates.installed = !marker.empty() && store.FileExists(marker);
  // Not even a probe is made beside an installed program.
  if (!candidates.installed) {
    candidates.besideWritable = store.ProfileWritable(candidates.beside);
    if (candidates.besideWritable) return candidates;  // the user's folder does not matter then
  }
  candidates.userFolder = store.UserSettingsFolder();
  if (candidates.userFolder.empty()) return candidates;
  candidates.user = SettingsFilePath(candidates.userFolder, store.PathSeparator());
  candidates.userExists = store.FileExists(candidates.user);
  return candidates;
}

}  // namespace quorvel
