// SPDX-License-Identifier: MIT
// After its menu, a dialog, a message box or the about window, the whole clock stands above the
// other windows again as at start, the square lowest of its windows: a click on the maximised
// window under the clock brings that window over no part of the clock, and the square still shows
// in its colour and opens the menu on a right click. A window manager's doing: the cases run under
// one (QUORVEL_E2E_WINDOW_MANAGER).
#include <set>
#include <sstream>
#include <thread>

#include "clock_ui.h"
#include "maximised_window.h"
#include "polling.h"
#include "screen_owners.h"

namespace e2e {
namespace {

constexpr uint32_t kTerminalColour = 0x1E3C28;
constexpr uint32_t kSquareColour = 0x808080;
constexpr int kColon = 2;
// On the terminal, away from the clock and from where its dialogs were.
constexpr Point kOnTheTerminal{kScreenWidth / 8, kScreenHeight - kScreenHeight / 8};

enum class Opened { kMenu, kFontDialog, kColourDialog, kAboutWindow, kMessageBox };

struct StackingCase {
  std::string name;
  Opened opened;
};

std::ostream& operator<<(std::ostream& out, const StackingCase& c) { return out << c.name; }

std::set<unsigned long> RootChildren(XDisplay* display) {
  std::set<unsigned long> ids;
  for (const TopLevel& w : ReadTopLevels(display)) ids.insert(w.id);
  return ids;
}

class StackingTest : public EachProgramAndCase<InteractiveClockTest, StackingCase> {
 protected:
  XDisplay* display() const { return SharedDesktop().display(); }

  // A new managed window on the root, framed or not, as large as a dialog: Qt's helper windows
  // are tiny, its menus unmanaged.
  TopLevel WaitForDialog(const std::set<unsigned long>& before, const std::string& what) {
    std::optional<TopLevel> found;
    PollUntil(kUiTimeout, [&] {
      for (const TopLevel& w : ReadTopLevels(display())) {
        if (!before.count(w.id) && w.viewable && !w.override_redirect && w.geometry.width > 100 &&
            w.geometry.height > 50)
          found = w;
      }
      return found.has_value();
    });
    if (!found)
      throw std::runtime_error(what + " did not show; " + Describe(ReadTopLevels(display())));
    // The window manager may move or restack it a moment after mapping it.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return *found;
  }

  void CloseWith(const TopLevel& dialog, Key key, const std::string& what) {
    PointAtCaption(dialog);
    input().Tap(key);
    const bool closed = PollUntil(kUiTimeout, [&] {
      for (const TopLevel& w : ReadTopLevels(display())) {
        if (w.id == dialog.id && w.viewable) return false;
      }
      return true;
    });
    if (!closed) throw std::runtime_error(what + " did not close on " + KeyName(key));
  }

  void DoubleClick(Point at) {
    input().MoveTo(at);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    input().Click(XInput::kLeftButton);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    input().Click(XInput::kLeftButton);
  }

  void OpenAndClose(Opened opened) {
    const std::set<unsigned long> before = RootChildren(display());
    switch (opened) {
      case Opened::kMenu: {
        const TopLevel menu = OpenMenu(GlyphPoint(0));
        input().Tap(Key::kEscape);
        if (!WaitUntilGone(menu.id)) throw std::runtime_error("Escape did not dismiss the menu");
        break;
      }
      case Opened::kFontDialog:
        DoubleClick(GlyphPoint(kColon));
        CloseWith(WaitForDialog(before, "the font dialog"), Key::kEscape, "the font dialog");
        break;
      case Opened::kColourDialog:
        DoubleClick(BackgroundPoint());
        CloseWith(WaitForDialog(before, "the colour dialog"), Key::kEscape, "the colour dialog");
        break;
      case Opened::kAboutWindow:
        // From the last item, "終了", up past the separator to the about item.
        OpenMenu(GlyphPoint(0));
        input().Tap(Key::kUp);
        input().Tap(Key::kUp);
        input().Tap(Key::kReturn);
        CloseWith(WaitForDialog(before, "the about window"), Key::kReturn, "the about window");
        break;
      case Opened::kMessageBox:
        // The first item asks whether to reset; Escape answers No.
        OpenMenu(GlyphPoint(0));
        input().Tap(Key::kDown);
        input().Tap(Key::kReturn);
        CloseWith(WaitForDialog(before, "the reset question"), Key::kEscape, "the reset question");
        break;
    }
  }

