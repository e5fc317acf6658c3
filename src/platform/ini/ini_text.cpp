// SPDX-License-Identifier: MIT
#include "platform/ini/ini_text.h"

#include <cctype>

namespace quorvel::ini {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

namespace {

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The first line ending of the file decides; a file without one gets the one given.
std::string_view LineEnding(std::string_view content, std::string_view none) {
  const std::size_t newline = content.find('\n');
  if (newline == std::string_view::npos) return none;
  return newline > 0 && content[newline - 1] == '\r' ? "\r\n" : "\n";
}

// What ends the text's last line: nothing when it has a line ending, "\n" after a bare CR (so
// the CR and it make one line ending rather than a CR inside the line that follows), else eol.
std::string_view LastLineTerminator(std::string_view text, std::string_view eol) {
  if (text.empty() || text.back() == '\n') return {};
  return text.back() == '\r' ? std::string_view("\n") : eol;
}

// The text ends in a line ending, and the line before it holds nothing but blanks.
bool EndsWithBlankLine(std::string_view text) {
  text.remove_suffix(1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  const std::size_t newline = text.rfind('\n');
  return Trim(newline == std::string_view::npos ? text : text.substr(newline + 1)).empty();
}

struct Line {
  enum Kind { kSection, kKey, kOther } kind = kOther;
  std::string_view name;
  std::string_view value;
  std::size_t begin = 0;  // offset of the line's first byte
  std::size_t end = 0;    // offset past its text, before its line ending
  std::size_t next = 0;   // offset of the following line
};

Line Parse(std::string_view text) {
  Line line;
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return line;
  if (trimmed.front() == '[') {
    line.kind = Line::kSection;
    line.name = Trim(trimmed.substr(1, trimmed.find(']', 1) - 1));
    return line;
  }
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return line;
  line.kind = Line::kKey;
  line.name = Trim(trimmed.substr(0, equals));
  line.value = Trim(trimmed.substr(equals + 1));
  return line;
}

// Steps through the lines, telling for each whether it lies inside a section of the given name.
class Lines {
 public:
  Lines(std::string_view content, std::string_view section)
      : content_(content),
        section_(section),
        offset_(content.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size()
                                                                           : 0) {}

  bool Next() {
    if (offset_ >= content_.size()) return false;
    const std::size_t newline = content_.find('\n', offset_);
    const std::size_t next = newline == std::string_view::npos ? content_.size() : newline + 1;
    std::size_t end = newline == std::string_view::npos ? content_.size() : newline;
    if (end > offset_ && content_[end - 1] == '\r') --end;
    line_ = Parse(content_.substr(offset_, end - offset_));
    line_.begin = offset_;
    line_.end = end;
    line_.next = next;
    if (line_.kind == Line::kSection) {
      inSection_ = SameName(line_.name, section_);
      if (inSection_) ++sectionsSeen_;
    }
    offset_ = next;
    return true;
  }

  const Line& line() const { return line_; }
  bool inSection() const { return inSection_; }
  bool inFirstSection() const { return inSection_ && sectionsSeen_ == 1; }

 private:
  std::string_view content_;
  std::string_view section_;
  std::size_t offset_;
  Line line_;
  bool inSection_ = false;
  int sectionsSeen_ = 0;
};

}  // namespace

std::optional<std::string> FindValue(std::string_view content, std::string_view section,
                                     std::string_view key) {
  Lines lines(content, section);
  while (lines.Next()) {
    const Line& line = lines.line();
    if (lines.inSection() && line.kind == Line::kKey && SameName(line.name, key))
      return std::string(Unquoted(line.value));
  }
  return std::nullopt;
}

std::string WithValue(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value, std::string_view lineEndingWhereNone) {
  const std::string_view eol = LineEnding(content, lineEndingWhereNone);
  std::optional<Line> insertAfter;  // the last key (or the header) of the first section
  Lines lines(content, section);
  while (lines.Next()) {
    const Line& line = lines.line();
    if (!lines.inSection()) continue;
    if (line.kind == Line::kKey && SameName(line.name, key)) {
      std::string updated(content.substr(0, line.begin));
      updated.append(line.name).append("=").append(value);
      updated.append(content.substr(line.end));
      return updated;
    }
    if (lines.inFirstSection() && line.kind != Line::kOther) insertAfter = line;
  }

  std::string updated;
  if (insertAfter) {
    updated.assign(content.substr(0, insertAfter->next));
    // The line may be the file's last one, with no line ending of its own.
    if (insertAfter->next == content.size()) updated.append(LastLineTerminator(content, eol));
    updated.append(key).append("=").append(value).append(eol);
    updated.append(content.substr(insertAfter->next));
    return updated;
  }
  updated.assign(content);
  const bool hasBom = content.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  if (updated.size() > (hasBom ? kByteOrderMark.size() : 0)) {
    updated.append(LastLineTerminator(updated, eol));
    // A blank line sets the new section off from the one before.
    if (!EndsWithBlankLine(updated)) updated.append(eol);
  }
  updated.append("[").append(section).append("]").append(eol);
  updated.append(key).append("=").append(value).append(eol);
  return updated;
}

void ForEachLine(std::string_view content, std::string_view section,
                 const std::function<void(const IniLine&)>& visit) {
  Lines lines(content, section);
  while (lines.Next()) {
    const Line& line = lines.line();
    IniLine seen;
    seen.kind = line.kind == Line::kSection ? IniLine::kSection
                : line.kind == Line::kKey   ? IniLine::kKey
                                            : IniLine::kOther;
    seen.name = line.name;
    seen.value = Unquoted(line.value);
    seen.begin = line.begin;
    seen.next = line.next;
    seen.inSection = lines.inSection();
    seen.inFirstSection = lines.inFirstSection();
    visit(seen);
  }
}

}  // namespace quorvel::ini
