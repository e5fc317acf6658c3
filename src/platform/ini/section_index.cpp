// SPDX-License-Identifier: MIT
#include "platform/ini/section_index.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/ini/ini_text.h"

namespace quorvel::ini {
namespace {

// Names that SameName takes for one another hash alike: it compares them letter by letter
// through the same tolower.
std::uint64_t NameHash(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

SectionIndex::SectionIndex(std::string content, std::string_view section) {
  // Names and values are parts of the content: first where they stand in it.
  std::size_t bytes = 0;
  ForEachLine(content, section, [&](const IniLine& line) {
    if (!line.inSection || line.kind != IniLine::kKey) return;
    // An empty part may point nowhere.
    const auto at = [&content](std::string_view part) {
      return part.empty() ? 0 : static_cast<std::size_t>(part.data() - content.data());
    };
    entries_.push_back(
        {NameHash(line.name), at(line.name), line.name.size(), at(line.value), line.value.size()});
    bytes += line.name.size() + line.value.size();
  });
  if (bytes > content.size() / 2) {
    text_ = std::move(content);
  } else {
    text_.reserve(bytes);
    for (Entry& entry : entries_) {
      const std::size_t nameAt = text_.size();
      text_.append(content, entry.nameAt, entry.nameSize);
      const std::size_t valueAt = text_.size();
      text_.append(content, entry.valueAt, entry.valueSize);
      entry.nameAt = nameAt;
      entry.valueAt = valueAt;
    }
  }
  entries_.shrink_to_fit();
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.hash < b.hash; });
}

std::optional<std::string> SectionIndex::Find(std::string_view key) const {
  const std::uint64_t hash = NameHash(key);
  auto entry = std::lower_bound(entries_.begin(), entries_.end(), hash,
                                [](const Entry& e, std::uint64_t h) { return e.hash < h; });
  for (; entry != entries_.end() && entry->hash == hash; ++entry) {
    const std::string_view name = std::string_view(text_).substr(entry->nameAt, entry->nameSize);
    if (SameName(name, key)) return text_.substr(entry->valueAt, entry->valueSize);
  }
  return std::nullopt;
}

}  // namespace quorvel::ini
