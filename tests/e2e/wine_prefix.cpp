// SPDX-License-Identifier: MIT
#include "wine_prefix.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

std::string Tail(const std::string& text, size_t max_chars) {
  return text.size() <= max_chars ? text : "..." + text.substr(text.size() - max_chars);
}

void RequireSuccess(const std::vector<std::string>& argv, const RunResult& result) {
  if (result.exit_code && *result.exit_code == 0) return;
  std::ostringstream message;
  message << DescribeCommand(argv) << " "
          << (result.exit_code ? "exited with " + std::to_string(*result.exit_code)
                               : std::string("timed out"))
          << "; its output:\n"
          << Tail(result.output, 2000);
  throw std::runtime_error(message.str());
}

}  // namespace

WinePrefix::WinePrefix(const std::string& x_display) : folder_("quorvel-e2e-prefix-") {
  environment_ = {
      "WINEPREFIX=" + (folder_.path() / "prefix").string(),
      "WINEARCH=win64",
      "WINEDEBUG=-all",
      // No Mono or Gecko install dialog, no menu entries written into the user's home.
      "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=",
      "DISPLAY=" + x_display,
      // Wine's own dialogs speak the locale's language: the same captions on every machine.
      "LC_ALL=C.UTF-8",
  };
  const std::vector<std::string> boot = {"wineboot", "-i"};
  RunResult booted = Run(boot, std::chrono::minutes(4));
  if (!booted.exit_code || *booted.exit_code != 0) {
    // On a busy machine Wine's launcher now and then fails to start wineboot in a prefix it has
    // only just made; a second try in a new prefix is what a person would do.
    KillAll();
    std::filesystem::remove_all(folder_.path() / "prefix");
    booted = Run(boot, std::chrono::minutes(4));
  }
  RequireSuccess(boot, booted);
  // wineboot returns before the registry is flushed to disk; wait for the server to finish.
  const std::vector<std::string> wait = {"wineserver", "-w"};
  RequireSuccess(wait, Run(wait, std::chrono::minutes(1)));
}

WinePrefix::~WinePrefix() { KillAll(); }

SpawnOptions WinePrefix::Options(std::vector<std::string> argv) const {
  SpawnOptions options;
  options.argv = std::move(argv);
  options.extra_env = environment_;
  return options;
}

RunResult WinePrefix::Run(std::vector<std::string> argv, std::chrono::milliseconds timeout) const {
  return RunCommand(Options(std::move(argv)), timeout);
}

void WinePrefix::KillAll() const noexcept {
  try {
    Run({"wineserver", "-k"}, std::chrono::seconds(30));
    // -k returns once the signal is sent; -w returns when the server has really gone.
    Run({"wineserver", "-w"}, std::chrono::seconds(30));
  } catch (...) {
  }
}

std::optional<std::string> WinePrefix::QueryRegistryString(const std::string& key,
                                                           const std::string& value) const {
  const std::vector<std::string> argv = {"wine", "reg", "query", key, "/v", value};
  const RunResult result = Run(argv, std::chrono::seconds(60));
  if (!result.exit_code) throw std::runtime_error(DescribeCommand(argv) + " timed out");
  if (*result.exit_code != 0) return std::nullopt;
  // A line like "    DragFullWindows    REG_SZ    1".
  std::istringstream lines(result.output);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string name, type;
    if (!(words >> name >> type) || name != value || type != "REG_SZ") continue;
    std::string data;
    std::getline(words >> std::ws, data);
    return data;
  }
  throw std::runtime_error(DescribeCommand(argv) + " printed no REG_SZ line:\n" +
                           Tail(result.output, 2000));
}

void WinePrefix::SetRegistryValue(const std::string& key, const std::string& value,
                                  const std::string& type, const std::string& data) const {
  const std::vector<std::string> argv = {"wine", "reg", "add", key,  "/v", value,
                                         "/t",   type,  "/d",  data, "/f"};
  RequireSuccess(argv, Run(argv, std::chrono::seconds(60)));
}

std::filesystem::path WinePrefix::UserSettingsFile() const {
  // Wine names the user's folder after the Unix user; "Public" is the shared one.
  const std::filesystem::path users = folder_.path() / "prefix" / "drive_c" / "users";
  for (const auto& entry : std::filesystem::directory_iterator(users)) {
    if (entry.path().filename() != "Public")
      return entry.path() / "AppData" / "Roaming" / "Quorvel" / "Quorvel.ini";
  }
  throw std::runtime_error("the Wine prefix has no user folder");
}

}  // namespace e2e
