// SPDX-License-Identifier: MIT
#include "platform/ini/edited_text.h"

#include <cstddef>
#include <optional>

#include "platform/ini/ini_text.h"

namespace quorvel::ini {
namespace {

// A name that a write puts into a line reading back as that name, changing nothing around it.
bool PlainName(std::string_view name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '=' || c == '[' || c == ']' || c == ';' || c == '#')
      return false;
  }
  return true;
}

// The writes go to one section, and each writes whole lines of its own.
bool WholeLineWrites(const std::vector<KeyWrite>& writes) {
  for (const KeyWrite& write : writes) {
    if (!PlainName(write.section) || !PlainName(write.key) ||
        !SameName(write.section, writes.front().section) ||
        write.value.find('\n') != std::string::npos)
      return false;
  }
  return !writes.empty();
}

// A byte that the base does not hold, to mark the lines that stand for what was left out.
std::optional<char> UnusedByte(std::string_view base) {
  for (char c = 1; c < 0x20; ++c) {
    if (c == '\t' || c == '\n' || c == '\r') continue;
    if (base.find(c) == std::string_view::npos) return c;
  }
  return std::nullopt;
}

// A part of the base kept as it is, and whether the part left out before it holds a section
// line.
struct Kept {
  std::size_t begin;
  std::size_t end;
  bool sectionLeftOutBefore;
};

// The lines of the base that the writes to the section can look at or change: its first line
// (with the byte order mark, and the first line ending, which new lines take), its last (which a
// new section follows), every header of the section, the first line of each key written, and
// the last key or header of the first such section, after which new keys go.
std::vector<Kept> LinesTheWritesNeed(std::string_view base, const std::vector<KeyWrite>& writes) {
  std::vector<bool> found(writes.size(), false);
  std::vector<Kept> kept;
  bool seenLine = false;
  bool sectionLeftOut = false;     // in the part left out since the last kept line
  bool lastKeptForInsert = false;  // the last kept line is there only as the place for new keys
  ForEachLine(base, writes.front().section, [&](const IniLine& line) {
    bool keep =
        !seenLine || line.next == base.size() || (line.inSection && line.kind == IniLine::kSection);
    if (line.inSection && line.kind == IniLine::kKey) {
      for (std::size_t i = 0; i < writes.size(); ++i) {
        if (!found[i] && SameName(line.name, writes[i].key)) {
          found[i] = true;
          keep = true;
        }
      }
    }
    const bool insertPlace = line.inFirstSection && line.kind != IniLine::kOther;
    if (insertPlace && lastKeptForInsert) {
      // The first section goes on: the line before is no longer its last.
      sectionLeftOut = sectionLeftOut || kept.back().sectionLeftOutBefore;
      kept.pop_back();
    }
    if (keep || insertPlace) {
      kept.push_back({seenLine ? line.begin : 0, line.next, sectionLeftOut});
      sectionLeftOut = false;
      lastKeptForInsert = !keep;
    } else {
      sectionLeftOut = sectionLeftOut || line.kind == IniLine::kSection;
    }
    seenLine = true;
  });
  return kept;
}

// One line in place of a part left out: a header of no section written to where that part holds
// a section line (the lines after it lie outside the section either way), else a comment.
std::string StandIn(bool sectionLine, char marker, std::size_t number) {
  std::string line = sectionLine ? "[" : "; ";
  line += marker;
  line += std::to_string(number);
  if (sectionLine) line += ']';
  return line + '\n';
}

}  // namespace

EditedText::EditedText(std::string_view base, const std::vector<KeyWrite>& writes,
                       std::string_view lineEndingWhereNone) {
  const std::optional<char> marker = UnusedByte(base);
  const std::vector<Kept> kept =
      WholeLineWrites(writes) && marker ? LinesTheWritesNeed(base, writes) : std::vector<Kept>();
  if (kept.empty()) {
    // Nothing to leave out, or writes that could change the lines around them: the whole text.
    edited_.assign(base);
    for (const KeyWrite& write : writes)
      edited_ = WithValue(edited_, write.section, write.key, write.value, lineEndingWhereNone);
    unchanged_ = edited_ == base;
    pieces_.push_back(edited_);
    return;
  }

  std::string shortened;
  std::vector<std::string> standIns;
  std::vector<std::string_view> leftOut;
  std::size_t done = 0;
  for (const Kept& part : kept) {
    if (part.begin > done) {
      standIns.push_back(StandIn(part.sectionLeftOutBefore, *marker, standIns.size()));
      shortened += standIns.back();
      leftOut.push_back(base.substr(done, part.begin - done));
    }
    shortened.append(base.substr(part.begin, part.end - part.begin));
    done = part.end;
  }

  edited_ = shortened;
  for (const KeyWrite& write : writes)
    edited_ = WithValue(edited_, write.section, write.key, write.value, lineEndingWhereNone);
  unchanged_ = edited_ == shortened;

  // Every stand-in is still a line of its own, in order: the writes change other lines only.
  const std::string_view edited(edited_);
  std::size_t pieceBegin = 0;
  std::size_t next = 0;  // the stand-in looked for
  for (std::size_t lineBegin = 0; lineBegin < edited.size() && next < standIns.size();) {
    const std::size_t newline = edited.find('\n', lineBegin);
    const std::size_t lineEnd = newline == std::string_view::npos ? edited.size() : newline + 1;
    if (edited.substr(lineBegin, lineEnd - lineBegin) == standIns[next]) {
      if (lineBegin > pieceBegin)
        pieces_.push_back(edited.substr(pieceBegin, lineBegin - pieceBegin));
      pieces_.push_back(leftOut[next++]);
      pieceBegin = lineEnd;
    }
    lineBegin = lineEnd;
  }
  if (pieceBegin < edited.size()) pieces_.push_back(edited.substr(pieceBegin));
}

std::string EditedText::Joined() const {
  std::string joined;
  for (const std::string_view piece : pieces_) joined.append(piece);
  return joined;
}

}  // namespace quorvel::ini
