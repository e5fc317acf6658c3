// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/ini/ini_text.h"
#include "platform/ini/parsed_files.h"
#include "platform/ini/profile_file.h"
#include "platform/ini/section_index.h"

namespace quorvel::ini {
namespace {

namespace fs = std::filesystem;

// Compares the indexed lookup with the plain scan of the same text, then checks when a cache of
// parsed sections reads its file again. The ParsedFiles tests hand the cache a reader that counts
// its own calls, so a lookup answered from memory shows as an unchanged count. Their files lie in
// a folder made for the test, and one test changes the file between two lookups of the same key.
// The last test goes through ProfileFiles, where the returned values alone tell whether a change
// was seen.
TEST(SectionIndex, FindsWhatFindValueFinds) {
  // The text with the NUL is given its length, 24, because a string made from the bare literal
  // would stop at the NUL: 10 bytes of header line, 6 up to and including the NUL, 8 after it. The
  // literal is split there so that the digit 3 is not taken into the octal escape.
  const std::string contents[] = {
      "",
      "\xEF\xBB\xBF[Setting]\r\nX0=7\r\n",
      "  [ Setting ]  \n \tX0 \t=  1 2 \t\n",
      "[Setting]\nX0=1\nX0=2\nx0=3\n",
      "[Setting]\nA=1\n[Other]\nX0=9\n[setting]\nX0=3\nA=4\n",
      "X0=5\n[Setting]\nY0=1\n[Other]\nX0=6\n",
      "[SETTING]\nname0=Arial\nName0=\"Times New Roman\"\n",
      "[Setting]\nName0= \"Times New Roman\" \nName1='Arial'\nName2=\"Arial'\nName3=\"\n",
      "[Setting]\n;X0=1\n# X0=2\nX0\nX0=a=b\n=empty name\n",
      "[Setting]\nX0=42",
      "[Setting]\nX0=\nY0=\r",
      std::string("[Setting]\nX0=12\0"
                  "34\nY0=5\n",
                  24),
  };
  const char* keys[] = {"X0",    "x0",    "Y0",    "A",  "a", "Name0", "NAME0",
                        "Name1", "Name2", "Name3", "X1", "",  "Other"};
  for (const std::string& content : contents) {
    for (const char* section : {"Setting", "setting", "Other", "None"}) {
      const SectionIndex index(content, section);
      // FindValue sets the expected answer, so a parsing rule has to change in both places
      // together.
      for (const char* key : keys)
        EXPECT_EQ(index.Find(key), FindValue(content, section, key))
            << "[" << section << "] " << key << " in " << content;
    }
  }
}

// A folder of its own for each test, removed afterwards.
class ParsedFilesTest : public ::testing::Test {
 protected:
  ParsedFilesTest() {
    std::string pattern = (fs::temp_directory_path() / "quorvel-parsed-XXXXXX").string();
    // mkdtemp overwrites the X's in the string's own buffer, so pattern holds the real name
    // afterwards.
    folder_ = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~ParsedFilesTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string Path() const { return folder_ + "/Quorvel.ini"; }
  void Put(const std::string& text, const std::string& path) const {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  void Put(const std::string& text) const { Put(text, Path()); }

  // Reads as the settings file code does, and counts how often.
  FileReader CountingReader() {
    return [this](const std::string& path) -> std::optional<IdentifiedText> {
      // Counted before the file is looked at, so an attempt that finds nothing counts too; the
      // removed file and the folder need this to reach two reads.
      ++reads_;
      struct stat info {};
      if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
      std::ifstream in(path, std::ios::binary);
      return IdentifiedText{{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
                            IdentityOf(info)};
    };
  }

  std::string folder_;
  int reads_ = 0;
};

TEST_F(ParsedFilesTest, ReadsTheFileOnceForAllItsKeys) {
  std::string text = "[Other]\nX0=other\n[Setting]\n";
  for (int i = 0; i < 84; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  Put(text);
  ParsedFiles files(CountingReader());
  // Asked for as key0 where the file says Key0, so the one parse also has to serve other
  // spellings.
  for (int i = 0; i < 84; ++i)
    EXPECT_EQ(files.Find(Path(), "Setting", "key" + std::to_string(i)), std::to_string(i));
  // X0 stands in [Other] alone. An absent key is answered from the parse as well, without another
  // read.
  EXPECT_EQ(files.Find(Path(), "Setting", "X0"), std::nullopt);
  EXPECT_EQ(reads_, 1);

  // Another section reads the file once more; the first stays as it was parsed.
  EXPECT_EQ(files.Find(Path(), "other", "x0"), "other");
  EXPECT_EQ(files.Find(Path(), "Other", "X0"), "other");
  EXPECT_EQ(files.Find(Path(), "Setting", "Key5"), "5");
  EXPECT_EQ(reads_, 2);
}

TEST_F(ParsedFilesTest, AFileThatChangedIsReadAgain) {
  const std::string before = "[Setting]\nX0=1\n";
  struct Case {
    const char* name;
    std::function<void()> change;
    std::optional<std::string> after;
  } cases[] = {
      {"a value of another length", [this] { Put("[Setting]\nX0=22\n"); }, "22"},
      // Same size and modification time: only its change time tells.
      {"the same length, its time put back",
       [this] {
         struct stat info {};
         ::stat(Path().c_str(), &info);
         Put("[Setting]\nX0=3\n");
         const timespec times[2] = {info.st_atim, info.st_mtim};
         ::utimensat(AT_FDCWD, Path().c_str(), times, 0);
       },
       "3"},
      {"another file of the same length and time put in its place",
       [this] {
         struct stat info {};
         ::stat(Path().c_str(), &info);
         // Made while the old file still exists, so it has another inode number; the rename then
         // brings it under the same path with equal size and modification time.
         const std::string other = folder_ + "/new.ini";
         Put("[Setting]\nX0=4\n", other);
         const timespec times[2] = {info.st_atim, info.st_mtim};
         ::utimensat(AT_FDCWD, other.c_str(), times, 0);
         fs::rename(other, Path());
       },
       "4"},
      {"removed", [this] { fs::remove(Path()); }, std::nullopt},
      {"a folder in its place",
       [this] {
         fs::remove(Path());
         fs::create_directory(Path());
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    fs::remove_all(Path());
    Put(before);
    ParsedFiles files(CountingReader());
    // One read for the lookup before the change and one for the lookup after it make the 2 below.
    reads_ = 0;
    ASSERT_EQ(files.Find(Path(), "Setting", "X0"), "1") << c.name;
    c.change();
    EXPECT_EQ(files.Find(Path(), "Setting", "X0"), c.after) << c.name;
    EXPECT_EQ(reads_, 2) << c.name;
  }
}

// The profile functions keep their promise that a change made by hand is seen.
TEST_F(ParsedFilesTest, ReadsOfTheProfileSeeAChangeMadeMeanwhile) {
  // The first change swaps one digit for another, so the size stays the same and cannot give it
  // away.
  Put("[Setting]\nX0=1\nY0=2\n");
  ProfileFiles profile;
  EXPECT_EQ(profile.Read("Setting", "X0", "", 511, Path()), "1");
  Put("[Setting]\nX0=5\nY0=2\n");
  EXPECT_EQ(profile.Read("Setting", "X0", "", 511, Path()), "5");
  EXPECT_EQ(profile.Read("Setting", "Y0", "", 511, Path()), "2");
  fs::remove(Path());
  EXPECT_EQ(profile.Read("Setting", "X0", "none", 511, Path()), "none");
}

}  // namespace
}  // namespace quorvel::ini
