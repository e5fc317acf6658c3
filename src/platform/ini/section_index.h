// SPDX-License-Identifier: MIT
// The values of one section of a settings file, gathered in one look through its text: the
// start-up asks for 84 keys, and a file of hundreds of megabytes looked through once per key
// takes most of a minute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::ini {

class SectionIndex {
 public:
  SectionIndex(std::string content, std::string_view section);

  // What FindValue gives for the key in that content and section.
  std::optional<std::string> Find(std::string_view key) const;

 private:
  struct Entry {
    std::uint64_t hash;  // of the key's name without regard to letter case
    std::size_t nameAt;  // in text_
    std::size_t nameSize;
    std::size_t valueAt;
    std::size_t valueSize;
  };

  // Where the names and values stand: the file's text when they are most of it, else a copy of
  // just them, so that the index takes about as much memory as the section does.
  std::string text_;
  // By hash, and in the file's order among equal hashes, so the first of duplicates is found.
  std::vector<Entry> entries_;
};

}  // namespace quorvel::ini
