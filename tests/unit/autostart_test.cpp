// SPDX-License-Identifier: MIT
// The Linux program's autostart entry: where it goes, what it runs, and writing and removing it.
#include "app/autostart.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::app {
namespace {

namespace fs = std::filesystem;

// Checks the autostart entry in three steps: the path chosen from the two environment values, the
// text generated for a program path, and the file written, replaced and removed on disk. The first
// two work on strings alone; the last uses a temporary folder and takes AutostartEntry's text as
// the expected content. A config home that is unset, empty or relative falls back to .config under
// the home folder.
TEST(Autostart, EntryFollowsXdgConfigHomeWhenAbsolute) {
  struct PathCase {
    const char* configHome;
    const char* home;
    fs::path expected;
  };
  const PathCase cases[] = {
      {"/cfg", "/home/u", "/cfg/autostart/quorvel.desktop"},
      {nullptr, "/home/u", "/home/u/.config/autostart/quorvel.desktop"},
      {"", "/home/u", "/home/u/.config/autostart/quorvel.desktop"},
      {"relative/cfg", "/home/u", "/home/u/.config/autostart/quorvel.desktop"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  // A null char pointer must not be streamed, so the failure message prints a placeholder for it.
  for (const PathCase& c : cases)
    EXPECT_EQ(AutostartEntryPath(c.configHome, c.home), c.expected)
        << (c.configHome ? c.configHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

TEST(Autostart, ExecQuotesAndEscapesTheProgramPath) {
  const std::string plain = AutostartEntry("/usr/bin/quorvel");
  // The newlines on both sides make this match a whole line, not a part of a longer one.
  EXPECT_NE(plain.find("\nExec=\"/usr/bin/quorvel\"\n"), std::string::npos) << plain;
  // Searching backwards from position 0 can match only there, which makes this a test for a
  // prefix.
  EXPECT_EQ(plain.rfind("[Desktop Entry]\nType=Application\n", 0), 0u) << plain;
  // Quoting escapes ", `, $ and \ with a backslash; the value's own escaping doubles each
  // backslash again; % is doubled so that it is no field code.
  const std::string odd = AutostartEntry("/opt/a b/$x`\"\\50%/quorvel");
  // Without the C++ escaping, $ is expected as \\$ : quoting makes it \$ and the value's escaping
  // doubles that backslash. The single backslash before 50 becomes two, then four.
  EXPECT_NE(odd.find("\nExec=\"/opt/a b/\\\\$x\\\\`\\\\\"\\\\\\\\50%%/quorvel\"\n"),
            std::string::npos)
      << odd;
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(Autostart, WritesTheEntryAndItsFoldersThenRemovesIt) {
  // The pid keeps test processes running at the same time out of each other's folders. Nothing
  // creates the folder here, so the first write has to make all the missing levels.
  const fs::path root =
      fs::temp_directory_path() / ("quorvel-autostart-" + std::to_string(getpid()));
  const fs::path entry = root / "cfg" / "autostart" / "quorvel.desktop";
  EXPECT_EQ(WriteAutostartEntry(entry, "/usr/bin/quorvel"), "");
  EXPECT_EQ(Contents(entry), AutostartEntry("/usr/bin/quorvel"));
  EXPECT_EQ(WriteAutostartEntry(entry, "/opt/quorvel"), "") << "a second write replaces it";
  EXPECT_EQ(Contents(entry), AutostartEntry("/opt/quorvel"));
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(entry.parent_path()))
    names.push_back(item.path().filename().string());
  // Comparing the whole listing after two writes also catches a leftover under a name the test
  // could not predict.
  EXPECT_EQ(names, std::vector<std::string>{"quorvel.desktop"}) << "no partial file left";
  EXPECT_EQ(RemoveAutostartEntry(entry), "");
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_EQ(RemoveAutostartEntry(entry), "") << "removing a missing entry succeeds";
  EXPECT_NE(WriteAutostartEntry("", "/usr/bin/quorvel"), "");
  // A failed EXPECT does not end the test, so the folder is still removed after one.
  fs::remove_all(root);
}

}  // namespace
}  // namespace quorvel::app
