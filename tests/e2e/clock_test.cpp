// SPDX-License-Identifier: MIT
#include "clock_test.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "polling.h"

namespace e2e {
namespace {

// Helps tests watch the running clock: checks that the program exists, waits for its windows and
// takes screenshots. WaitUntilShown and CaptureSteady read the windows again and again into the
// caller's ClockWindows, which keeps the last reading. CaptureSteady compares readings through
// SameScene, position by position in the list, so a changed stacking order counts as a change too.
bool SameScene(const std::vector<TopLevel>& a, const std::vector<TopLevel>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].id != b[i].id || a[i].geometry != b[i].geometry || a[i].viewable != b[i].viewable ||
        a[i].shape != b[i].shape) {
      return false;
    }
  }
  return true;
}

// Parts that are not expected are skipped, not required to be hidden.
bool AllShownInPlace(const ClockWindows& windows, const Expected& expected) {
  for (int i = 0; i < kCharacterCount; ++i) {
    if (!expected.characters[i]) continue;
    const TopLevel* w = windows.Character(i);
    if (w == nullptr || !w->viewable || !w->shape.shaped || w->shape.area == 0) return false;
  }
  const TopLevel* b = windows.Background();
  return !expected.background || (b != nullptr && b->viewable);
}

// Counts unmatched windows too, so a misplaced one still helps to start the grace period in
// WaitUntilShown.
size_t ViewableCount(const ClockWindows& windows) {
  size_t count = 0;
  for (const TopLevel& w : windows.all) count += w.viewable ? 1 : 0;
  return count;
}

}  // namespace

void ClockTest::SetUp() {
  ASSERT_TRUE(std::filesystem::is_regular_file(traits().file))
      << "the program to test, " << traits().file << ", does not exist: build it first ("
      << traits().build_command << ") or point the CMake cache variable "
      << (program() == Program::kWindows ? "QUORVEL_EXE" : "QUORVEL_LINUX_EXE") << " at it";
}

bool WaitUntilShown(const ClockRun& run, const Places& places, const Expected& expected,
                    ClockWindows& last) {
  size_t wanted = expected.background ? 1 : 0;
  for (bool shown : expected.characters) wanted += shown ? 1 : 0;
  constexpr auto kGrace = std::chrono::seconds(5);
  std::optional<std::chrono::steady_clock::time_point> enough_since;
  // The added grace lets a period that starts just before kStartTimeout run its course: 60 + 5 =
  // 65 s in all.
  return PollUntil(kStartTimeout + kGrace, [&] {
    last = run.Read(places);
    if (AllShownInPlace(last, expected)) return true;
    if (ViewableCount(last) < wanted) return false;
    const auto now = std::chrono::steady_clock::now();
    if (!enough_since) enough_since = now;
    // Also true when the grace has run out with parts still out of place, so the caller has to
    // check `last`.
    return now - *enough_since >= kGrace;
  });
}

void CaptureSteady(const ClockRun& run, const Places& places, ScreenImage& image,
                   ClockWindows& windows) {
  XDisplay* display = SharedDesktop().display();
  for (int attempt = 0; attempt < 20; ++attempt) {
    windows = run.Read(places);
    image = CaptureRoot(display);
    if (SameScene(windows.all, run.ProgramWindows())) return;
  }
  throw std::runtime_error("the windows never held still for a screenshot");
}

std::string Hex(uint32_t rgb) {
  char text[16];
  // Padded to six digits: 0xFF becomes 0x0000FF.
  snprintf(text, sizeof text, "0x%06X", rgb);
  return text;
}

void SaveShot(const ScreenImage& image, const std::string& moment) {
  const char* folder = std::getenv("QUORVEL_E2E_SHOTS");
  if (folder == nullptr || *folder == '\0') return;
  // Null outside a running test, so a shot can be saved only from within one.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name =
      std::string(test->test_suite_name()) + "-" + test->name() + "-" + moment + ".png";
  for (char& ch : name) {
    // Parameterized tests have slashes in their names, which would name subfolders: A/B-C/0
    // becomes A_B-C_0.
    if (ch == '/') ch = '_';
  }
  std::filesystem::create_directories(folder);
  SavePng(image, std::filesystem::path(folder) / name);
}

}  // namespace e2e
