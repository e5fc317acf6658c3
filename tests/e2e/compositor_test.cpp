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
#include "cursor_blink.h"
#include "maximised_window.h"
#include "nested_compositor.h"
#include "polling.h"
#include "screen_image.h"
#include "screen_owners.h"
#include "temp_dir.h"
#include "x_input.h"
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

  bool Running() { return process_->Running(); }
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
// be that glyph's one colour, not `beneath`'s; with `around`, one that no part of the clock owns
// must show `beneath`.
std::string Misdrawn(const ScreenImage& image, const std::vector<TopLevel>& stack,
                     unsigned long beneath_id, uint32_t beneath, bool around = true) {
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
        } else if (around && (!owner || stack[*owner].id == beneath_id)) {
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

// A pixel that the character's glyph owns on the screen, with its eight neighbours: a click there
// reaches the glyph.
std::optional<Point> InsideGlyph(const std::vector<TopLevel>& stack, size_t index) {
  const ScreenOwners owners(stack, kScreenWidth, kScreenHeight);
  const Rect& r = stack[index].geometry;
  for (int y = std::max(1, r.y); y < std::min(kScreenHeight - 1, r.y + r.height); ++y) {
    for (int x = std::max(1, r.x); x < std::min(kScreenWidth - 1, r.x + r.width); ++x) {
      bool inside = true;
      for (int dy = -1; dy <= 1 && inside; ++dy)
        for (int dx = -1; dx <= 1 && inside; ++dx) inside = owners.At(x + dx, y + dy) == index;
      if (inside) return Point{x, y};
    }
  }
  return std::nullopt;
}

// The screen's pixels where `own`, a window's picture, shows at `at` that are not the window's,
// with one of them for the failure message.
struct Covered {
  long pixels = 0;
  Point first;
  uint32_t seen = 0, own = 0;
};

Covered CoveredPixels(const ScreenImage& screen, const ScreenImage& own, Point at, int step = 1) {
  Covered covered;
  for (int y = 0; y < own.height; y += step) {
    for (int x = 0; x < own.width; x += step) {
      const int sx = at.x + x, sy = at.y + y;
      if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
      if (Close(screen.At(sx, sy), own.At(x, y))) continue;
      if (covered.pixels++ == 0)
        covered = Covered{1, Point{sx, sy}, screen.At(sx, sy), own.At(x, y)};
    }
  }
  return covered;
}

// Where a window's picture shows: at its place on the root, or shifted by a compositor that
// draws its decorations around it without telling the X window (sway). The shift that the most
// of a sample of its pixels agree with.
Point ShownAt(const ScreenImage& screen, const ScreenImage& own, const Rect& place) {
  constexpr int kReach = 40;
  constexpr int kSampleStep = 5;
  Point best{place.x, place.y};
  if (CoveredPixels(screen, own, best).pixels == 0) return best;
  long fewest = -1;
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx) {
      const Point at{place.x + dx, place.y + dy};
      const long wrong = CoveredPixels(screen, own, at, kSampleStep).pixels;
      if (fewest < 0 || wrong < fewest) {
        fewest = wrong;
        best = at;
      }
    }
  }
  return best;
}

// What the screen gets wrong where a window of the clock is uppermost in the X stack (a glyph,
// the square): every such pixel must show what the window itself holds there. Empty when right.
std::string NotShownAsHeld(const ScreenImage& screen, XDisplay* xwayland,
                           const std::vector<TopLevel>& stack, unsigned long beneath_id) {
  const ScreenOwners owners(stack, screen.width, screen.height);
  std::ostringstream report;
  for (size_t index = 0; index < stack.size(); ++index) {
    const TopLevel& window = stack[index];
    if (window.id == beneath_id || !window.viewable) continue;
    const ScreenImage own = CaptureWindow(xwayland, window.id);
    long wrong = 0, owned = 0;
    Covered first;
    const Rect& r = window.geometry;
    for (int y = std::max(0, r.y); y < std::min({screen.height, r.y + r.height, r.y + own.height});
         ++y) {
      for (int x = std::max(0, r.x); x < std::min({screen.width, r.x + r.width, r.x + own.width});
           ++x) {
        if (owners.At(x, y) != index) continue;
        ++owned;
        const uint32_t held = own.At(x - r.x, y - r.y);
        if (Close(screen.At(x, y), held)) continue;
        if (wrong++ == 0) first = Covered{1, Point{x, y}, screen.At(x, y), held};
      }
    }
    if (wrong > 0)
      report << "window " << window.id << ": " << wrong << " of " << owned
             << " pixels do not show what it holds, e.g. " << Hex(first.seen) << " instead of "
             << Hex(first.own) << " at " << first.first.x << "," << first.first.y << "; ";
  }
  return report.str();
}

