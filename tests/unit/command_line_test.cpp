// SPDX-License-Identifier: MIT
// The Linux program's options, its usage and its version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace quorvel::app {
namespace {

using Action = CommandLine::Action;

// Feeds argument lists to ReadCommandLine and compares the action and the complaint, then checks
// the usage and version texts. The complaint is empty unless the line is refused, and then it
// names the unknown option or says how many options were given.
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
    // An empty list has no first element to index, so its failure label is "(none)".
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.complaint, c.complaint) << shown;
  }
}

TEST(CommandLine, UsageNamesEveryOptionAndVersionTheProjectsVersion) {
  const std::string usage = UsageText("quorvel");
  // A search by rfind from position 0 can match only at index 0, so this requires the text to
  // begin with the usage line, not merely to contain it.
  EXPECT_EQ(usage.rfind("Usage: quorvel [OPTION]\n", 0), 0u) << usage;
  for (const char* option : {"--autostart", "--no-autostart", "--help", "--version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_EQ(VersionText(), "quorvel " QUORVEL_PROJECT_VERSION "\n");
}

}  // namespace
}  // namespace quorvel::app
