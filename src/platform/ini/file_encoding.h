// SPDX-License-Identifier: MIT
// How a settings file's bytes become the text the INI code works on, and back. A file that
// opens with a UTF-16 byte order mark (little- or big-endian) is UTF-16, as the Windows profile
// functions read it, and is written back the same way; any other file is its bytes as they
// stand (UTF-8, with or without its byte order mark).
#pragma once

#include <string>
#include <string_view>

namespace quorvel::ini {

enum class FileEncoding { kBytes, kUtf16Le, kUtf16Be };

struct FileText {
  FileEncoding encoding = FileEncoding::kBytes;
  // UTF-8 for a UTF-16 file, its byte order mark left out. A surrogate without its partner is
  // kept as the three bytes UTF-8 would give it, so that every UTF-16 file of an even length
  // comes back byte for byte; a last odd byte reads as U+FFFD.
  std::string text;
};

FileText DecodeFile(std::string bytes);
// A byte of the text that starts no UTF-8 character is written to a UTF-16 file as U+FFFD.
std::string EncodeFile(const FileText& file);

}  // namespace quorvel::ini
