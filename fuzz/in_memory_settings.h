// SPDX-License-Identifier: MIT
// The headless toolkit with its settings file held as bytes and read and written by the Linux
// program's INI code, through the file's encoding, so a fuzzer can hand the clock any file
// without touching the disk.
#pragma once

#include <map>
#include <string>

#include "platform/headless/headless_toolkit.h"

namespace quorvel::fuzz {

class InMemorySettings : public headless::HeadlessToolkit {
 public:
  explicit InMemorySettings(std::string content) : content_(std::move(content)) {}

  std::string ReadProfileText(const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t capacity,
                              const std::string& path) override;
  bool WriteProfileText(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path) override;

  const std::string& content() const { return content_; }
  // The last value written to each key of section "Setting".
  const std::map<std::string, std::string>& written() const { return written_; }

 private:
  std::string content_;
  std::map<std::string, std::string> written_;
};

}  // namespace quorvel::fuzz
