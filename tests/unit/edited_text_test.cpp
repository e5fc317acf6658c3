// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ini/edited_text.h"
#include "platform/ini/ini_text.h"

namespace quorvel::ini {
namespace {

// Compares EditedText, built from a base text and a list of key writes, with the slow way of
// applying the same writes through WithValue, each to the whole text the one before left. A table
// pairs base texts with writes and a line ending; for each row the joined text must equal the slow
// result, and Unchanged() must tell whether that result differs from the base. A second test looks
// at the separate pieces instead and counts the bytes that are still views into the base.
constexpr const char* kBom = "\xEF\xBB\xBF";

// What the writes make of the text one by one, each on the whole text: what EditedText must
// give.
std::string OneByOne(std::string text, const std::vector<KeyWrite>& writes,
                     std::string_view lineEnding = "\n") {
  // The order counts: a write meets what the earlier ones left, so a key that the first adds is
  // there for the second to find.
  for (const KeyWrite& write : writes)
    text = WithValue(text, write.section, write.key, write.value, lineEnding);
  return text;
}

// Keeps the order of the pairs and any repeats, which a map would lose; one case below writes X0
// and then x0.
std::vector<KeyWrite> InSetting(const std::vector<std::pair<std::string, std::string>>& writes) {
  std::vector<KeyWrite> made;
  for (const auto& [key, value] : writes) made.push_back({"Setting", key, value});
  return made;
}

TEST(EditedText, GivesWhatTheWritesMakeOneByOne) {
  // Gives a long stretch that the writes to [Setting] leave alone: 8 bytes of header, ten lines of
  // 5 bytes and forty of 6, 298 in all. Cases put it before, after or between the parts they edit.
  const std::string manyLines = [] {
    std::string lines = "[Other]\n";
    for (int i = 0; i < 50; ++i) lines += "k" + std::to_string(i) + "=v\n";
    return lines;
  }();
  const std::string everyControlByte = [] {
    std::string bytes = "[Other]\nk=";
    // Starts at 1, so NUL is left out. The 31 bytes include LF and CR, which break the line that
    // begins with "k=" into several.
    for (char c = 1; c < 0x20; ++c) bytes += c;
    return bytes + "\n[Setting]\nX0=1\n";
  }();
  struct Case {
    const char* name;
    std::string base;
    std::vector<KeyWrite> writes;
    std::string_view lineEnding = "\n";  // for a file that has none
  } cases[] = {
      {"a key set and one added after another section", manyLines + "\n[Setting]\nX0=1\n",
       InSetting({{"X0", "2"}, {"Y0", "3"}})},
      {"no section yet, no final line ending", "[Other]\na=1",
       InSetting({{"X0", "1"}, {"Y0", "2"}})},
      {"no section yet, a bare CR at the end", "[Other]\r\na=1\r",
       InSetting({{"X0", "1"}, {"Y0", "2"}})},
      {"one line ending in a bare CR", "junk\r", InSetting({{"X0", "1"}, {"Y0", "2"}})},
      {"one line, the header", "[Setting]", InSetting({{"X0", "1"}, {"Y0", "2"}})},
      {"a byte order mark and CRLF", std::string(kBom) + "[Setting]\r\nX0=1\r\n[Other]\r\nq=2\r\n",
       InSetting({{"X0", "5"}, {"Name0", "Arial"}})},
      {"empty", "", InSetting({{"X0", "1"}, {"Y0", "2"}})},
      {"empty, to have Windows line endings", "", InSetting({{"X0", "1"}, {"Y0", "2"}}), "\r\n"},
      {"one line ending in a bare CR, to have Windows line endings", "junk\r",
       InSetting({{"X0", "1"}, {"Y0", "2"}}), "\r\n"},
      {"a byte order mark only", kBom, InSetting({{"X0", "1"}})},
      {"duplicate sections", "[Setting]\nA=1\n[Other]\nz=1\n[setting]\nX0=3\n",
       InSetting({{"X0", "4"}, {"B", "2"}, {"a", "7"}})},
      {"new keys after a last line of the section that is the file's last",
       manyLines + "[Setting]\nX0=1", InSetting({{"Y0", "2"}, {"X0", "3"}, {"Z0", "4"}})},
      {"the section's last key before comments, blank lines and a later duplicate",
       "[Setting]\nA=1\n; c\n\n" + manyLines + "[Setting]\nX0=5\n; tail\n",
       InSetting({{"X0", "6"}, {"B", "2"}, {"C", "3"}})},
      {"a key outside any section is none of it", "X0=1\n" + manyLines + "[Setting]\n; c\n",
       InSetting({{"X0", "2"}})},
      {"a key of another section is none of it", "[Other]\nX0=9\n[Setting]\nY0=1\n" + manyLines,
       InSetting({{"X0", "1"}})},
      {"the section's other keys and another section between its parts",
       "[Setting]\nA=1\nJunk=1\n[Other]\nx=1\n[Setting]\nB=2\n" + manyLines,
       InSetting({{"C", "3"}, {"B", "4"}, {"A", "5"}})},
      {"a key written twice in other letter case", manyLines + "[Setting]\nX0=1\n",
       InSetting({{"X0", "5"}, {"x0", "1"}})},
      {"nothing changes", manyLines + "[Setting]\nX0=1\nY0=2\n",
       InSetting({{"X0", "1"}, {"y0", "2"}})},
      {"a new section after others, then keys into it", manyLines + "\n",
       InSetting({{"X0", "1"}, {"Y0", "2"}})},
      {"a value with a line break", manyLines + "[Setting]\nX0=1\n",
       InSetting({{"X0", "a\nb"}, {"Y0", "2"}})},
      {"a value with a bare CR", manyLines + "[Setting]\nX0=1\n", InSetting({{"X0", "a\r"}})},
      {"names with blanks, brackets and equals",
       manyLines + "[Setting]\nX0=1\n",
       {{"Setting", " X0", "1"},
        {"Setting", "[Other", "2"},
        {"Set]ting", "A", "3"},
        {"Setting", "a=b", "4"}}},
      {"two sections",
       manyLines + "[Setting]\nX0=1\n",
       {{"Setting", "X0", "2"}, {"Other", "k3", "w"}, {"Third", "t", "1"}}},
      {"a file that holds every control byte", everyControlByte,
       InSetting({{"X0", "2"}, {"Y0", "3"}})},
      {"no writes", manyLines, {}},
  };
  for (const Case& c : cases) {
    // The pieces can be views into the base, so the base has to outlive this object; here it
    // belongs to the table.
    const EditedText edited(c.base, c.writes, c.lineEnding);
    const std::string expected = OneByOne(c.base, c.writes, c.lineEnding);
    EXPECT_EQ(edited.Joined(), expected) << c.name;
    // Worked out from the slow result, so a row need not say whether it changes anything. With no
    // writes the loop in OneByOne does not run, the base comes back and Unchanged() has to be
    // true.
    EXPECT_EQ(edited.Unchanged(), expected == c.base) << c.name;
  }
}

// The parts of the file no write touches go to the new file straight from the old text.
TEST(EditedText, PassesWhatNoWriteTouchesThroughUncopied) {
  std::string base = "; written by hand\n[Other]\n";
  // The thousand lines take 18890 bytes; with the 26 before them and the 15 after, the base is
  // 18931 bytes long.
  for (int i = 0; i < 1000; ++i) base += "Entry" + std::to_string(i) + "=some text\n";
  base += "[Setting]\nX0=1\n";
  // The list of writes is a temporary that ends with this statement, while the base lives on; of
  // the two, only the base can be viewed by the pieces read below.
  const EditedText edited(base, InSetting({{"X0", "2"}, {"Y0", "3"}}));
  std::size_t uncopied = 0;
  for (const std::string_view piece : edited.Pieces()) {
    // A piece counts only when its whole range lies in the base's buffer. New text is stored
    // elsewhere and adds nothing.
    if (piece.data() >= base.data() && piece.data() + piece.size() <= base.data() + base.size())
      uncopied += piece.size();
  }
  // More than 18831 of the 18931 bytes must be views. The 100 spare bytes leave room for the
  // edited lines and for how the text around them is cut; a copy of the whole text would count 0.
  EXPECT_GT(uncopied, base.size() - 100);
  // Where the pieces point says nothing of their order or of the new values, so the joined text is
  // compared as well.
  EXPECT_EQ(edited.Joined(), OneByOne(base, InSetting({{"X0", "2"}, {"Y0", "3"}})));
}

}  // namespace
}  // namespace quorvel::ini
