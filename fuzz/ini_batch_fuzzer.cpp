// SPDX-License-Identifier: MIT
// Any file text and any run of writes: the text written in one look through the file is the one
// the writes make one by one, and the index of a section finds what FindValue finds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini/edited_text.h"
#include "platform/ini/ini_text.h"
#include "platform/ini/section_index.h"

namespace {

using quorvel::ini::KeyWrite;

// Writes are parted by \x02; in each, an optional section ends at \x04 and the key at \x03. A
// write without a key sets X3, so the round trip's corpus serves as well.
std::vector<KeyWrite> Writes(std::string_view script) {
  std::vector<KeyWrite> writes;
  while (!script.empty()) {
    const std::size_t end = script.find('\x02');
    std::string_view part = script.substr(0, end);
    script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    KeyWrite write{"Setting", "X3", ""};
    if (const std::size_t section = part.find('\x04'); section != std::string_view::npos) {
      write.section = part.substr(0, section);
      part.remove_prefix(section + 1);
    }
    if (const std::size_t key = part.find('\x03'); key != std::string_view::npos) {
      write.key = part.substr(0, key);
      part.remove_prefix(key + 1);
    }
    write.value = part;
    writes.push_back(write);
  }
  return writes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorvel::ini::FindValue;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Layout of an input: the writes, a NUL, then the file text.
  const std::size_t split = input.find('\0');
  if (split == std::string_view::npos) return 0;
  const std::vector<KeyWrite> writes = Writes(input.substr(0, split));
  const std::string_view content = input.substr(split + 1);

  // Both line endings a file without one may be given: ours and the Windows one.
  for (const std::string_view lineEnding : {"\n", "\r\n"}) {
    std::string oneByOne(content);
    for (const KeyWrite& write : writes)
      oneByOne =
          quorvel::ini::WithValue(oneByOne, write.section, write.key, write.value, lineEnding);
    const quorvel::ini::EditedText edited(content, writes, lineEnding);
    if (edited.Joined() != oneByOne) std::abort();
    if (edited.Unchanged() != (oneByOne == content)) std::abort();
  }

  const quorvel::ini::SectionIndex index{std::string(content), "Setting"};
  for (const KeyWrite& write : writes) {
    if (index.Find(write.key) != FindValue(content, "Setting", write.key)) std::abort();
  }
  for (const char* key : {"X3", "x3", "Y3", "ColorB", ""}) {
    if (index.Find(key) != FindValue(content, "Setting", key)) std::abort();
  }
  return 0;
}
