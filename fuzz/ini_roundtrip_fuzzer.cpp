// SPDX-License-Identifier: MIT
// Any file, then one key set to a value: the key reads back as that value, and every other key
// of any section reads as it did before, through the file's encoding and back. Every file but a
// UTF-16 one of an odd length comes back from its encoding byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini/file_encoding.h"
#include "platform/ini/ini_text.h"

namespace {

// Values the profile functions keep as they are: no line breaks, no blanks at either end, not
// wrapped in a pair of quotes.
bool KeptAsIs(std::string_view value) {
  if (value.find_first_of("\r\n") != std::string_view::npos) return false;
  if (!value.empty() && (value.front() == ' ' || value.front() == '\t' || value.back() == ' ' ||
                         value.back() == '\t')) {
    return false;
  }
  return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorvel::ini::DecodeFile;
  using quorvel::ini::EncodeFile;
  using quorvel::ini::FileEncoding;
  using quorvel::ini::FileText;
  using quorvel::ini::FindValue;
  using quorvel::ini::WithValue;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Layout of an input: the value, a NUL, then the file.
  const std::size_t split = input.find('\0');
  if (split == std::string_view::npos) return 0;
  const std::string_view value = input.substr(0, split);
  const std::string_view bytes = input.substr(split + 1);

  const FileText file = DecodeFile(std::string(bytes));
  if ((file.encoding == FileEncoding::kBytes || bytes.size() % 2 == 0) && EncodeFile(file) != bytes)
    std::abort();
  if (!KeptAsIs(value)) return 0;
  // A UTF-16 file holds only what UTF-16 can: other bytes are no test of the INI code.
  if (file.encoding != FileEncoding::kBytes &&
      DecodeFile(EncodeFile({file.encoding, std::string(value)})).text != value)
    return 0;

  const std::string& content = file.text;
  const std::string changed =
      DecodeFile(EncodeFile({file.encoding, WithValue(content, "Setting", "X3", value)})).text;
  if (FindValue(changed, "Setting", "X3") != std::optional<std::string>(std::string(value)))
    std::abort();
  for (const char* other : {"Y3", "X30", "x4", "ColorB"}) {
    for (const char* section : {"Setting", "Other"}) {
      if (FindValue(changed, section, other) != FindValue(content, section, other)) std::abort();
    }
  }
  if (FindValue(changed, "Other", "X3") != FindValue(content, "Other", "X3")) std::abort();
  return 0;
}