// As a person's hand rests before it clicks.
constexpr auto kBeforeClick = std::chrono::milliseconds(150);
const char kFontDialogTitle[] = "Select Font";

void DoubleClick(XInput& input, Point at) {
  input.MoveTo(at);
  std::this_thread::sleep_for(kBeforeClick);
  input.Click(XInput::kLeftButton);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  input.Click(XInput::kLeftButton);
}

// What the screen gets wrong where the font dialog shows, once it has drawn itself (for a few
// seconds at most): every pixel of it must be its own. Empty when right; the screen is saved
// when not.
std::string FontDialogCovered(const NestedCompositor& compositor, XDisplay* host) {
  XDisplay* xwayland = compositor.xwayland();
  std::optional<TitledWindow> dialog;
  Covered covered{1, Point{}, 0, 0};
  ScreenImage image;
  PollUntil(kShowTimeout, [&] {
    std::this_thread::sleep_for(kSettle);
    image = compositor.Capture(host);
    dialog = FindWindowTitled(xwayland, kFontDialogTitle);
    if (!dialog) return false;
    const ScreenImage own = CaptureWindow(xwayland, dialog->id);
    covered = CoveredPixels(image, own, ShownAt(image, own, dialog->geometry));
    return covered.pixels == 0;
  });
  if (covered.pixels == 0) return "";
  SaveShot(image, "dialog");
  if (!dialog) return "the font dialog has gone";
  std::ostringstream report;
  report << covered.pixels << " pixels of the font dialog at " << dialog->geometry
         << " show something else, e.g. at " << covered.first.x << "," << covered.first.y << ": "
         << Hex(covered.seen) << " instead of " << Hex(covered.own) << "; "
         << Describe(ReadStack(xwayland, 0));
  return report.str();
}

// These compositors stack the clock's unmanaged windows above every managed one, the dialog
// too: it must open where no window of the clock covers it. Once it has closed, the square must
// still be the clock's on the screen and take its clicks.
using DialogOverClockTest = CompositorTest;

INSTANTIATE_TEST_SUITE_P(Nested, DialogOverClockTest,
                         ::testing::Values(Compositor::kKwin, Compositor::kMutter,
                                           Compositor::kSway),
                         [](const ::testing::TestParamInfo<Compositor>& info) {
                           return NameOf(info.param);
                         });

