#include "clock_run.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef QUORVEL_EXE
#error "QUORVEL_EXE must name the Quorvel.exe to test"
#endif

namespace e2e {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool Near(const Rect& geometry, const Point& place) {
  return std::abs(geometry.x - place.x) <= kPositionTolerance && std::abs(geometry.y - place.y) <= kPositionTolerance;
}

}  // namespace

std::filesystem::path QuorvelExe() { return std::filesystem::path(QUORVEL_EXE); }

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

ClockRun::ClockRun(const WineDesktop& desktop, const std::optional<std::string>& settings_file)
    : desktop_(desktop), folder_("quorvel-e2e-run-") {
  const auto app = folder_.path() / "app";
  std::filesystem::create_directories(app);
  std::filesystem::copy_file(QuorvelExe(), app / "Quorvel.exe");
  if (settings_file) {
    std::ofstream ini(app / "Quorvel.ini", std::ios::binary);
    ini << *settings_file;
    if (!ini) throw std::runtime_error("cannot write Quorvel.ini");
  }
  SpawnOptions options = desktop_.prefix().Options({"wine", "Quorvel.exe"});
  options.working_dir = app;
  options.output_file = folder_.path() / "wine-output.txt";
  started_ = std::chrono::steady_clock::now();
  process_ = std::make_unique<ChildProcess>(options);
}

ClockRun::~ClockRun() {
  desktop_.prefix().KillAll();
  process_.reset();
}

std::vector<TopLevel> ClockRun::ProgramWindows() const {
  std::vector<TopLevel> mine;
  for (TopLevel& w : ReadTopLevels(desktop_.display())) {
    if (Lower(w.res_name) == "quorvel.exe" && (w.geometry.width > 1 || w.geometry.height > 1)) {
      mine.push_back(std::move(w));
    }
  }
  return mine;
}

std::string ClockRun::Output() const {
  std::ifstream in(folder_.path() / "wine-output.txt");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace e2e
