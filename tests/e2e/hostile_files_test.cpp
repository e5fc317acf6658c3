// SPDX-License-Identifier: MIT
// Quorvel.ini is the clock's one input from outside, and it may hold anything. Whatever it holds,
// the clock starts, shows itself (with the built-in values where the file's cannot be used),
// opens its menu and ends through it without a crash, and leaves a file it can read again.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "clock_ui.h"
#include "mounts.h"
#include "saved_settings.h"

namespace e2e {
namespace {

// Where the clock stops a window that a file sends too far, in pixels.
constexpr int kFarthest = 30000;

enum class Holder {
  kFile,
  kDirectory,
  kFifo,
  kDanglingLink,
  kLinkLoop,
  kUnreadableFile,
  kReadOnlyFolder
};

// Where a dangling Quorvel.ini link points, beside it.
constexpr char kLinkedName[] = "Linked.ini";

struct HostileCase {
  std::string name;
  std::string bytes;  // of the file
  Holder holder = Holder::kFile;
  Places places = DefaultPlaces();
  Expected shown;  // what must show; parts sent off the screen need not (Wine maps no window there)
  std::string kept;  // text of the file that must survive the save
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c) { return out << c.name; }

HostileCase File(std::string name, std::string bytes, std::string kept = "") {
  HostileCase c;
  c.name = std::move(name);
  c.bytes = std::move(bytes);
  c.kept = std::move(kept);
  return c;
}

std::string Junk(size_t size) {
  std::mt19937 random(20261220);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
  return bytes;
}

// A mebibyte of another program's section before ours.
std::string Mebibyte() {
  std::string text = "[Other]\r\n";
  for (int i = 0; text.size() < (1u << 20); ++i)
    text += "Key" + std::to_string(i) + "=" + std::string(100, 'v') + "\r\n";
  return text + "[Setting]\r\nColor7=65280\r\n";
}

std::string Settings(const std::string& lines) { return "[Setting]\r\n" + lines; }

HostileCase DuplicateKeysAndSections() {
  HostileCase c = File(
      "DuplicateKeysAndSections",
      "[Setting]\r\nX0=3000\r\nY0=3000\r\nX0=6000\r\nY0=6000\r\n[setting]\r\nX0=9000\r\nY0=9000\r\n"
      "[Other]\r\nX0=1\r\n",
      "[Other]");
  c.places.characters[0] = Point{TwipsToPixels(3000), TwipsToPixels(3000)};
  return c;
}

// Numbers a float holds stand where they say, as far out as a window system reaches; the rest
// count as not given.
HostileCase Positions() {
  HostileCase c = File("Positions",
                       Settings("X0=1e30\r\nY0=1e30\r\nX1=-1e30\r\nY1=-1e30\r\nX2=NaN\r\nY2=NaN\r\n"
                                "X3=Infinity\r\nY3=-Infinity\r\nX4=0x10\r\nY4=0x10\r\nX5=1e39\r\n"
                                "Y5=1\r\nXB=1e30\r\nYB=NaN\r\n"));
  c.places.characters[0] = Point{kFarthest, kFarthest};
  c.places.characters[1] = Point{-kFarthest, -kFarthest};
  c.places.background.x = kFarthest;
  c.shown.characters[0] = c.shown.characters[1] = c.shown.background = false;
  return c;
}

HostileCase Special(std::string name, Holder holder) {
  HostileCase c = File(std::move(name), Settings("X0=3000\r\nY0=3000\r\n"));
  c.holder = holder;
  return c;
}

// The file is read as usual; only writing it fails.
HostileCase ReadOnlyFolder() {
  HostileCase c = Special("ReadOnlyFolder", Holder::kReadOnlyFolder);
  c.places.characters[0] = Point{TwipsToPixels(3000), TwipsToPixels(3000)};
  return c;
}

std::vector<HostileCase> HostileFiles() {
  return {
      File("BinaryJunk", Junk(4096)),
      File("OneMebibyte", Mebibyte(), "Key9000=" + std::string(100, 'v')),
      File("Values600Bytes", Settings("Name0=" + std::string(600, 'A') +
                                      "\r\nName1=" + std::string(600, '\xE3') + "\r\n")),
      File("Values100000Bytes", Settings("Name0=" + std::string(100000, 'B') +
                                         "\r\nX1=" + std::string(100000, '9') + "\r\nY1=1\r\n")),
      File("Sizes",
           Settings("Size0=100000\r\nSize1=1e39\r\nSize2=-5\r\nSize3=NaN\r\nSize4=12pt\r\n")),
      Positions(),
      // Beyond 32 bits a colour is the default; within, kept as it stands.
      File("Colours",
           Settings("Color0=4294967296\r\nColor1=-1\r\nColor2=99999999999999999999\r\n"
                    "Color3=-4294967296\r\nColorB=-16777216\r\n"),
           "ColorB=-16777216\r\n"),
      File("FaceNames",
           Settings("Name0=\x82\x6C\x82\x72 \x96\xBE\x92\xA9\r\nName1=\xEF\xBC\xAD\xEF\xBC\xB3 "
                    "\xE6\x98\x8E\xE6\x9C\x9D\r\nName2=No Such Face At All\r\n")),
      DuplicateKeysAndSections(),
      File("NoSettingSection", "[Other]\r\nX0=3000\r\nY0=3000\r\nSize0=60\r\n", "[Other]"),
      Special("DirectoryNamedLikeTheFile", Holder::kDirectory),
      Special("FifoNamedLikeTheFile", Holder::kFifo),
      Special("DanglingLink", Holder::kDanglingLink),
      Special("LinkLoop", Holder::kLinkLoop),
      Special("UnreadableFile", Holder::kUnreadableFile),
      ReadOnlyFolder(),
  };
}

// What the case puts in the file's place instead of a file; nothing when it has a file.
std::function<void(const std::filesystem::path& app)> InTheFilesPlace(Holder holder) {
  switch (holder) {
    case Holder::kDirectory:
      return [](const std::filesystem::path& app) {
        std::filesystem::create_directory(app / "Quorvel.ini");
        std::ofstream(app / "Quorvel.ini" / "inside.txt") << "not a settings file";
      };
    // A FIFO holds a read up until something writes into it, and takes what is written only
    // while something reads: the clock must neither wait for it nor save into it.
    case Holder::kFifo:
      return [](const std::filesystem::path& app) {
        if (::mkfifo((app / "Quorvel.ini").c_str(), 0644) != 0)
          throw std::runtime_error("cannot make a FIFO");
      };
    case Holder::kDanglingLink:
      return [](const std::filesystem::path& app) {
        std::filesystem::create_symlink(kLinkedName, app / "Quorvel.ini");
      };
    case Holder::kLinkLoop:
      return [](const std::filesystem::path& app) {
        std::filesystem::create_symlink("Quorvel.ini", app / "Quorvel.ini");
      };
    case Holder::kFile:
    case Holder::kUnreadableFile:
    case Holder::kReadOnlyFolder: break;
  }
  return nullptr;
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class HostileFileTest : public EachProgramAndCase<InteractiveClockTest, HostileCase> {
 protected:
  void TearDown() override {
    read_only_.reset();
    InteractiveClockTest::TearDown();
  }

  RunOptions Options(const HostileCase& c) {
    RunOptions options;
    options.prepare = InTheFilesPlace(c.holder);
    if (options.prepare) return options;
    options.settings_file = c.bytes;
    if (c.holder == Holder::kReadOnlyFolder) {
      // Bound over itself read-only, the folder refuses even root.
      options.prepare = [this](const std::filesystem::path& app) {
        names_before_ = Names(app);
        read_only_ = Mount::ReadOnly(app);
      };
    }
    if (c.holder == Holder::kUnreadableFile) {
      options.prepare = [](const std::filesystem::path& app) {
        std::filesystem::permissions(app / "Quorvel.ini", std::filesystem::perms::none);
      };
      // Root reads any file: the Linux program then runs as nobody.
      if (geteuid() == 0) options.user = UserIds{65534, 65534};
    }
    return options;
  }

  std::unique_ptr<Mount> read_only_;
  std::vector<std::string> names_before_;
};

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_P(HostileFileTest, ClockStartsShowsItsMenuAndEndsCleanly) {
  const HostileCase& c = TestCase();
  if (c.holder == Holder::kUnreadableFile && geteuid() == 0 && program() == Program::kWindows) {
    GTEST_SKIP() << "run as root, and Wine runs the program only as its prefix's owner: no file is "
                    "unreadable to it";
  }
  const RunOptions options = Options(c);
  ASSERT_NO_FATAL_FAILURE(Start(options, c.places, c.shown));
  if (c.holder == Holder::kReadOnlyFolder && !read_only_)
    GTEST_SKIP() << "mounting is not permitted here";
  Snapshot("shown");
  ASSERT_NO_THROW(ExitThroughMenu(GlyphPoint(kSecondOnes)));

  const std::filesystem::path file = run().SettingsFile();
  switch (c.holder) {
    // Where the file beside the program cannot be written, the layout is saved in the user's
    // folder; a message box (for a failed save) would have kept the clock from ending.
    case Holder::kDirectory:
      EXPECT_TRUE(std::filesystem::is_directory(file))
          << "the directory in the file's place is gone";
      EXPECT_EQ(Bytes(file / "inside.txt"), "not a settings file");
      ExpectReadableSave(run().UserSettingsFile());
      break;
    case Holder::kFifo:
      EXPECT_TRUE(std::filesystem::is_fifo(file)) << "the FIFO in the file's place is gone";
      ExpectReadableSave(run().UserSettingsFile());
      break;
    // As the Windows profile functions do, the file a dangling link names is made, and the link
    // stays.
    case Holder::kDanglingLink:
      EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link was replaced";
      EXPECT_EQ(std::filesystem::read_symlink(file), kLinkedName);
      ExpectReadableSave(run().AppFolder() / kLinkedName);
      EXPECT_FALSE(std::filesystem::exists(run().UserSettingsFile()));
      break;
    // A loop of links names no file: nothing can be written there.
    case Holder::kLinkLoop:
      EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link was replaced";
      EXPECT_EQ(std::filesystem::read_symlink(file), "Quorvel.ini");
      ExpectReadableSave(run().UserSettingsFile());
      break;
    case Holder::kReadOnlyFolder:
      EXPECT_EQ(Bytes(file), c.bytes) << "the file in the read-only folder was changed";
      EXPECT_EQ(Names(run().AppFolder()), names_before_)
          << "something was left in the read-only folder";
      ExpectReadableSave(run().UserSettingsFile());
      break;
    case Holder::kUnreadableFile:
      // A file it could not read, it may not replace either: the user's layout is still in there.
      chmod(file.c_str(), 0600);
      EXPECT_EQ(Bytes(file), c.bytes) << "the unreadable file was changed";
      ExpectReadableSave(run().UserSettingsFile());
      break;
    case Holder::kFile:
      ExpectReadableSave(file);
      if (!c.kept.empty()) {
        EXPECT_NE(Bytes(file).find(c.kept), std::string::npos)
            << "the save lost \"" << c.kept.substr(0, 40) << "\"";
      }
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest,
                         ::testing::Combine(BothPrograms(), ::testing::ValuesIn(HostileFiles())),
                         ProgramAndCaseName<HostileCase>);

}  // namespace
}  // namespace e2e
