// SPDX-License-Identifier: MIT
#include "clock_run.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

// Runs one copy of the program in a temporary folder and tells its X windows apart. The ClockRun
// constructor lays out the folder, settings and environment and spawns the process last, keeping
// the spawn options for StartAgain. ProgramWindows picks the program's windows out of those on the
// server, and the MatchWindows overloads turn such a list into indexes into it, by place or by
// window id.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Each axis counts by itself and size is not looked at: with a tolerance of 1, a window at 101,99
// is near 100,100 and one at 102,100 is not.
bool Near(const Rect& geometry, const Point& place) {
  return std::abs(geometry.x - place.x) <= kPositionTolerance &&
         std::abs(geometry.y - place.y) <= kPositionTolerance;
}

// A file that cannot be opened gives an empty string, not an error.
std::string TextOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Windows are taken in list order, each getting the first free place near it. A second window at a
// place already taken goes to `unmatched`, unless another free place is near it as well.
ClockWindows MatchWindows(std::vector<TopLevel> windows, const Places& places) {
  ClockWindows result;
  result.all = std::move(windows);
  for (size_t w = 0; w < result.all.size(); ++w) {
    const Rect& geometry = result.all[w].geometry;
    bool matched = false;
    for (int i = 0; i < kCharacterCount && !matched; ++i) {
      if (!result.character[i] && Near(geometry, places.characters[i])) {
        result.character[i] = w;
        matched = true;
      }
    }
    if (!matched && !result.background && Near(geometry, places.background)) {
      result.background = w;
      matched = true;
    }
    if (!matched) result.unmatched.push_back(w);
  }
  return result;
}

// Position plays no part here. An id still 0 matches nothing, since no X window has that id, so a
// part not seen when the ids were gathered stays empty.
ClockWindows MatchWindows(std::vector<TopLevel> windows, const ClockIds& ids) {
  ClockWindows result;
  result.all = std::move(windows);
  for (size_t w = 0; w < result.all.size(); ++w) {
    const unsigned long id = result.all[w].id;
    bool matched = false;
    for (int i = 0; i < kCharacterCount && !matched; ++i) {
      if (id == ids.characters[i]) {
        result.character[i] = w;
        matched = true;
      }
    }
    if (!matched && id == ids.background) {
      result.background = w;
      matched = true;
    }
    if (!matched) result.unmatched.push_back(w);
  }
  return result;
}

ClockRun::ClockRun(TestDesktop& desktop, Program program, const RunOptions& run_options)
    : desktop_(desktop), program_(program), folder_("quorvel-e2e-run-") {
  const ProgramTraits& traits = TraitsOf(program);
  const auto app = AppFolder();
  std::filesystem::create_directories(app);
  const auto copy = app / traits.file.filename();
  std::filesystem::copy_file(traits.file, copy);
  if (run_options.settings_file) {
    std::ofstream ini(SettingsFile(), std::ios::binary);
    ini << *run_options.settings_file;
    if (!ini) throw std::runtime_error("cannot write Quorvel.ini");
  }
  // Called after the ini file is written, so that it may change or replace that file.
  if (run_options.prepare) run_options.prepare(app);
  // Settings that cannot stay beside the program go to a folder of this run's, not the tester's.
  if (run_options.dpi != 96 && program != Program::kWindows)
    throw std::invalid_argument("only Wine is started at another DPI");
  if (program == Program::kWindows) {
    wine_ = &desktop_.wine(run_options.dpi);
    std::filesystem::remove_all(wine_->UserSettingsFile().parent_path());
  } else {
    std::filesystem::create_directory(folder_.path() / "config");
    // chown gives 0 on success; handing a folder to another user takes privileges a plain user
    // lacks.
    if (run_options.user &&
        chown((folder_.path() / "config").c_str(), run_options.user->uid, run_options.user->gid))
      throw std::runtime_error("cannot hand the settings folder to the run's user");
  }
  // For the Windows program UserSettingsFile reads wine_, which must be set by now.
  if (run_options.prepare_user) run_options.prepare_user(UserSettingsFile());
  SpawnOptions options;
  if (program == Program::kWindows) {
    if (!run_options.environment.empty())
      throw std::invalid_argument("the Windows program takes its environment from its prefix");
    options = wine_->Options({"wine", copy.filename().string()});
  } else {
    // English dialogs, as in the Wine prefix; X11 whatever session the tests were started from.
    options.argv = {copy.string()};
    options.extra_env = {"DISPLAY=" + desktop_.display_name(), "QT_QPA_PLATFORM=xcb",
                         "LC_ALL=C.UTF-8",
                         "XDG_CONFIG_HOME=" + (folder_.path() / "config").string()};
    options.extra_env.insert(options.extra_env.end(), run_options.environment.begin(),
                             run_options.environment.end());
  }
  if (run_options.user) {
    if (program == Program::kWindows)
      throw std::invalid_argument("Wine runs the Windows program as its prefix's owner");
    using std::filesystem::perms;
    // The other user may pass through this folder (0755) and write in the app folder below it
    // (0777).
    std::filesystem::permissions(folder_.path(), perms::owner_all | perms::group_read |
                                                     perms::group_exec | perms::others_read |
                                                     perms::others_exec);
    std::filesystem::permissions(app, perms::all);
    options.user = run_options.user;
  }
  options.working_dir = app;
  options.output_file = folder_.path() / "program-output.txt";
  // Taken before the spawn, so Age includes the time the launch takes.
  started_ = std::chrono::steady_clock::now();
  spawned_ = options;
  process_ = std::make_unique<ChildProcess>(options);
}

// The caller owns the returned process; this run keeps no handle to it. Each call names the same
// output file.
ChildProcess ClockRun::StartAgain() const {
  SpawnOptions again = spawned_;
  again.output_file = folder_.path() / "second-start-output.txt";
  return ChildProcess(again);
}

std::filesystem::path ClockRun::UserSettingsFile() const {
  if (program_ == Program::kWindows) return wine_->UserSettingsFile();
  return folder_.path() / "config" / "quorvel" / "Quorvel.ini";
}

ClockRun::~ClockRun() {
  // For the Windows program process_ is only Wine's loader, so the prefix's processes are ended
  // first; for the Linux program wine_ stays null.
  if (wine_ != nullptr) wine_->KillAll();
  process_.reset();
}

void ClockRun::Signal(int signal) const { ::kill(process_->pid(), signal); }

std::vector<TopLevel> ClockRun::ProgramWindows() const {
  const std::string& wanted = TraitsOf(program_).window_class;
  std::vector<TopLevel> mine;
  for (TopLevel& w : ReadTopLevels(desktop_.display())) {
    // window_class has to be lower-case, as only res_name is lowered. One side above 1 is enough:
    // 1x20 stays, 1x1 goes.
    if (Lower(w.res_name) == wanted && (w.geometry.width > 1 || w.geometry.height > 1)) {
      mine.push_back(std::move(w));
    }
  }
  return mine;
}

std::string ClockRun::Output() const { return TextOf(folder_.path() / "program-output.txt"); }

std::string ClockRun::SecondStartOutput() const {
  return TextOf(folder_.path() / "second-start-output.txt");
}

}  // namespace e2e
