// SPDX-License-Identifier: MIT
// The Linux program's settings file: read as the Windows profile functions read theirs, each
// write replacing the file whole, and writes held until a release puts them in place together.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/utf16_bytes.h"
#include "platform/ini/link_target.h"
#include "platform/ini/profile_file.h"

namespace quorvel::ini {
namespace {

namespace fs = std::filesystem;

// Runs the profile reads and writes on real files in a temporary folder and compares the results
// byte for byte. The plain functions are tested first, mostly by tables of a file before, one call
// and the text or file expected after. Inode numbers tell a replaced file from an untouched one,
// and a listing of the folder shows whether a temporary file was left behind. Links, special
// files, permissions and failing writes follow, with helpers that limit the file size or cut a
// waiting call short. The last group holds writes in a ProfileFiles object, where Hold comes
// first, writes gather, and Release puts them in the file.
constexpr const char* kBom = "\xEF\xBB\xBF";

std::string Utf16Le(std::u16string_view units) {
  return e2e::Utf16Bytes(units, e2e::ByteOrder::kLittleEndian);
}
std::string Utf16Be(std::u16string_view units) {
  return e2e::Utf16Bytes(units, e2e::ByteOrder::kBigEndian);
}

// A fresh folder for one test, removed with everything in it afterwards.
class IniFolder : public ::testing::Test {
 protected:
  IniFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorvel-ini-XXXXXX").string();
    // mkdtemp fills in the X's in place, which is why it gets the string's own writable buffer;
    // pattern is the folder's real name once it succeeds.
    folder_ = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~IniFolder() override {
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string Path() const { return (fs::path(folder_) / "Quorvel.ini").string(); }
  // Leaves the file as the text says, or no file at all.
  void Put(const std::optional<std::string>& text) const {
    // Removing first gives the next file a new inode with default permissions, and takes away a
    // link itself instead of writing through it to its target. A path with nothing at it is no
    // error here.
    fs::remove(Path());
    if (text) std::ofstream(Path(), std::ios::binary) << *text;
  }
  std::string Get() const {
    // A missing file reads as an empty string, so Get alone does not tell it from an empty file.
    std::ifstream in(Path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The names in the folder, so a test sees that no temporary file was left behind.
  std::string Listing() const {
    std::ostringstream names;
    // Streaming a path puts it in double quotes, and a blank follows each name. A folder with just
    // the settings file therefore gives "Quorvel.ini" in quotes plus one blank, which is the text
    // the tests expect.
    for (const auto& entry : fs::directory_iterator(folder_))
      names << entry.path().filename() << ' ';
    return names.str();
  }
  ino_t Inode() const {
    // Zeroed, so a file that cannot be found gives inode 0. stat follows links, so for a link this
    // is the inode of its target.
    struct stat info {};
    ::stat(Path().c_str(), &info);
    return info.st_ino;
  }
  // Something other than a regular file at the file's path.
  void PutSpecial(const std::string& kind) const {
    // The ASSERT macros leave only this function when they fail. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that their test stops too.
    if (kind == "FIFO") {
      ASSERT_EQ(::mkfifo(Path().c_str(), 0644), 0);
    } else if (kind == "socket") {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // Strictly less, because one byte must remain for the terminating NUL, which the zeroed
      // address already holds.
      ASSERT_LT(Path().size(), sizeof address.sun_path);
      Path().copy(address.sun_path, Path().size());
      const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(listener, 0);
      const int bound =
          ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
      ::close(listener);
      // Checked after the close, so a failed bind leaks no descriptor. The socket's name stays in
      // the folder after the close, with nothing listening behind it.
      ASSERT_EQ(bound, 0);
    } else if (kind == "device") {
      // A link to the device, since making a device node needs privileges. Code that looks through
      // the link finds a character device, while the folder entry itself is a link.
      fs::create_symlink("/dev/null", Path());
    } else {
      fs::create_directory(Path());
    }
  }

  std::string folder_;
};

// Runs the call with a file size limit of a few bytes, which stands in for a full disk: the
// new file cannot be written out. The limit's signal is ignored, so the write just fails.
template <typename Call>
bool UnderAFileSizeLimit(Call&& call) {
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  // Only the soft limit goes down. The hard limit stays as it was, because a process without
  // privileges could not raise it again to restore it. The old files in these tests are far below
  // 64 bytes and the values written are 4096.
  small.rlim_cur = 64;
  // Ignored before the limit takes effect and restored after the limit is lifted, so at no moment
  // can a write over the limit end the test program.
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  const bool result = call();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  return result;
}

// Runs the call, and tells whether it came back by itself: a call that waits (for a FIFO's
// other end) is cut short after two seconds.
template <typename Call>
bool WithoutWaiting(Call&& call) {
  // Static because a handler without captures can reach nothing local, and volatile sig_atomic_t
  // because that is what a handler may portably write. Being static it keeps its value between
  // calls, hence the reset.
  static volatile std::sig_atomic_t rang;
  rang = 0;
  struct sigaction alarm {};
  alarm.sa_handler = [](int) { rang = 1; };
  // No SA_RESTART: the waiting call returns, interrupted.
  struct sigaction previous {};
  ::sigaction(SIGALRM, &alarm, &previous);
  ::alarm(2);
  // The alarm is set just before and cancelled just after. A call that finishes in time leaves
  // rang at 0; one that was interrupted returns with rang at 1, and the result is false.
  call();
  ::alarm(0);
  ::sigaction(SIGALRM, &previous, nullptr);
  return rang == 0;
}

using ReadProfile = IniFolder;

TEST_F(ReadProfile, FindsTheStoredValueAsTheWindowsProfileFunctionsDo) {
  struct Case {
    const char* name;
    // No value means no file, which is not the same case as an empty one. Texts with NULs inside
    // carry their length, since a bare literal would end at the first NUL: the UTF-16 text has 8
    // characters of 2 bytes, so 16.
    std::optional<std::string> file;
    const char* section;
    const char* key;
    const char* fallback;
    // Counts bytes including the terminator, and the cut never splits a UTF-8 character. With
    // capacity 6 there is room for 5 bytes; each character of 日本語 takes 3, so one fits whole and
    // the second is dropped entirely. Capacity 5 leaves 4 bytes and gives one character too, 3
    // leaves "ab" of "abc", and 0 gives an empty text.
    std::size_t capacity;
    const char* expected;
  } cases[] = {
      {"missing file", std::nullopt, "Setting", "X0", "none", 511, "none"},
      {"fallback loses trailing blanks", std::nullopt, "Setting", "X0", "a b  ", 511, "a b"},
      {"empty file", "", "Setting", "X0", "none", 511, "none"},
      {"LF", "[Setting]\nX0=100\nY0=200\n", "Setting", "Y0", "", 511, "200"},
      {"CRLF", "[Setting]\r\nX0=100\r\nY0=200\r\n", "Setting", "Y0", "", 511, "200"},
      {"byte order mark", std::string(kBom) + "[Setting]\r\nX0=7\r\n", "Setting", "X0", "", 511,
       "7"},
      {"UTF-16LE with its byte order mark", Utf16Le(u"[Setting]\r\nName0=ＭＳ 明朝\r\n"), "Setting",
       "Name0", "", 511, "ＭＳ 明朝"},
      {"UTF-16BE with its byte order mark", Utf16Be(u"[Setting]\r\nX0=-75\r\n"), "Setting", "X0",
       "", 511, "-75"},
      {"UTF-16 without its byte order mark is no UTF-16",
       std::string("[\0S\0]\0\n\0X\0=\0"
                   "1\0\n\0",
                   16),
       "Setting", "X0", "none", 511, "none"},
      {"UTF-16 cut to capacity as UTF-8", Utf16Le(u"[Setting]\nName0=日本語\n"), "Setting", "Name0",
       "", 6, "日"},
      {"blanks around names and values", "  [ Setting ]  \n \tX0 \t=  1 2 \t\n", "Setting", "X0",
       "", 511, "1 2"},
      {"first duplicate wins", "[Setting]\nX0=1\nX0=2\n", "Setting", "X0", "", 511, "1"},
      {"duplicate sections read in turn", "[Setting]\nA=1\n[Other]\nX0=9\n[setting]\nX0=3\n",
       "Setting", "X0", "", 511, "3"},
      {"key outside any section", "X0=5\n[Setting]\nY0=1\n", "Setting", "X0", "none", 511, "none"},
      {"key of another section", "[Other]\nX0=5\n", "Setting", "X0", "none", 511, "none"},
      {"names without regard to case", "[SETTING]\nname0=Arial\n", "setting", "NAME0", "", 511,
       "Arial"},
      {"double quotes taken off", "[Setting]\nName0= \"Times New Roman\" \n", "Setting", "Name0",
       "", 511, "Times New Roman"},
      {"single quotes taken off", "[Setting]\nName0='Arial'\n", "Setting", "Name0", "", 511,
       "Arial"},
      {"unmatched quotes kept", "[Setting]\nName0=\"Arial'\n", "Setting", "Name0", "", 511,
       "\"Arial'"},
      {"a lone quote kept", "[Setting]\nName0=\"\n", "Setting", "Name0", "", 511, "\""},
      {"comments are no keys", "[Setting]\n;X0=1\n# X0=2\nX0=3\n", "Setting", "X0", "", 511, "3"},
      {"a line without equals is no key", "[Setting]\nX0\nX0=4\n", "Setting", "X0", "", 511, "4"},
      {"missing final newline", "[Setting]\nX0=42", "Setting", "X0", "", 511, "42"},
      {"empty value is a value", "[Setting]\nX0=\n", "Setting", "X0", "none", 511, ""},
      {"equals inside the value", "[Setting]\nX0=a=b\n", "Setting", "X0", "", 511, "a=b"},
      {"capacity cuts on a character boundary", "[Setting]\nName0=日本語\n", "Setting", "Name0", "",
       6, "日"},
      {"capacity keeps one byte for the terminator", "[Setting]\nX0=abc\n", "Setting", "X0", "", 3,
       "ab"},
      {"capacity zero", "[Setting]\nX0=abc\n", "Setting", "X0", "none", 0, ""},
      {"capacity cuts the fallback too", std::nullopt, "Setting", "X0", "日本", 5, "日"},
      {"a value ends at its first NUL",
       std::string("[Setting]\nX0=12\0"
                   "34\nY0=5\n",
                   24),
       "Setting", "X0", "", 511, "12"},
      {"a value that begins with a NUL is empty",
       std::string("[Setting]\nX0=\0"
                   "9\n",
                   16),
       "Setting", "X0", "none", 511, ""},
  };
  for (const Case& c : cases) {
    Put(c.file);
    EXPECT_EQ(ReadProfileString(c.section, c.key, c.fallback, c.capacity, Path()), c.expected)
        << c.name;
  }
}

TEST_F(ReadProfile, AFolderNamedLikeTheFileGivesTheFallback) {
  // On Linux a folder can be opened for reading and only the read itself fails, so a successful
  // open is no proof of a readable file.
  fs::create_directory(Path());
  EXPECT_EQ(ReadProfileString("Setting", "X0", "none", 511, Path()), "none");
}

// A FIFO would hold an open for reading up until something writes to it, for good.
TEST_F(ReadProfile, WhatIsNoRegularFileGivesTheFallbackWithoutWaiting) {
  for (const std::string kind : {"FIFO", "socket", "device", "folder"}) {
    // Without this wrapper a failed setup would let the loop go on and test an empty path.
    ASSERT_NO_FATAL_FAILURE(PutSpecial(kind));
    std::string read;
    EXPECT_TRUE(WithoutWaiting([&] {
      read = ReadProfileString("Setting", "X0", "none", 511, Path());
    })) << kind
        << ": the read waited";
    EXPECT_EQ(read, "none") << kind;
    // Takes away the entry itself, whichever kind it is: for the device that is the link, not
    // /dev/null.
    fs::remove(Path());
  }
}

using WriteProfile = IniFolder;

TEST_F(WriteProfile, ChangesOnlyTheKeysLine) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    const char* key;
    const char* value;
    // The rules behind the expected texts: a changed line is rebuilt as name=value, so blanks
    // around the name and value go, but the stored spelling of the name stays. A new key goes
    // below the last key of the first matching section, above a blank line that closes it.
    // Comments do not count as keys, so in a section with nothing else the new key lands right
    // below the header. A new section is set off by one blank line unless the file already ends in
    // one.
    std::string after;
  } cases[] = {
      {"creates the file and the section", std::nullopt, "X0", "1", "[Setting]\nX0=1\n"},
      {"empty file", "", "X0", "1", "[Setting]\nX0=1\n"},
      {"replaces the value in place", "; top\n[Setting]\nX0=1\nY0=2\n", "X0", "5",
       "; top\n[Setting]\nX0=5\nY0=2\n"},
      {"keeps the stored spelling of the name", "[Setting]\n  x0 = 1 \n", "X0", "5",
       "[Setting]\nx0=5\n"},
      {"replaces the first of duplicates", "[Setting]\nX0=1\nX0=2\n", "X0", "5",
       "[Setting]\nX0=5\nX0=2\n"},
      {"section found without regard to case", "[setting]\nY0=1\n", "X0", "5",
       "[setting]\nY0=1\nX0=5\n"},
      {"new key after the last key of its section", "[Setting]\nX0=1\n\n[Other]\nA=1\n", "Y0", "2",
       "[Setting]\nX0=1\nY0=2\n\n[Other]\nA=1\n"},
      {"new key after the header of an empty section", "[Setting]\n[Other]\n", "Y0", "2",
       "[Setting]\nY0=2\n[Other]\n"},
      {"new key into a section after another", "[Other]\nA=1\n[Setting]\nX0=1\n", "Y0", "2",
       "[Other]\nA=1\n[Setting]\nX0=1\nY0=2\n"},
      {"a commented key is no key", "[Setting]\n;X0=1\n", "X0", "5", "[Setting]\nX0=5\n;X0=1\n"},
      {"a key commented with # is no key", "[Setting]\n#X0=1\n", "X0", "5",
       "[Setting]\nX0=5\n#X0=1\n"},
      {"new key after a last line without ending", "[Setting]\nX0=1", "Y0", "2",
       "[Setting]\nX0=1\nY0=2\n"},
      {"new key into the first of duplicate sections", "[Setting]\nA=1\n[Setting]\nB=2\n", "C", "3",
       "[Setting]\nA=1\nC=3\n[Setting]\nB=2\n"},
      {"a key of a later duplicate section is found", "[Setting]\nA=1\n[Setting]\nB=2\n", "B", "5",
       "[Setting]\nA=1\n[Setting]\nB=5\n"},
      {"CRLF kept for a new key", "[Setting]\r\nX0=1\r\n", "Y0", "2",
       "[Setting]\r\nX0=1\r\nY0=2\r\n"},
      {"CRLF kept for a new section", "[Other]\r\nA=1\r\n", "X0", "1",
       "[Other]\r\nA=1\r\n\r\n[Setting]\r\nX0=1\r\n"},
      {"new section after a last line without ending", "[Other]\nA=1", "X0", "1",
       "[Other]\nA=1\n\n[Setting]\nX0=1\n"},
      // A bare CR at the very end becomes a whole line ending, never a CR inside the new line.
      {"new key after a last line ending in a bare CR", "[Setting]\r\nX0=1\r", "Y0", "2",
       "[Setting]\r\nX0=1\r\nY0=2\r\n"},
      {"new section after a last line ending in a bare CR", "[Other]\r\nA=1\r", "X0", "1",
       "[Other]\r\nA=1\r\n\r\n[Setting]\r\nX0=1\r\n"},
      {"new section after a blank line", "[Other]\nA=1\n\n", "X0", "1",
       "[Other]\nA=1\n\n[Setting]\nX0=1\n"},
      {"keys outside any section stay", "X0=9\n[Setting]\nX0=1\n", "X0", "5",
       "X0=9\n[Setting]\nX0=5\n"},
      {"byte order mark kept", std::string(kBom) + "[Setting]\nX0=1\n", "X0", "5",
       std::string(kBom) + "[Setting]\nX0=5\n"},
      {"a file of a byte order mark only", std::string(kBom), "X0", "1",
       std::string(kBom) + "[Setting]\nX0=1\n"},
      {"everything else byte for byte",
       "[A]\n  k = v ; c\n\t\n# note\n[Setting]\r\nX0=1\r\n[B]\nz=\"q\"", "X0", "-75",
       "[A]\n  k = v ; c\n\t\n# note\n[Setting]\r\nX0=-75\r\n[B]\nz=\"q\""},
      {"UTF-8 value", "[Setting]\nName0=Arial\n", "Name0", "ＭＳ Ｐ明朝",
       "[Setting]\nName0=ＭＳ Ｐ明朝\n"},
  };
  for (const Case& c : cases) {
    Put(c.before);
    EXPECT_TRUE(WriteProfileString("Setting", c.key, c.value, Path())) << c.name;
    EXPECT_EQ(Get(), c.after) << c.name;
  }
  // Checked once after the whole table: a temporary file left by one of the cases would still be
  // there, as Put removes just the settings file.
  EXPECT_EQ(Listing(), "\"Quorvel.ini\" ");
}

// The files the Windows program writes under Wine, byte for byte, from the same files and
// writes.
TEST_F(WriteProfile, KeepsTheEncodingOfTheFileAsTheWindowsProgramDoes) {
  struct Case {
    const char* name;
    // Encoded as the file is, while key and value below are passed as UTF-8. A file of a UTF-16
    // byte order mark alone has no line ending to copy and gets CRLF, where the UTF-8 one in the
    // table above gets LF. The lone surrogate has no valid UTF-8 form, so a plain conversion there
    // and back would lose it.
    std::string before;
    const char* key;
    const char* value;
    std::string after;
  } cases[] = {
      {"UTF-16LE, a new key", Utf16Le(u"[Setting]\r\nX0=3000\r\nName0=日本\r\n"), "Y0", "2000",
       Utf16Le(u"[Setting]\r\nX0=3000\r\nName0=日本\r\nY0=2000\r\n")},
      {"UTF-16LE, a value replaced", Utf16Le(u"[Setting]\r\nX0=3000\r\nName0=日本\r\n"), "X0", "1",
       Utf16Le(u"[Setting]\r\nX0=1\r\nName0=日本\r\n")},
      {"UTF-16LE, a value beyond the BMP", Utf16Le(u"[Setting]\r\n"), "Name0", "a😀",
       Utf16Le(u"[Setting]\r\nName0=a😀\r\n")},
      {"UTF-16BE, a new key", Utf16Be(u"[Setting]\r\nX0=3000\r\n"), "Y0", "1",
       Utf16Be(u"[Setting]\r\nX0=3000\r\nY0=1\r\n")},
      {"UTF-16, a lone surrogate of another section stays",
       Utf16Le(u"[Other]\r\nK=\xD800x\r\n[Setting]\r\nX0=1\r\n"), "X0", "2",
       Utf16Le(u"[Other]\r\nK=\xD800x\r\n[Setting]\r\nX0=2\r\n")},
      {"UTF-16, a byte order mark alone", "\xFF\xFE", "X0", "1", Utf16Le(u"[Setting]\r\nX0=1\r\n")},
      {"UTF-8 with its byte order mark",
       std::string(kBom) + "[Setting]\r\nName0=\xE6\x97\xA5\xE6\x9C\xAC\r\nX0=5\r\n", "Name1",
       "日本", std::string(kBom) + "[Setting]\r\nName0=日本\r\nX0=5\r\nName1=日本\r\n"},
  };
  for (const Case& c : cases) {
    Put(c.before);
    EXPECT_TRUE(WriteProfileString("Setting", c.key, c.value, Path())) << c.name;
    EXPECT_EQ(Get(), c.after) << c.name;
    // Reads the value back as UTF-8, so a mistake that spoils the value in both directions of the
    // conversion shows against the text first passed in.
    EXPECT_EQ(ReadProfileString("Setting", c.key, "", 511, Path()), c.value) << c.name;
  }
}

TEST_F(WriteProfile, ReplacesTheFileAsAWholeKeepingItsPermissions) {
  Put("[Setting]\nX0=1\n");
  // Mode 0640, which differs from the 0644 that a new file gets under the common umask 022, so
  // permissions that were not carried over would show.
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const ino_t before = Inode();

  ASSERT_TRUE(WriteProfileString("Setting", "X0", "2", Path()));
  // The new file is made beside the old one and renamed over it, so both exist for a moment and
  // cannot share an inode number.
  EXPECT_NE(Inode(), before);
  EXPECT_EQ(fs::status(Path()).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // The same value again changes nothing, so the file is not touched at all.
  const ino_t written = Inode();
  // Asked for as x0 on purpose: the stored spelling X0 is kept, so the resulting text is equal to
  // the old one despite the different name.
  ASSERT_TRUE(WriteProfileString("Setting", "x0", "2", Path()));
  EXPECT_EQ(Inode(), written);
}

TEST_F(WriteProfile, ANewFileHasThePermissionsTheUmaskLeaves) {
  for (const mode_t mask : {mode_t{022}, mode_t{027}}) {
    // With no old file there are no permissions to carry over, and the umask decides: 0666 becomes
    // 0644 under 022 and 0640 under 027.
    Put(std::nullopt);
    const mode_t saved = ::umask(mask);
    const bool written = WriteProfileString("Setting", "X0", "1", Path());
    ::umask(saved);
    // Asserted after the umask is put back, since it belongs to the whole process and a failed
    // assertion would leave the other tests with it.
    ASSERT_TRUE(written) << mask;
    EXPECT_EQ(fs::status(Path()).permissions(), static_cast<fs::perms>(0666 & ~mask)) << mask;
  }
}

TEST_F(WriteProfile, ALinkStaysALink) {
  const std::string target = folder_ + "/real.ini";
  std::ofstream(target, std::ios::binary) << "[Setting]\nX0=1\n";
  fs::create_symlink(target, Path());

  // The new file has to be renamed over the link's target. Renamed over the link's own path, it
  // would take the link's place and leave real.ini with the old value.
  ASSERT_TRUE(WriteProfileString("Setting", "X0", "2", Path()));
  EXPECT_TRUE(fs::is_symlink(Path()));
  EXPECT_EQ(Get(), "[Setting]\nX0=2\n");
}

TEST_F(WriteProfile, AFolderNamedLikeTheFileFailsAndStays) {
  fs::create_directory(Path());
  EXPECT_FALSE(WriteProfileString("Setting", "X0", "1", Path()));
  EXPECT_TRUE(fs::is_directory(Path()));
  EXPECT_EQ(Listing(), "\"Quorvel.ini\" ");
}

TEST_F(WriteProfile, WhatIsNoRegularFileFailsWithoutWaitingAndStays) {
  for (const std::string kind : {"FIFO", "socket", "device"}) {
    ASSERT_NO_FATAL_FAILURE(PutSpecial(kind));
    // Looks at the entry without following it, so for the device the check below tells that the
    // link is still a link.
    const fs::file_status before = fs::symlink_status(Path());
    // Starts as true, so the check below passes only if the call really returned false.
    bool written = true;
    EXPECT_TRUE(WithoutWaiting([&] { written = WriteProfileString("Setting", "X0", "1", Path()); }))
        << kind << ": the write waited";
    EXPECT_FALSE(written) << kind;
    EXPECT_EQ(fs::symlink_status(Path()).type(), before.type()) << kind;
    EXPECT_EQ(Listing(), "\"Quorvel.ini\" ") << kind;
    fs::remove(Path());
  }
}

TEST(LinkTarget, FollowsLinksToTheFileTheyNameMadeOrNot) {
  std::string pattern = (fs::temp_directory_path() / "quorvel-link-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  // The temporary folder may itself lie behind a link. The expected paths are built from the
  // resolved name, so that a resolved answer compares equal.
  const std::string folder = fs::canonical(pattern).string();
  std::ofstream(folder + "/real.ini") << "[Setting]\n";
  fs::create_directory(folder + "/sub");
  struct Link {
    const char* name;
    // A relative target counts from the folder the link stands in, not from the working folder.
    // Nothing has to exist there when the link is made, so the order of the table does not matter.
    std::string target;
  } links[] = {
      {"to-real", "real.ini"},
      {"to-link", "to-real"},
      {"dangling", "new.ini"},
      {"dangling-into-sub", "sub/new.ini"},
      {"dangling-absolute", folder + "/sub/other.ini"},
      {"to-dangling", "dangling"},
      {"into-a-missing-folder", "none/new.ini"},
      {"self", "self"},
      {"loop-a", "loop-b"},
      {"loop-b", "loop-a"},
  };
  for (const Link& link : links) fs::create_symlink(link.target, folder + "/" + link.name);
  struct Case {
    std::string path;
    // No value is expected for loops alone. A name that merely does not exist still has a target,
    // even in a missing folder: to-dangling leads to dangling and from there to new.ini, which is
    // the answer.
    std::optional<std::string> target;
  } cases[] = {
      {folder + "/real.ini", folder + "/real.ini"},
      {folder + "/to-real", folder + "/real.ini"},
      {folder + "/to-link", folder + "/real.ini"},
      {folder + "/missing.ini", folder + "/missing.ini"},
      {folder + "/dangling", folder + "/new.ini"},
      {folder + "/dangling-into-sub", folder + "/sub/new.ini"},
      {folder + "/dangling-absolute", folder + "/sub/other.ini"},
      {folder + "/to-dangling", folder + "/new.ini"},
      {folder + "/into-a-missing-folder", folder + "/none/new.ini"},
      {folder + "/self", std::nullopt},
      {folder + "/loop-a", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkTarget(c.path), c.target) << c.path;
  // There is no fixture here to remove the folder.
  fs::remove_all(folder);
}

// As the Windows program does: the file a dangling link names is made, and the link stays.
TEST_F(WriteProfile, ADanglingLinkGetsItsFile) {
  // Relative, so the file must be made beside the link, wherever the test program was started.
  fs::create_symlink("real.ini", Path());
  ASSERT_TRUE(WriteProfileString("Setting", "X0", "1", Path()));
  EXPECT_TRUE(fs::is_symlink(Path()));
  // The link's text is compared as well, so a link rewritten to an absolute path would fail here.
  EXPECT_EQ(fs::read_symlink(Path()), "real.ini");
  EXPECT_EQ(Get(), "[Setting]\nX0=1\n");
  EXPECT_EQ(ReadProfileString("Setting", "X0", "", 511, Path()), "1");
}

TEST_F(WriteProfile, ALoopOfLinksFailsAndStays) {
  // The link names itself. No file can be reached through it, and the write must neither follow it
  // forever nor replace it.
  fs::create_symlink("Quorvel.ini", Path());
  EXPECT_FALSE(WriteProfileString("Setting", "X0", "1", Path()));
  EXPECT_TRUE(fs::is_symlink(Path()));
  EXPECT_EQ(Listing(), "\"Quorvel.ini\" ");
}

// Root saving another user's file gives the new file that user and group, or its owner could
// no longer read it.
TEST_F(WriteProfile, TheReplacedFileKeepsItsOwnerAndGroupWhereThisProgramMayGiveThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  Put("[Setting]\nX0=1\n");
  // Ownership and mode are both set away from what a file newly made by root would have, so each
  // must have been carried over on purpose.
  ASSERT_EQ(::chown(Path().c_str(), 65534, 65534), 0);
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  ASSERT_TRUE(WriteProfileString("Setting", "X0", "2", Path()));
  struct stat info {};
  ASSERT_EQ(::stat(Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  // The mask drops the bits for the file type, leaving 0640 to compare.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Get(), "[Setting]\nX0=2\n");
}

// A line break would end the value early and start lines of its own: keys, whole sections.
TEST_F(WriteProfile, ATextHoldingALineBreakOrANulIsRefused) {
  struct Case {
    const char* name;
    std::string section;
    std::string key;
    // The value with a NUL is given its length, 6, or it would end after "Ari" and hold nothing to
    // refuse.
    std::string value;
  } cases[] = {
      {"LF in the value", "Setting", "Name0", "Arial\n[Other]"},
      {"CR in the value", "Setting", "Name0", "Arial\rX0=1"},
      {"CRLF in the value", "Setting", "Name0", "Arial\r\nX0=1\r\n"},
      {"NUL in the value", "Setting", "Name0", std::string("Ari\0al", 6)},
      {"LF in the key", "Setting", "Name0\nX0", "1"},
      {"LF in the section", "Setting]\n[Other", "Name0", "1"},
  };
  const std::string old = "[Setting]\nName0=Times New Roman\n";
  for (const Case& c : cases) {
    Put(old);
    EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value, Path())) << c.name;
    EXPECT_EQ(Get(), old) << c.name;

    ProfileFiles held;
    held.Hold();
    // The refusal comes from Write, not later from Release, and leaves the held text as it was:
    // the valid write after it is accepted and is the one change that reaches the file.
    EXPECT_FALSE(held.Write(c.section, c.key, c.value, Path())) << c.name;
    EXPECT_TRUE(held.Write("Setting", "X0", "5", Path())) << c.name;
    EXPECT_TRUE(held.Release()) << c.name;
    EXPECT_EQ(Get(), old + "X0=5\n") << c.name << ": the other writes are saved";
  }
}

TEST_F(WriteProfile, AFailedWriteLeavesTheOldFileUntouched) {
  const std::string old = "[Setting]\nX0=1\n";
  Put(old);
  const std::string longValue(4096, 'x');

  // The value alone is 4096 bytes against a limit of 64, so the new file fails part way. The old
  // file must not have been opened for writing by then, and the partial one must be gone.
  EXPECT_FALSE(UnderAFileSizeLimit(
      [&] { return WriteProfileString("Setting", "Name0", longValue, Path()); }));
  EXPECT_EQ(Get(), old);
  EXPECT_EQ(Listing(), "\"Quorvel.ini\" ");
}

// A program killed between making its temporary file and renaming it leaves that file; the
// next save clears away those of programs that have ended, and only those.
TEST_F(WriteProfile, ClearsAwayTheTemporaryFilesOfEndedPrograms) {
  const pid_t ended = fork();
  // _exit ends the child at once, without running the test program's exit handlers a second time
  // or flushing copied output buffers.
  if (ended == 0) _exit(0);
  // The wait that follows matters: until the parent has collected it, an ended child still
  // occupies its process number and looks like a living one.
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  const std::string self = std::to_string(::getpid());
  const std::string endedPid = std::to_string(ended);
  struct Case {
    std::string name;
    // Names that go have the form .Quorvel.ini.number-number, with the first number that of an
    // ended process or of this one. Those that stay lack a part, hold a letter or too many digits
    // in the number, belong to another file or have no leading dot.
    bool stays;
  } cases[] = {
      {".Quorvel.ini." + endedPid + "-0", false},
      {".Quorvel.ini." + endedPid + "-17", false},
      {".Quorvel.ini." + self + "-0", false},  // an earlier program that had our number
      {".Quorvel.ini.1-0", true},              // pid 1 runs as long as the system does
      {".Quorvel.ini." + endedPid, true},
      {".Quorvel.ini." + endedPid + "-", true},
      {".Quorvel.ini.-0", true},
      {".Quorvel.ini.12a-0", true},
      {".Quorvel.ini.1234567890-0", true},
      {".Quorvel.ini.Ab3dEf", true},  // not named by this program
      {".Other.ini." + endedPid + "-0", true},
      {"Quorvel.ini." + endedPid + "-0", true},
  };
  std::vector<std::string> staying = {"Quorvel.ini"};
  for (const Case& c : cases) {
    std::ofstream(folder_ + "/" + c.name) << "left";
    if (c.stays) staying.push_back(c.name);
  }
  Put("[Setting]\nX0=1\n");

  ASSERT_TRUE(WriteProfileString("Setting", "X0", "2", Path()));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_))
    names.push_back(entry.path().filename());
  // A folder is listed in no particular order, so both lists are sorted before they are compared.
  std::sort(names.begin(), names.end());
  std::sort(staying.begin(), staying.end());
  EXPECT_EQ(names, staying);
  EXPECT_EQ(Get(), "[Setting]\nX0=2\n");
}

using HeldWrites = IniFolder;

TEST_F(HeldWrites, ReachTheFileTogetherOnRelease) {
  Put("[Setting]\nX0=1\n");
  const ino_t before = Inode();
  ProfileFiles profile;
  profile.Hold();
  EXPECT_TRUE(profile.Write("Setting", "X0", "2", Path()));
  EXPECT_TRUE(profile.Write("Setting", "Y0", "3", Path()));
  EXPECT_EQ(Get(), "[Setting]\nX0=1\n") << "the file stays as it was until the release";
  EXPECT_EQ(Inode(), before);
  // Asked for as x0, so the held text is searched by the same rules as the file, without regard to
  // case.
  EXPECT_EQ(profile.Read("Setting", "x0", "", 511, Path()), "2") << "reads see held writes";
  EXPECT_EQ(profile.Read("Setting", "Z0", "none", 511, Path()), "none");

  // Both changes go into one text, so the file passes from the old state to the new without a
  // moment where X0 is new and Y0 missing.
  EXPECT_TRUE(profile.Release());
  EXPECT_EQ(Get(), "[Setting]\nX0=2\nY0=3\n");
  EXPECT_EQ(Listing(), "\"Quorvel.ini\" ");

  // Once released, a write goes straight to the file again.
  EXPECT_TRUE(profile.Write("Setting", "X0", "4", Path()));
  EXPECT_EQ(Get(), "[Setting]\nX0=4\nY0=3\n");
}

TEST_F(HeldWrites, ReleaseWritesOnlyWhatChanged) {
  struct Case {
    const char* name;
    std::optional<std::string> before;
    // Made in this order. In the third case X0 goes to 5 and back to 1, so the gathered text
    // equals the file again and the release has nothing to write.
    std::vector<std::pair<const char*, const char*>> writes;
    std::string after;
    bool replaced;
  } cases[] = {
      {"a missing file is made",
       std::nullopt,
       {{"X0", "1"}, {"Y0", "2"}},
       "[Setting]\nX0=1\nY0=2\n",
       true},
      {"the same values leave the file alone",
       "[Setting]\nX0=1\nY0=2\n",
       {{"X0", "1"}, {"y0", "2"}},
       "[Setting]\nX0=1\nY0=2\n",
       false},
      {"a change undone leaves the file alone",
       "[Setting]\nX0=1\n",
       {{"X0", "5"}, {"X0", "1"}},
       "[Setting]\nX0=1\n",
       false},
      {"the last of two writes to a key wins",
       "[Setting]\nX0=1\n",
       {{"X0", "5"}, {"X0", "6"}},
       "[Setting]\nX0=6\n",
       true},
  };
  for (const Case& c : cases) {
    Put(c.before);
    const ino_t before = c.before ? Inode() : 0;
    ProfileFiles profile;
    profile.Hold();
    for (const auto& [key, value] : c.writes)
      EXPECT_TRUE(profile.Write("Setting", key, value, Path()));
    EXPECT_TRUE(profile.Release()) << c.name;
    EXPECT_EQ(Get(), c.after) << c.name;
    // A missing file has no earlier inode to compare with; for it the text check above is enough.
    if (c.before) {
      EXPECT_EQ(Inode() != before, c.replaced) << c.name;
    }
  }
}

TEST_F(HeldWrites, ALinkAndItsTargetGatherIntoOneText) {
  const std::string target = folder_ + "/real.ini";
  std::ofstream(target, std::ios::binary) << "[Setting]\nX0=1\n";
  fs::create_symlink(target, Path());

  ProfileFiles profile;
  profile.Hold();
  ASSERT_TRUE(profile.Write("Setting", "X0", "2", Path()));
  // Held texts must be gathered by the file a path leads to. Kept by path, there would be two
  // texts, one with X0=2 and one with Y0=3, and the one released last would undo the other.
  ASSERT_TRUE(profile.Write("Setting", "Y0", "3", target));
  EXPECT_EQ(profile.Read("Setting", "Y0", "", 511, Path()), "3");
  ASSERT_TRUE(profile.Release());
  EXPECT_TRUE(fs::is_symlink(Path()));
  EXPECT_EQ(Get(), "[Setting]\nX0=2\nY0=3\n");
}

TEST_F(HeldWrites, AFileThatCannotBeReadTakesNoHeldWrite) {
  fs::create_directory(Path());
  ProfileFiles profile;
  profile.Hold();
  // Refused at once, since a held text starts from the file's present contents and a folder has
  // none to give.
  EXPECT_FALSE(profile.Write("Setting", "X0", "1", Path()));
  EXPECT_TRUE(profile.Release()) << "nothing was held";
  EXPECT_TRUE(fs::is_directory(Path()));
}

TEST_F(HeldWrites, AFailedReleaseLeavesTheOldFileAndHoldsNothingMore) {
  const std::string old = "[Setting]\nX0=1\n";
  Put(old);
  ProfileFiles profile;
  profile.Hold();
  // Succeeds because the text only grows in memory; the limit is met when Release writes the file.
  ASSERT_TRUE(profile.Write("Setting", "Name0", std::string(4096, 'x'), Path()));

  EXPECT_FALSE(UnderAFileSizeLimit([&] { return profile.Release(); }));
  EXPECT_EQ(Get(), old);
  EXPECT_EQ(Listing(), "\"Quorvel.ini\" ");
  // The fallback shows that the failed text was dropped and that reads come from the old file
  // again.
  EXPECT_EQ(profile.Read("Setting", "Name0", "none", 511, Path()), "none");
  // The failed release also ended the holding, so this write goes straight to the file, without
  // another Release.
  EXPECT_TRUE(profile.Write("Setting", "X0", "2", Path()));
  EXPECT_EQ(Get(), "[Setting]\nX0=2\n") << "the failed text is not written later";
}

}  // namespace
}  // namespace quorvel::ini
