// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <string>

#include "clock/version.h"

namespace quorvel::app {

// Turns the program's arguments into a single action and builds the texts that help and version
// print. Nothing here prints or exits; the caller acts on the result.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  // The action is still kRun here, so a start without options runs the clock.
  if (arguments.empty()) return line;
  // Two options are refused even if each is known: --help --version gives "one option at most, not
  // 2".
  if (arguments.size() > 1) {
    line.action = CommandLine::Action::kRefused;
    line.complaint = "one option at most, not " + std::to_string(arguments.size());
    return line;
  }
  // The match is exact, so "--Help" or an empty argument ends as an unknown option.
  const std::string& option = arguments[0];
  if (option == "--help" || option == "-h")
    line.action = CommandLine::Action::kHelp;
  else if (option == "--version")
    line.action = CommandLine::Action::kVersion;
  else if (option == "--autostart")
    line.action = CommandLine::Action::kAutostartOn;
  else if (option == "--no-autostart")
    line.action = CommandLine::Action::kAutostartOff;
  else {
    line.action = CommandLine::Action::kRefused;
    line.complaint = "unknown option " + option;
  }
  return line;
}

std::string UsageText(const std::string& program) {
  return "Usage: " + program +
         " [OPTION]\n"
         "Shows the time as eight shaped windows on the desktop (X11; XWayland in a Wayland\n"
         "session). Right-click the clock for its menu.\n"
         "\n"
         "  --autostart     start the clock with every desktop session from now on\n"
         "  --no-autostart  no longer start it with the session\n"
         "  --help          show this help and exit\n"
         "  --version       show the version and exit\n";
}

std::string VersionText() { return std::string("quorvel ") + kVersion + "\n"; }

}  // namespace quorvel::app