TEST_P(DialogOverClockTest, FontDialogShowsWholeWithATerminalUnderTheClock) {
  constexpr uint32_t kTerminalColour = 0x1E3C28;
  constexpr int kHourTens = 0;
  XvfbSession host(kScreenWidth, kScreenHeight);
  NestedCompositor compositor(GetParam(), host.display_name(), kScreenWidth, kScreenHeight);
  XDisplay* xwayland = compositor.xwayland();
  const MaximisedWindow terminal(xwayland, kTerminalColour);
  ClockOnDisplay clock(compositor.xwayland_display_name());
  ClockWindows windows;
  ASSERT_TRUE(PollUntil(kClockStartTimeout,
                        [&] {
                          windows = MatchWindows(ReadStack(xwayland, 0), DefaultPlaces());
                          return AllShown(windows);
                        }))
      << "the clock did not show its windows; " << Describe(windows.all) << "The program said:\n"
      << clock.Output() << "\n"
      << NameOf(GetParam()) << " said:\n"
      << compositor.Log();

  // Each glyph in its one colour, not the terminal's, over the terminal.
  std::string faults = "the windows never held still for a screenshot";
  ScreenImage image;
  std::vector<TopLevel> stack;
  PollUntil(kShowTimeout, [&] {
    stack = ReadStack(xwayland, terminal.Frame());
    std::this_thread::sleep_for(kSettle);
    image = compositor.Capture(host.display());
    if (!SameStack(stack, ReadStack(xwayland, terminal.Frame()))) return false;
    faults = Misdrawn(image, stack, terminal.Frame(), kTerminalColour, false);
    return faults.empty();
  });
  if (!faults.empty()) SaveShot(image, "clock");
  EXPECT_EQ(faults, "") << "with a terminal under the clock";

  const ClockWindows clock_windows = MatchWindows(stack, DefaultPlaces());
  ASSERT_TRUE(clock_windows.character[kHourTens]) << Describe(stack);
  const std::optional<Point> at = InsideGlyph(stack, *clock_windows.character[kHourTens]);
  ASSERT_TRUE(at) << "no pixel of the hour tens shows on the screen; " << Describe(stack);
  XInput input(compositor.InputDisplay(host.display()));
  DoubleClick(input, *at);

  std::optional<TitledWindow> dialog;
  ASSERT_TRUE(PollUntil(std::chrono::seconds(10),
                        [&] {
                          dialog = FindWindowTitled(xwayland, kFontDialogTitle);
                          return dialog.has_value();
                        }))
      << "no font dialog after a double click at " << at->x << "," << at->y << "; "
      << Describe(ReadTopLevels(xwayland)) << clock.Output();
  const Rect& g = dialog->geometry;
  EXPECT_TRUE(g.x >= 0 && g.y >= 0 && g.x + g.width <= kScreenWidth &&
              g.y + g.height <= kScreenHeight)
      << "the font dialog is not wholly on the screen: " << g;
  EXPECT_EQ(FontDialogCovered(compositor, host.display()), "");

  // Escape closes it, the whole clock goes back on top, and the square takes a right click.
  input.MoveTo(Point{g.x + 8, g.y + 8});
  std::this_thread::sleep_for(kBeforeClick);
  input.Click(XInput::kLeftButton);
  input.Tap(Key::kEscape);
  ASSERT_TRUE(PollUntil(std::chrono::seconds(5), [&] {
    return !FindWindowTitled(xwayland, kFontDialogTitle);
  })) << "Escape did not close the font dialog";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  stack = ReadStack(xwayland, terminal.Frame());
  const ClockWindows after = MatchWindows(stack, DefaultPlaces());
  ASSERT_TRUE(after.background) << Describe(stack);
  const std::optional<Point> on_square = InsideGlyph(stack, *after.background);
  ASSERT_TRUE(on_square) << "no pixel of the square is the square's; " << Describe(stack);
  input.MoveTo(*on_square);
  std::this_thread::sleep_for(kBeforeClick);
  input.Click(XInput::kRightButton);
  const std::string& menu_title = TraitsOf(Program::kLinux).menu_title;
  EXPECT_TRUE(PollUntil(std::chrono::seconds(5),
                        [&] {
                          for (const TopLevel& w : ReadStack(xwayland, 0)) {
                            if (w.override_redirect && w.viewable && w.title == menu_title)
                              return true;
                          }
                          return false;
                        }))
      << "a right click on the square at " << on_square->x << "," << on_square->y
      << " opened no menu; " << Describe(stack);
}

// Weston raises the window it activates over everything in the X stack, where the X server then
// gives that window the pointer over the clock; its shell has crashed on a dialog owned by a window
// it does not manage; and it shows a newly mapped unmanaged window only at its next repaint, which
// a terminal's blinking cursor brings about.
using TerminalUnderClockTest = CompositorTest;

INSTANTIATE_TEST_SUITE_P(Nested, TerminalUnderClockTest, ::testing::Values(Compositor::kWeston),
                         [](const ::testing::TestParamInfo<Compositor>& info) {
                           return NameOf(info.param);
                         });

