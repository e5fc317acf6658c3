// SPDX-License-Identifier: MIT
#include "test_desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "clock_layout.h"
#include "mounts.h"
#include "polling.h"
#include "screen_image.h"
#include "x_windows.h"

namespace e2e {
namespace {

std::unique_ptr<TestDesktop> g_desktop;
std::optional<std::string> g_failure;

// Ends Wine and Xvfb when the tests are over rather than at static destruction.
class TestDesktopEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { g_desktop.reset(); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new TestDesktopEnvironment);

std::unique_ptr<WinePrefix> NewPrefix(const std::string& display_name) {
  auto prefix = std::make_unique<WinePrefix>(display_name);
  // NOTE: Wine hands every window that was once activated to the window manager, and hiding
  // such a window then waits 2 s for a manager to withdraw it. This server has no manager.
  prefix->SetRegistryString("HKCU\\Software\\Wine\\X11 Driver", "Managed", "N");
  // Windows has the clock's default face; Wine has only a look-alike of it. Without the name the
  // font dialog would open on its first face, and accepting it unchanged would change the font.
  prefix->SetRegistryString("HKCU\\Software\\Wine\\Fonts\\Replacements", "Times New Roman",
                            "Liberation Serif");
  // Japanese menu items and captions show as boxes on a screenshot until the UI font links to a
  // Japanese one.
  prefix->SetRegistryValue(
      "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink", "Tahoma",
      "REG_MULTI_SZ", "ipag.ttf,IPAGothic");
  return prefix;
}

}  // namespace

TestDesktop::TestDesktop() : xvfb_(kScreenWidth, kScreenHeight) {
  SetDesktopColour(xvfb_.display(), kDesktopColour);
  // Before any Wine process starts: the wineserver, which opens files for the Windows program,
  // must see what the tests mount.
  MountsPermitted();
  const char* manager = std::getenv("QUORVEL_E2E_WINDOW_MANAGER");
  if (manager == nullptr || *manager == '\0') return;
  SpawnOptions options;
  // A command line, its words apart.
  std::istringstream words(manager);
  for (std::string word; words >> word;) options.argv.push_back(word);
  options.extra_env = {"DISPLAY=" + xvfb_.display_name()};
  window_manager_ = std::make_unique<ChildProcess>(options);
  if (!PollUntil(std::chrono::seconds(10), [&] { return HasWindowManager(xvfb_.display()); })) {
    throw std::runtime_error(std::string(manager) + " did not take over the display");
  }
  const char* compositing = std::getenv("QUORVEL_E2E_COMPOSITING");
  if (compositing != nullptr && *compositing != '\0' &&
      !PollUntil(std::chrono::seconds(10), [&] { return CompositorRuns(xvfb_.display()); })) {
    throw std::runtime_error(std::string(manager) + " did not start compositing");
  }
}

TestDesktop::~TestDesktop() {
  prefix_at_dpi_.clear();
  prefix_.reset();
  window_manager_.reset();
}

void TestDesktop::EndServer(int signal) {
  window_manager_.reset();
  xvfb_.End(signal);
}

const WinePrefix& TestDesktop::wine() {
  if (prefix_) return *prefix_;
  if (!prefix_failure_.empty()) throw std::runtime_error(prefix_failure_);
  try {
    prefix_ = NewPrefix(xvfb_.display_name());
  } catch (const std::exception& e) {
    prefix_failure_ = std::string("cannot set up a Wine prefix: ") + e.what();
    throw std::runtime_error(prefix_failure_);
  }
  return *prefix_;
}

const WinePrefix& TestDesktop::wine(int dpi) {
  if (dpi == 96) return wine();
  std::unique_ptr<WinePrefix>& prefix = prefix_at_dpi_[dpi];
  if (!prefix) {
    auto made = NewPrefix(xvfb_.display_name());
    made->SetRegistryValue("HKCU\\Control Panel\\Desktop", "LogPixels", "REG_DWORD",
                           std::to_string(dpi));
    // The next Wine process reads the DPI from the registry the ending server writes out.
    const RunResult ended = made->Run({"wineserver", "-w"}, std::chrono::minutes(1));
    if (!ended.exit_code || *ended.exit_code != 0)
      throw std::runtime_error("the Wine server of the " + std::to_string(dpi) +
                               "-DPI prefix did not end: " + ended.output);
    prefix = std::move(made);
  }
  return *prefix;
}

TestDesktop& SharedDesktop() {
  if (g_desktop) return *g_desktop;
  if (g_failure) throw std::runtime_error(*g_failure);
  try {
    g_desktop = std::make_unique<TestDesktop>();
  } catch (const std::exception& e) {
    g_failure = std::string("cannot start Xvfb: ") + e.what();
    throw std::runtime_error(*g_failure);
  }
  return *g_desktop;
}

}  // namespace e2e
