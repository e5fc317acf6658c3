// SPDX-License-Identifier: MIT
// The Linux program's command line: options that end before any window need no display, an
// unknown one is refused with status 2, and no X server gives one line and status 1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_process.h"
#include "clock_folder.h"
#include "temp_dir.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

// An empty status compares unequal to every number, so a run without an exit code fails the checks
// on it.
struct Ran {
  std::optional<int> status;
  std::string out;
  std::string err;
};

std::string FileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The program with these arguments and DISPLAY unset (or set to `display`), its two output
// streams kept apart.
Ran RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& env,
               const std::string& display = {}) {
  const e2e::TempDir scratch("quorvel-options-");
  const fs::path errors = scratch.path() / "stderr";
  e2e::SpawnOptions options;
  // The second "sh" becomes $0, so "$@" starts at env. Through exec the shell gives way to the
  // command, and the exit status is the program's own. The error file's path travels in a
  // variable, which spares quoting it inside the script.
  options.argv = {"sh", "-c", "exec \"$@\" 2>\"$QUORVEL_ERRORS\"", "sh", "env", "-u", "DISPLAY"};
  // env takes assignments only before the command name, so this must precede the program's path.
  // For ":31999" the command becomes env -u DISPLAY DISPLAY=:31999 and then the program.
  if (!display.empty()) options.argv.push_back("DISPLAY=" + display);
  options.argv.push_back(LinuxExe().string());
  options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
  options.extra_env = env;
  options.extra_env.push_back("QUORVEL_ERRORS=" + errors.string());
  const e2e::RunResult result = e2e::RunCommand(options, std::chrono::seconds(10));
  // The error text is read while scratch still exists; its folder goes when this function returns.
  return {result.exit_code, result.output, FileText(errors)};
}

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so a missing program is reported once instead
    // of through every later check.
    ASSERT_TRUE(fs::is_regular_file(LinuxExe())) << LinuxExe() << " is missing: make linux";
  }
  // Must stay declared before env_, whose initialiser reads this path.
  e2e::TempDir home_{"quorvel-options-home-"};
  std::vector<std::string> env_{"HOME=" + home_.path().string(), "XDG_CONFIG_HOME="};
};

TEST_F(CommandLine, HelpAndVersionPrintWithoutADisplay) {
  const Ran help = RunProgram({"--help"}, env_);
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix.
  EXPECT_EQ(help.out.rfind("Usage: quorvel [OPTION]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--no-autostart"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");
  const Ran version = RunProgram({"--version"}, env_);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "quorvel " QUORVEL_PROJECT_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

TEST_F(CommandLine, UnknownOptionsGiveTheUsageOnStderrAndStatusTwo) {
  // The last case puts an unknown option after a valid one: --help must not print anything before
  // the rest of the line has been checked.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--bogus"}, {"-display", ":0"}, {"--help", "-h"}}) {
    const Ran refused = RunProgram(arguments, env_);
    EXPECT_EQ(refused.status, 2) << arguments[0];
    EXPECT_EQ(refused.out, "") << arguments[0];
    // The leading newline demands that some other line comes before the usage.
    EXPECT_NE(refused.err.find("\nUsage: quorvel [OPTION]\n"), std::string::npos) << refused.err;
  }
}

TEST_F(CommandLine, WithoutAnXServerOneLineSaysX11IsNeeded) {
  // Unset, and naming a display no server answers on.
  for (const std::string& display : {std::string(), std::string(":31999")}) {
    const Ran run = RunProgram({}, env_, display);
    EXPECT_EQ(run.status, 1) << display << ": " << run.err;
    EXPECT_EQ(run.out, "");
    // Needed before the next check: for empty text, find returns npos and size() - 1 wraps to the
    // same value, so the comparison would pass.
    ASSERT_FALSE(run.err.empty());
    // The first newline has to be the last character, which rules out both a second line and a
    // missing line end.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_NE(run.err.find("needs X11 (XWayland in a Wayland session)"), std::string::npos)
        << run.err;
  }
}

TEST_F(CommandLine, AutostartWritesAValidEntryThatNoAutostartRemoves) {
  const e2e::TempDir config("quorvel-options-config-");
  const std::vector<std::string> env = {"HOME=" + home_.path().string(),
                                        "XDG_CONFIG_HOME=" + config.path().string()};
  const fs::path entry = config.path() / "autostart" / "quorvel.desktop";
  const Ran on = RunProgram({"--autostart"}, env);
  EXPECT_EQ(on.status, 0) << on.err;
  ASSERT_TRUE(fs::is_regular_file(entry));
  // The newlines on both sides make this match a whole line, with the resolved path in quotes.
  EXPECT_NE(FileText(entry).find("\nExec=\"" + fs::canonical(LinuxExe()).string() + "\"\n"),
            std::string::npos)
      << FileText(entry);
  EXPECT_FALSE(fs::exists(home_.path() / ".config")) << "XDG_CONFIG_HOME is honoured";
  e2e::SpawnOptions validate;
  validate.argv = {"desktop-file-validate", entry.string()};
  const e2e::RunResult checked = e2e::RunCommand(validate, std::chrono::seconds(10));
  EXPECT_EQ(checked.exit_code, 0) << checked.output;
  // The validator can print warnings and still exit with 0, so its output has to be empty as well.
  EXPECT_EQ(checked.output, "");

  // Runs with the same environment as the first call, so that both mean the same entry.
  const Ran off = RunProgram({"--no-autostart"}, env);
  EXPECT_EQ(off.status, 0) << off.err;
  EXPECT_FALSE(fs::exists(entry));

  // Without XDG_CONFIG_HOME the entry goes under ~/.config.
  EXPECT_EQ(RunProgram({"--autostart"}, env_).status, 0);
  // The earlier check found no .config in this home, so the file can only come from the run just
  // above.
  EXPECT_TRUE(fs::is_regular_file(home_.path() / ".config" / "autostart" / "quorvel.desktop"));
}

}  // namespace
}  // namespace faults