TEST_P(TerminalUnderClockTest, ClockShowsAtOnceTakesItsClicksAndOpensItsDialog) {
  constexpr uint32_t kTerminalColour = 0x1E3C28;
  constexpr uint32_t kCursorColour = 0xD0D0D0;
  constexpr int kHourTens = 0;
  constexpr auto kDrawnWithin = std::chrono::seconds(1);
  constexpr auto kRestackedWithin = std::chrono::seconds(2);
  constexpr auto kUiTimeout = std::chrono::seconds(10);
  constexpr auto kMenuSettles = std::chrono::milliseconds(200);
  constexpr auto kTerminalSettles = std::chrono::milliseconds(500);
  XvfbSession host(kScreenWidth, kScreenHeight);
  NestedCompositor compositor(GetParam(), host.display_name(), kScreenWidth, kScreenHeight);
  XDisplay* xwayland = compositor.xwayland();
  const MaximisedWindow terminal(xwayland, kTerminalColour);
  const CursorBlink cursor(compositor.xwayland_display_name(), terminal.id(), Rect{8, 8, 8, 16},
                           kCursorColour);
  // The terminal was there long before the clock: its maximising and first frames are over.
  // Looked for at nine points, as Weston draws its pointer on the screen, over one of them maybe.
  ScreenImage before;
  int terminal_points = 0;
  if (!PollUntil(kShowTimeout, [&] {
        before = CaptureRoot(host.display());
        terminal_points = 0;
        for (int row = 1; row <= 3; ++row) {
          for (int column = 1; column <= 3; ++column) {
            if (Close(before.At(kScreenWidth * column / 4, kScreenHeight * row / 4),
                      kTerminalColour))
              ++terminal_points;
          }
        }
        return terminal_points >= 8;
      })) {
    SaveShot(before, "terminal");
    FAIL() << "the terminal does not show: " << terminal_points << " of 9 points show its colour, "
           << Hex(before.At(kScreenWidth / 2, kScreenHeight / 2)) << " at the screen's centre; "
           << NameOf(GetParam()) << " said:\n"
           << compositor.Log();
  }
  std::this_thread::sleep_for(kTerminalSettles);
  ClockOnDisplay clock(compositor.xwayland_display_name());
  ClockWindows windows;
  ASSERT_TRUE(PollUntil(
      kClockStartTimeout,
      [&] {
        windows = MatchWindows(ReadStack(xwayland, 0), DefaultPlaces());
        return AllShown(windows);
      },
      std::chrono::milliseconds(20)))
      << "the clock did not show its windows; " << Describe(windows.all) << "The program said:\n"
      << clock.Output() << "\n"
      << NameOf(GetParam()) << " said:\n"
      << compositor.Log();
  const auto started = std::chrono::steady_clock::now();

  // Its windows are mapped: the screen shows them at the compositor's next frame.
  std::string faults = "the windows never held still for a screenshot";
  ScreenImage image;
  std::vector<TopLevel> stack;
  std::chrono::steady_clock::duration drawn_after{};
  PollUntil(
      kShowTimeout,
      [&] {
        const auto taken = std::chrono::steady_clock::now();
        stack = ReadStack(xwayland, terminal.Frame());
        image = CaptureRoot(host.display());
        const std::string now = NotShownAsHeld(image, xwayland, stack, terminal.Frame());
        if (!SameStack(stack, ReadStack(xwayland, terminal.Frame()))) return false;
        faults = now;
        drawn_after = taken - started;
        return faults.empty();
      },
      std::chrono::milliseconds(20));
  if (!faults.empty()) SaveShot(image, "start");
  EXPECT_EQ(faults, "") << "with a terminal under the clock";
  if (faults.empty()) {
    EXPECT_LE(drawn_after, kDrawnWithin)
        << "the clock showed "
        << std::chrono::duration_cast<std::chrono::milliseconds>(drawn_after).count()
        << " ms after its windows were mapped";
  }

  // A click on the terminal, which Weston raises over everything in the X stack.
  XInput input(host.display());
  compositor.AlignPointer(input, kScreenWidth, kScreenHeight);
  input.MoveTo(Point{kScreenWidth / 3, kScreenHeight / 2});
  std::this_thread::sleep_for(kBeforeClick);
  input.Click(XInput::kLeftButton);
  const ClockIds ids{{windows.Character(0)->id, windows.Character(1)->id, windows.Character(2)->id,
                      windows.Character(3)->id, windows.Character(4)->id, windows.Character(5)->id,
                      windows.Character(6)->id, windows.Character(7)->id},
                     windows.Background()->id};
  // The clock back above it, the square lowest of its windows.
  EXPECT_TRUE(PollUntil(kRestackedWithin,
                        [&] {
                          stack = ReadStack(xwayland, terminal.Frame());
                          return !stack.empty() && stack[0].id == terminal.Frame() &&
                                 stack.size() > 1 && stack[1].id == ids.background;
                        }))
      << "after a click on the terminal, bottom first: " << Describe(stack);

  windows = MatchWindows(stack, ids);
  ASSERT_TRUE(windows.character[kHourTens]) << Describe(stack);
  const std::optional<Point> at = InsideGlyph(stack, *windows.character[kHourTens]);
  ASSERT_TRUE(at) << "no pixel of the hour tens shows on the screen; " << Describe(stack);

  // A double click on a glyph opens the font dialog, which Weston shows whole and goes on
  // running.
  DoubleClick(input, *at);
  std::optional<TitledWindow> dialog;
  PollUntil(kUiTimeout, [&] {
    dialog = FindWindowTitled(xwayland, kFontDialogTitle);
    return dialog.has_value() || !compositor.Running();
  });
  // Weston 10's shell crashed as it took on a dialog owned by a window it does not manage.
  std::this_thread::sleep_for(kSettle);
  ASSERT_TRUE(compositor.Running()) << NameOf(GetParam()) << " ended; it said:\n"
                                    << compositor.Log() << "\nThe program said:\n"
                                    << clock.Output();
  if (!dialog) SaveShot(CaptureRoot(host.display()), "double-click");
  ASSERT_TRUE(dialog) << "no font dialog after a double click at " << at->x << "," << at->y << "; "
                      << Describe(ReadTopLevels(xwayland)) << clock.Output();
  // Where the shell puts it.
  EXPECT_EQ(FontDialogCovered(compositor, host.display()), "");
  input.Tap(Key::kEscape);
  EXPECT_TRUE(PollUntil(kUiTimeout, [&] { return !FindWindowTitled(xwayland, kFontDialogTitle); }))
      << "the font dialog did not close on Escape";

  // Once it has gone, a right click on the glyph opens the menu. (For a second or so, Weston gives
  // the pointer to an unmanaged window that has gone where it stood, as the menu would: the menu
  // comes last.)
  std::this_thread::sleep_for(kBeforeClick);
  input.Click(XInput::kRightButton);
  auto is_part = [&](unsigned long id) {
    return id == ids.background ||
           std::find(ids.characters.begin(), ids.characters.end(), id) != ids.characters.end();
  };
  std::optional<unsigned long> menu;
  EXPECT_TRUE(PollUntil(kUiTimeout,
                        [&] {
                          for (const TopLevel& w : ReadStack(xwayland, 0)) {
                            if (w.viewable && w.override_redirect && !is_part(w.id)) menu = w.id;
                          }
                          return menu.has_value();
                        }))
      << "no menu after a right click at " << at->x << "," << at->y << " on the hour tens; "
      << Describe(ReadTopLevels(xwayland));
  if (menu) {
    // Once it has taken the keyboard.
    std::this_thread::sleep_for(kMenuSettles);
    input.Tap(Key::kEscape);
    EXPECT_TRUE(PollUntil(kUiTimeout, [&] {
      for (const TopLevel& w : ReadStack(xwayland, 0)) {
        if (w.id == *menu && w.viewable) return false;
      }
      return true;
    })) << "the menu did not close on Escape";
  }
  EXPECT_TRUE(compositor.Running()) << NameOf(GetParam()) << " ended; it said:\n"
                                    << compositor.Log();
  EXPECT_TRUE(clock.Running()) << "the clock ended; it said:\n" << clock.Output();
}

}  // namespace
}  // namespace e2e
