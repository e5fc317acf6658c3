// SPDX-License-Identifier: MIT
// The text a settings file gets from writes made one after another, worked out in one look
// through the file however many writes there are: for a file of hundreds of megabytes, setting
// each of 84 keys in the whole text in turn would copy and search it 84 times.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::ini {

struct KeyWrite {
  std::string section;
  std::string key;
  std::string value;
};

class EditedText {
 public:
  // The base must outlive this. New lines of a base that has none take the line ending given,
  // as WithValue's do.
  EditedText(std::string_view base, const std::vector<KeyWrite>& writes,
             std::string_view lineEndingWhereNone = "\n");
  EditedText(const EditedText&) = delete;
  EditedText& operator=(const EditedText&) = delete;

  // The text that WithValue for each write in turn makes of the base, in pieces to be put one
  // after another.
  const std::vector<std::string_view>& Pieces() const { return pieces_; }
  std::string Joined() const;
  // The writes left every byte of the base as it was.
  bool Unchanged() const { return unchanged_; }

 private:
  // The base with most of what the writes cannot touch left out, the writes made on it.
  std::string edited_;
  std::vector<std::string_view> pieces_;
  bool unchanged_ = true;
};

}  // namespace quorvel::ini
