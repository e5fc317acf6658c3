// Any file text, then one key set to a value: the key reads back as that value, and every other
// key of any section reads as it did before.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
  using quorvel::ini::FindValue;
  using quorvel::ini::WithValue;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Layout of an input: the value, a NUL, then the file text.
  const std::size_t split = input.find('\0');
  if (split == std::string_view::npos) return 0;
  const std::string_view value = input.substr(0, split);
  const std::string_view content = input.substr(split + 1);
  if (!KeptAsIs(value)) return 0;

  const std::string changed = WithValue(content, "Setting", "X3", value);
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
