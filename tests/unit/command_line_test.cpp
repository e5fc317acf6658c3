// The Linux program's options and its autostart entry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/autostart.h"
#include "app/command_line.h"

namespace quorvel::app {
namespace {

namespace fs = std::filesystem;
using Action = CommandLine::Action;

struct LineCase {
  std::vector<std::string> arguments;
  Action action;
  std::string complaint;
};

TEST(CommandLine, EachOptionAloneAndEverythingElseRefused) {
  const LineCase cases[] = {
      {{}, Action::kRun, ""},
      {{"--help"}, Action::kHelp, ""},
      {{"-h"}, Action::kHelp, ""},
      {{"--version"}, Action::kVersion, ""},
      {{"--autostart"}, Action::kAutostartOn, ""},
      {{"--no-autostart"}, Action::kAutostartOff, ""},
      {{"--Help"}, Action::kRefused, "unknown option --Help"},
      {{"-display"}, Action::kRefused, "unknown option -display"},
      {{""}, Action::kRefused, "unknown option "},
      {{"--help", "--version"}, Action::kRefused, "one option at most, not 2"},
  };
  for (const LineCase& c : cases) {
    const CommandLine line = ReadCommandLine(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.complaint, c.complaint) << shown;
  }
}

TEST(CommandLine, UsageNamesEveryOptionAndVersionTheProjectsVersion) {
  const std::string usage = UsageText("quorvel");
  EXPECT_EQ(usage.rfind("Usage: quorvel [OPTION]\n", 0), 0u) << usage;
  for (const char* option : {"--autostart", "--no-autostart", "--help", "--version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_EQ(VersionText(), "quorvel " QUORVEL_PROJECT_VERSION "\n");
}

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
  for (const PathCase& c : cases)
    EXPECT_EQ(AutostartEntryPath(c.configHome, c.home), c.expected)
        << (c.configHome ? c.configHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

TEST(Autostart, ExecQuotesAndEscapesTheProgramPath) {
  const std::string plain = AutostartEntry("/usr/bin/quorvel");
  EXPECT_NE(plain.find("\nExec=\"/usr/bin/quorvel\"\n"), std::string::npos) << plain;
  EXPECT_EQ(plain.rfind("[Desktop Entry]\nType=Application\n", 0), 0u) << plain;
  // Quoting escapes ", `, $ and \ with a backslash; the value's own escaping doubles each
  // backslash again; % is doubled so that it is no field code.
  const std::string odd = AutostartEntry("/opt/a b/$x`\"\\50%/quorvel");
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
  EXPECT_EQ(names, std::vector<std::string>{"quorvel.desktop"}) << "no partial file left";
  EXPECT_EQ(RemoveAutostartEntry(entry), "");
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_EQ(RemoveAutostartEntry(entry), "") << "removing a missing entry succeeds";
  EXPECT_NE(WriteAutostartEntry("", "/usr/bin/quorvel"), "");
  fs::remove_all(root);
}

}  // namespace
}  // namespace quorvel::app
