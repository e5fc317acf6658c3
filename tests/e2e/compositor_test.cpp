// SPDX-License-Identifier: MIT
// Under a Wayland compositor, through Xwayland, each character window shows its glyph and, around
// it, whatever lies beneath the clock: some compositors draw an X window whole, shape or not, so
// only the window's own transparent pixels let the desktop through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "clock_run.h"
#include "clock_test.h"
#include "colour_window.h"
#include "nested_compositor.h"
#include "polling.h"
#include "screen_image.h"
#include "screen_owners.h"
#include "temp_dir.h"
#include "x_windows.h"
#include "xvfb_session.h"

namespace e2e {
namespace {

constexpr uint32_t kBeneathAtStart = 0x8C3C3C;
constexpr uint32_t kBeneathLater = 0x3C8C5A;
constexpr int kSecondOnes = 7;
// A compositor may round a colour on its way to the screen.
constexpr int kChannelTolerance = 2;
constexpr auto kClockStartTimeout = std::chrono::seconds(30);
// Long enough for a compositor to show the frame after a change.
constexpr auto kSettle = std::chrono::milliseconds(250);
constexpr auto kShowTimeout = std::chrono::seconds(5);

bool Close(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
        kChannelTolerance)
      return false;
  }
  return true;
}

// The Linux clock from a folder of its own on another X server than the shared one.
class ClockOnDisplay {
 public:
  explicit ClockOnDisplay(const std::string& display) : folder_("quorvel-e2e-run-") {
    const ProgramTraits& traits = TraitsOf(Program::kLinux);
    const auto app = folder_.path() / "app";
    std::filesystem::create_directories(app);
    std::filesystem::create_directories(folder_.path() / "config");
    const auto copy = app / traits.file.filename();
    std::filesystem::copy_file(traits.file, copy);
    SpawnOptions options;
    options.argv = {copy.string()};
    options.extra_env = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                         "WAYLAND_DISPLAY=", "LC_ALL=C.UTF-8",
                         "XDG_CONFIG_HOME=" + (folder_.path() / "config").string()};
    options.working_dir = app;
    options.output_file = folder_.path() / "program-output.txt";
    process_ = std::make_unique<ChildProcess>(options);
  }

  std::string Output() const {
    std::ifstream in(folder_.path() / "program-output.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  TempDir folder_;
  std::unique_ptr<ChildProcess> process_;
};

// The clock's windows and the one beneath them, bottom first.
std::vector<TopLevel> ReadStack(XDisplay* display, unsigned long beneath) {
  const std::string& clock_class = TraitsOf(Program::kLinux).window_class;
  std::vector<TopLevel> stack;
  for (TopLevel& w : ReadTopLevels(display)) {
    const bool clock = w.res_name == clock_class && (w.geometry.width > 1 || w.geometry.height > 1);
    if (w.id == beneath || clock) stack.push_back(std::move(w));
  }
  return stack;
}

bool SameStack(const std::vector<TopLevel>& a, const std::vector<TopLevel>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].id != b[i].id || a[i].geometry != b[i].geometry || a[i].viewable != b[i].viewable ||
        a[i].shape != b[i].shape)
      return false;
  }
  return true;
}

bool AllShown(const ClockWindows& windows) {
  for (int i = 0; i < kCharacterCount; ++i) {
    const TopLevel* w = windows.Character(i);
    if (w == nullptr || !w->viewable || w->shape.area == 0) return false;
  }
  return windows.Background() != nullptr && windows.Background()->viewable;
}

// What the screen gets wrong inside the character windows' rectangles, a clause per fault;
// empty when it is right. A pixel that a character's glyph owns (the uppermost shape over it) must
// be that glyph's one colour; one that no part of the clock owns must show `beneath`.
std::string Misdrawn(const ScreenImage& image, const std::vector<TopLevel>& stack,
                     unsigned long beneath_id, uint32_t beneath) {
  ScreenOwners owners(stack, image.width, image.height);
  const ClockWindows clock = MatchWindows(stack, DefaultPlaces());
  std::ostringstream report;
  for (int i = 0; i < kCharacterCount; ++i) {
    if (!clock.character[i]) {
      report << "character " << i << " is not at its place; ";
      continue;
    }
    const size_t index = *clock.character[i];
    const TopLevel& window = stack[index];
    const auto [glyph, share] = DominantColour(owners.Colours(image, index));
    long wrong_glyph = 0, glyph_pixels = 0, wrong_around = 0, around_pixels = 0;
    uint32_t seen_around = beneath;
    const Rect& r = window.geometry;
    for (int y = std::max(0, r.y); y < std::min(image.height, r.y + r.height); ++y) {
      for (int x = std::max(0, r.x); x < std::min(image.width, r.x + r.width); ++x) {
        const std::optional<size_t> owner = owners.At(x, y);
        if (owner == index) {
          ++glyph_pixels;
          wrong_glyph += image.At(x, y) != glyph;
        } else if (!owner || stack[*owner].id == beneath_id) {
          ++around_pixels;
          if (!Close(image.At(x, y), beneath)) {
            ++wrong_around;
            seen_around = image.At(x, y);
          }
        }
      }
    }
    if (glyph_pixels > 0 && Close(glyph, beneath))
      report << "character " << i << ": its glyph shows what lies beneath; ";
    else if (wrong_glyph > 0)
      report << "character " << i << ": " << wrong_glyph << " of " << glyph_pixels
             << " glyph pixels are not its colour " << Hex(glyph) << " (" << share << "); ";
    if (wrong_around > 0)
      report << "character " << i << ": " << wrong_around << " of " << around_pixels
             << " pixels around its glyph do not show " << Hex(beneath) << " beneath (e.g. "
             << Hex(seen_around) << "); ";
  }
  return report.str();
}

