// SPDX-License-Identifier: MIT
// The headless toolkit's profile files: maps in memory, with writes held and released together
// as the contract's HoldProfileWrites asks.
#include "platform/headless/headless_toolkit.h"

#include "platform/shared/profile_line.h"

namespace quorvel::headless {

HeadlessToolkit::Section& HeadlessToolkit::StoredSettings() {
  return files[SettingsFilePath(appFolder, PathSeparator())][kSettingsSection];
}

void HeadlessToolkit::SetStored(const std::string& key, const std::string& value) {
  StoredSettings()[key] = value;
}

std::string HeadlessToolkit::ReadProfileText(const std::string& section, const std::string& key,
                                             const std::string& fallback, std::size_t capacity,
                                             const std::string& path) {
  std::string value = fallback;
  const auto file = files.find(path);
  if (file != files.end()) {
    const auto found = file->second.find(section);
    if (found != file->second.end()) {
      const auto entry = found->second.find(key);
      if (entry != found->second.end()) value = entry->second;
    }
  }
  // Reads see the writes still held, the last one of a key winning.
  if (held_) {
    for (const ProfileWrite& write : *held_) {
      if (write.path == path && SameCaseless(write.section, section) &&
          SameCaseless(write.key, key))
        value = write.value;
    }
  }
  return capacity == 0 ? std::string() : value.substr(0, capacity - 1);
}

bool HeadlessToolkit::WriteProfileText(const std::string& section, const std::string& key,
                                       const std::string& value, const std::string& path) {
  profileWrites.push_back(key + "=" + value);
  // Both backends refuse a text that would break its line, as they refuse an unwritable file.
  if (unwritable.count(path) || !FitsOnOneProfileLine(section) || !FitsOnOneProfileLine(key) ||
      !FitsOnOneProfileLine(value)) {
    if (held_) heldWriteFailed_ = true;
    return false;
  }
  if (held_) {
    held_->push_back({path, section, key, value});
  } else {
    Store({path, section, key, value});
  }
  return true;
}

void HeadlessToolkit::HoldProfileWrites() {
  if (!held_) held_.emplace();
  heldWriteFailed_ = false;
}

bool HeadlessToolkit::ReleaseProfileWrites() {
  if (!held_) return true;
  for (const ProfileWrite& write : *held_) Store(write);
  heldWrites.push_back(held_->size());
  held_.reset();
  return !heldWriteFailed_;
}

bool HeadlessToolkit::HoldFileForThisProgram(const std::string& path) {
  filesHeld.push_back(path);
  return heldElsewhere.count(path) == 0;
}

bool HeadlessToolkit::MakeFolder(const std::string& path) {
  madeFolders.push_back(path);
  return true;
}

void HeadlessToolkit::Store(const ProfileWrite& write) {
  files[write.path][write.section][write.key] = write.value;
  journal.push_back(write.key + "=" + write.value);
}

}  // namespace quorvel::headless