  // What is wrong with the stacking, a clause per fault; empty when the square lies above every
  // shown window that is not the clock's (the terminal among them) and every character above the
  // square.
  std::string StackingFaults(const MaximisedWindow& terminal) const {
    const std::vector<TopLevel> stack = ReadTopLevels(display());
    const std::set<unsigned long> characters(ids().characters.begin(), ids().characters.end());
    const unsigned long frame = terminal.Frame();
    std::ostringstream faults;
    bool square_seen = false;
    std::set<unsigned long> characters_seen;
    for (const TopLevel& w : stack) {
      if (w.id == ids().background) {
        square_seen = true;
      } else if (characters.count(w.id)) {
        characters_seen.insert(w.id);
        if (!square_seen) faults << "a character is beneath the square: " << w << "; ";
      } else if (square_seen && w.viewable) {
        faults << "the square is beneath " << (w.id == frame ? "the terminal" : "a window") << ": "
               << w << "; ";
      }
    }
    if (!square_seen || characters_seen.size() != characters.size())
      faults << "a part of the clock is gone; ";
    const std::string found = faults.str();
    return found.empty() ? found : found + Describe(stack);
  }
};

TEST_P(StackingTest, WholeClockStaysAboveTheWindowBeneath) {
  const MaximisedWindow terminal(display(), kTerminalColour);
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(StackingFaults(terminal), "") << "at start";
  ASSERT_NO_THROW(OpenAndClose(TestCase().opened));

  // Back to work in the terminal: a window manager raises what is clicked.
  input().MoveTo(kOnTheTerminal);
  input().Click(XInput::kLeftButton);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(StackingFaults(terminal), "");

  std::pair<uint32_t, double> seen{0, 0.0};
  long shown = 0;
  PollUntil(
      std::chrono::seconds(5),
      [&] {
        const std::vector<TopLevel> stack = ReadTopLevels(display());
        const ScreenImage image = CaptureRoot(display());
        const ScreenOwners owners(stack, kScreenWidth, kScreenHeight);
        for (size_t i = 0; i < stack.size(); ++i) {
          if (stack[i].id != ids().background) continue;
          shown = owners.PixelCount(i);
          seen = DominantColour(owners.Colours(image, i));
        }
        return shown > 0 && seen.first == kSquareColour && seen.second >= 0.9;
      },
      std::chrono::milliseconds(200));
  EXPECT_GT(shown, 0) << "no pixel of the square shows";
  EXPECT_EQ(Hex(seen.first), Hex(kSquareColour)) << "the square's commonest colour";
  EXPECT_GE(seen.second, 0.9) << "share of the square's pixels in that colour";

  TopLevel menu;
  ASSERT_NO_THROW(menu = OpenMenu(BackgroundPoint()));
  input().Tap(Key::kEscape);
  EXPECT_TRUE(WaitUntilGone(menu.id)) << "Escape did not dismiss the menu; " << Scene();
}

INSTANTIATE_TEST_SUITE_P(
    Stacking, StackingTest,
    ::testing::Combine(::testing::Values(Program::kLinux),
                       ::testing::Values(StackingCase{"Menu", Opened::kMenu},
                                         StackingCase{"FontDialog", Opened::kFontDialog},
                                         StackingCase{"ColourDialog", Opened::kColourDialog},
                                         StackingCase{"AboutWindow", Opened::kAboutWindow},
                                         StackingCase{"MessageBox", Opened::kMessageBox})),
    ProgramAndCaseName<StackingCase>);

}  // namespace
}  // namespace e2e
