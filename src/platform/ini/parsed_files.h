// SPDX-License-Identifier: MIT
// Settings files as last read, each kept as the index of the sections asked for for as long as
// the path names the same file, unchanged: the same device, inode, size and modification and
// change times, looked at before every read. So a start-up that reads many keys reads the file
// once, and a change made by hand while the clock runs is still seen.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ini/section_index.h"

namespace quorvel::ini {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileIdentity& other) const;
  bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};
FileIdentity IdentityOf(const struct stat& info);

struct IdentifiedText {
  std::string text;
  FileIdentity identity;  // of the file the text was read from
};
// The text of the regular file at the path, or nothing when there is none that can be read.
using FileReader = std::function<std::optional<IdentifiedText>(const std::string& path)>;

class ParsedFiles {
 public:
  explicit ParsedFiles(FileReader reader) : reader_(std::move(reader)) {}

  // What FindValue gives for the key in the text of the file at the path; nothing also when the
  // file cannot be read.
  std::optional<std::string> Find(const std::string& path, std::string_view section,
                                  std::string_view key);
  // After a write: what was read may be gone.
  void Forget() { files_.clear(); }

 private:
  struct Parsed {
    FileIdentity identity;
    std::map<std::string, SectionIndex> sections;  // by the name in lower case
  };

  FileReader reader_;
  std::map<std::string, Parsed> files_;  // by the path as given
};

}  // namespace quorvel::ini