class CompositorTest : public ClockTest, public ::testing::WithParamInterface<Compositor> {
 protected:
  Program program() const override { return Program::kLinux; }

  // Until the screen shows the clock right over `beneath`, for a few seconds at most; the last
  // screen's faults when it never did.
  std::string WaitUntilDrawnRight(XDisplay* host, XDisplay* xwayland, unsigned long beneath_id,
                                  uint32_t beneath, const std::string& moment) {
    std::string faults = "the windows never held still for a screenshot";
    ScreenImage image;
    PollUntil(kShowTimeout, [&] {
      const std::vector<TopLevel> before = ReadStack(xwayland, beneath_id);
      std::this_thread::sleep_for(kSettle);
      image = CaptureRoot(host);
      if (!SameStack(before, ReadStack(xwayland, beneath_id))) return false;
      faults = Misdrawn(image, before, beneath_id, beneath);
      return faults.empty();
    });
    if (!faults.empty()) SaveShot(image, moment);
    return faults;
  }
};

INSTANTIATE_TEST_SUITE_P(Nested, CompositorTest,
                         ::testing::Values(Compositor::kKwin, Compositor::kWeston),
                         [](const ::testing::TestParamInfo<Compositor>& info) {
                           return NameOf(info.param);
                         });

TEST_P(CompositorTest, GlyphsShowWithWhatLiesBeneathAroundThem) {
  XvfbSession host(kScreenWidth, kScreenHeight);
  NestedCompositor compositor(GetParam(), host.display_name(), kScreenWidth, kScreenHeight);
  // The compositor's one output fills the host's screen, so the two share their coordinates.
  const Rect screen{0, 0, kScreenWidth, kScreenHeight};
  bool output_fills_screen = false;
  for (const TopLevel& w : ReadTopLevels(host.display()))
    output_fills_screen = output_fills_screen || (w.viewable && w.geometry == screen);
  ASSERT_TRUE(output_fills_screen) << "no window of " << NameOf(GetParam()) << " fills the screen; "
                                   << Describe(ReadTopLevels(host.display()));

  ColourWindow beneath(compositor.xwayland(), screen, kBeneathAtStart);
  ClockOnDisplay clock(compositor.xwayland_display_name());
  ClockWindows windows;
  ASSERT_TRUE(PollUntil(kClockStartTimeout,
                        [&] {
                          windows =
                              MatchWindows(ReadStack(compositor.xwayland(), 0), DefaultPlaces());
                          return AllShown(windows);
                        }))
      << "the clock did not show its windows; " << Describe(windows.all) << "The program said:\n"
      << clock.Output() << "\n"
      << NameOf(GetParam()) << " said:\n"
      << compositor.Log();

  // The seconds are cut anew twice, so that earlier glyphs could have piled up.
  const unsigned long seconds = windows.Character(kSecondOnes)->id;
  Shape shape = windows.Character(kSecondOnes)->shape;
  int changes = 0;
  ASSERT_TRUE(PollUntil(
      std::chrono::seconds(5),
      [&] {
        const Shape now = ReadWindowShape(compositor.xwayland(), seconds);
        if (now != shape) ++changes;
        shape = now;
        return changes >= 2;
      },
      std::chrono::milliseconds(50)))
      << "the seconds glyph changed " << changes << " times";

  // What lies beneath changes after the clock started: a window holding what it once covered
  // shows the old colour.
  beneath.Fill(kBeneathLater);
  EXPECT_EQ(WaitUntilDrawnRight(host.display(), compositor.xwayland(), beneath.id(), kBeneathLater,
                                "shown"),
            "");
  // And again once the seconds have moved on.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  EXPECT_EQ(WaitUntilDrawnRight(host.display(), compositor.xwayland(), beneath.id(), kBeneathLater,
                                "later"),
            "");
}

}  // namespace
}  // namespace e2e
