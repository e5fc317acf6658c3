// SPDX-License-Identifier: MIT
// The Linux program's command line, read without a toolkit so that --help and --version work
// where no display can be opened.
#pragma once

#include <string>
#include <vector>

namespace quorvel::app {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kAutostartOn, kAutostartOff, kRefused };
  Action action = Action::kRun;
  std::string complaint;  // why the command line was refused
};

// At most one option; anything else is refused.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

std::string UsageText(const std::string& program);
std::string VersionText();

}  // namespace quorvel::app
