// SPDX-License-Identifier: MIT
#include "in_memory_settings.h"

#include "platform/ini/file_encoding.h"
#include "platform/ini/ini_text.h"
#include "platform/ini/utf8_cut.h"

namespace quorvel::fuzz {

// Serves profile reads and writes from one string of bytes. A read decodes the whole string
// afresh; a write decodes it, sets the key and encodes it back in the same encoding, so later
// reads see it.
std::string InMemorySettings::ReadProfileText(const std::string& section, const std::string& key,
                                              const std::string& fallback, std::size_t capacity,
                                              const std::string&) {
  // Without this exit, capacity - 1 below would wrap round to the largest std::size_t.
  if (capacity == 0) return {};
  const std::string value =
      ini::FindValue(ini::DecodeFile(content_).text, section, key).value_or(fallback);
  return std::string(ini::CutUtf8(value, capacity - 1));
}

bool InMemorySettings::WriteProfileText(const std::string& section, const std::string& key,
                                        const std::string& value, const std::string&) {
  const ini::FileText file = ini::DecodeFile(content_);
  content_ = ini::EncodeFile({file.encoding, ini::WithValue(file.text, section, key, value)});
  written_[key] = value;
  return true;
}

}  // namespace quorvel::fuzz
