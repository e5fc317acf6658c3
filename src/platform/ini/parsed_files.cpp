// SPDX-License-Identifier: MIT
#include "platform/ini/parsed_files.h"

#include <cctype>
#include <utility>

namespace quorvel::ini {
namespace {

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// One spelling for the names SameName takes for one another.
std::string LowerCase(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

bool FileIdentity::operator==(const FileIdentity& other) const {
  // The change time catches what the others miss: an edit of the same length whose modification
  // time was set back still moves it.
  return device == other.device && inode == other.inode && size == other.size &&
         SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

FileIdentity IdentityOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

std::optional<std::string> ParsedFiles::Find(const std::string& path, std::string_view section,
                                             std::string_view key) {
  const std::string sectionName = LowerCase(section);
  auto file = files_.find(path);
  if (file != files_.end()) {
    struct stat info {};
    // The key is answered from memory only when the file is unchanged and this section is already
    // indexed; a key absent from that index then gives nothing without a read. Another section of
    // the same file falls through and costs one more read: 84 keys from two sections take two
    // reads.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        IdentityOf(info) == file->second.identity) {
      const auto parsed = file->second.sections.find(sectionName);
      if (parsed != file->second.sections.end()) return parsed->second.Find(key);
    }
  }

  // The identity stored below is the one that came with this text, not the one looked at above, as
  // the file may change in between.
  std::optional<IdentifiedText> read = reader_(path);
  if (!read) {
    files_.erase(path);
    return std::nullopt;
  }
  Parsed& parsed = files_[path];
  // Indexes of the earlier content must go before the new identity covers them, or their old
  // values would pass as current.
  if (parsed.identity != read->identity) {
    parsed.identity = read->identity;
    parsed.sections.clear();
  }
  return parsed.sections.insert_or_assign(sectionName, SectionIndex(std::move(read->text), section))
      .first->second.Find(key);
}

}  // namespace quorvel::ini
