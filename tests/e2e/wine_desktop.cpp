#include "wine_desktop.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "clock_layout.h"
#include "screen_image.h"

namespace e2e {
namespace {

std::unique_ptr<WineDesktop> g_desktop;
std::optional<std::string> g_failure;

// Ends Wine and Xvfb when the tests are over rather than at static destruction.
class WineDesktopEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { g_desktop.reset(); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new WineDesktopEnvironment);

}  // namespace

WineDesktop::WineDesktop() : xvfb_(kScreenWidth, kScreenHeight) {
  SetDesktopColour(xvfb_.display(), kDesktopColour);
  prefix_ = std::make_unique<WinePrefix>(xvfb_.display_name());
  // NOTE: Wine hands every window that was once activated to the window manager, and hiding
  // such a window then waits 2 s for a manager to withdraw it. This server has no manager.
  prefix_->SetRegistryString("HKCU\\Software\\Wine\\X11 Driver", "Managed", "N");
  // Windows has the clock's default face; Wine has only a look-alike of it. Without the name the
  // font dialog would open on its first face, and accepting it unchanged would change the font.
  prefix_->SetRegistryString("HKCU\\Software\\Wine\\Fonts\\Replacements", "Times New Roman", "Liberation Serif");
  // Japanese menu items and captions show as boxes on a screenshot until the UI font links to a Japanese one.
  prefix_->SetRegistryValue("HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink",
                            "Tahoma", "REG_MULTI_SZ", "ipag.ttf,IPAGothic");
}

WineDesktop::~WineDesktop() { prefix_.reset(); }

WineDesktop& SharedWineDesktop() {
  if (g_desktop) return *g_desktop;
  if (g_failure) throw std::runtime_error(*g_failure);
  try {
    g_desktop = std::make_unique<WineDesktop>();
  } catch (const std::exception& e) {
    g_failure = std::string("cannot set up Xvfb and a Wine prefix: ") + e.what();
    throw std::runtime_error(*g_failure);
  }
  return *g_desktop;
}

}  // namespace e2e
