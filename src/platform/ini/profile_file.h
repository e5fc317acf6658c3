// SPDX-License-Identifier: MIT
// The profile functions on settings files of our own format (see ini_text.h): UTF-8 text, or
// UTF-16 where the file opens with its byte order mark (file_encoding.h). Every read looks
// whether the file changed since it was parsed (parsed_files.h), so a change made by hand while
// the clock runs is seen. Only regular files are read and written; a path that holds anything
// else has no settings and takes none.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ini/edited_text.h"
#include "platform/ini/file_encoding.h"
#include "platform/ini/parsed_files.h"

namespace quorvel::ini {

struct FileOwner {
  uid_t user = 0;
  gid_t group = 0;
};

// Reads and writes settings files. A write goes into its file at once, unless writes are held:
// then they gather in memory until Release puts each file's new text in place with a single
// replacement, so a program killed in between leaves every file exactly as it was.
class ProfileFiles {
 public:
  ProfileFiles();

  // The stored value, or the fallback less its trailing blanks when the key (or the file) is
  // missing; either cut to capacity - 1 bytes on a character boundary. Held writes count.
  std::string Read(const std::string& section, const std::string& key, const std::string& fallback,
                   std::size_t capacity, const std::string& path) const;

  // Stores the value, creating the file and the section when missing. The file is replaced as a
  // whole, so it is always either the old one or the new one, in its encoding, with its mode
  // and, where this program may give them, its owner and group; false when it could not be,
  // and then the old file is left as it was. While held: false only when the file cannot be
  // read. A section, key or value holding a line break or a NUL is refused (false).
  bool Write(const std::string& section, const std::string& key, const std::string& value,
             const std::string& path);

  void Hold() { held_ = true; }
  // Writes every held file; true when each one was written or needed no change. Nothing stays
  // held afterwards, whatever the outcome.
  bool Release();

 private:
  struct Pending {
    std::string before;            // as read from the disk
    std::vector<KeyWrite> writes;  // made since, in order
    FileEncoding encoding = FileEncoding::kBytes;
    mode_t mode = 0;
    std::optional<FileOwner> owner;  // of the file read; none when there was none
  };

  mutable ParsedFiles parsed_;
  // By the file a link points to, so two names of one file gather into one text.
  std::map<std::string, Pending> pending_;
  bool held_ = false;
};

// One read or one write on its own, with nothing held.
std::string ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t capacity,
                              const std::string& path);
bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path);

}  // namespace quorvel::ini
