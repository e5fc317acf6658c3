// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "clock_test.h"
#include "x_input.h"

namespace e2e {

constexpr int kSecondOnes = 7;
// A part of the clock as the tests number it: characters 0 to 7, then the square, in the order
// the context menu's display items list them.
constexpr int kSquarePart = kCharacterCount;
// Generous: Wine takes its time with a first dialog, and a loaded machine more.
constexpr std::chrono::seconds kUiTimeout(10);

// One key, or some text typed when `text` is not empty, with Control held through it when asked.
struct Stroke {
  Key key = Key::kReturn;
  std::string text;
  bool control = false;
};
inline Stroke Pressed(Key key) { return Stroke{key, "", false}; }
inline Stroke Typed(std::string text) { return Stroke{Key::kReturn, std::move(text), false}; }
inline Stroke WithControl(std::string text) { return Stroke{Key::kReturn, std::move(text), true}; }
std::ostream& operator<<(std::ostream& out, const std::vector<Stroke>& strokes);

// Viewable windows of the program other than its nine parts: menus, dialogs, message boxes.
std::vector<TopLevel> Extras(const ClockWindows& windows);
std::set<unsigned long> ExtraIds(const ClockWindows& windows);

// What a person does with the running clock: point at its parts, press, drag, open its menu and
// dialogs; its parts are followed by their X windows, so they can be found wherever they went.
// Helpers that wait for the program throw, with what they saw, when it does not come.
class InteractiveClockTest : public ClockTest {
 protected:
  // Starts the clock and waits until it shows as `expected` at `places`.
  void Start(const std::optional<std::string>& settings_file = std::nullopt,
             const Places& places = DefaultPlaces(), const Expected& expected = Expected{}) {
    Start(RunOptions{settings_file, nullptr, std::nullopt, nullptr}, places, expected);
  }
  void Start(const RunOptions& options, const Places& places = DefaultPlaces(),
             const Expected& expected = Expected{});
  void TearDown() override;

  // The X server the clock runs on: the one every test shares, unless a test brings its own.
  virtual TestDesktop& desktop() const { return SharedDesktop(); }
  // Ends the server of a test's own desktop under the running clock, with `signal`; the test's
  // input goes first, as nothing may be asked of a server that is gone.
  void EndTheServer(int signal);

  ClockRun& run() { return *run_; }
  XInput& input() { return *input_; }
  const ClockIds& ids() const { return ids_; }
  ClockWindows Read() const { return run_->Read(ids_); }

  // A pixel of the part on the screen that no other window of the program covers, in the
  // inside of its shape where there is one. A glyph's pixel is picked early in a second, so it
  // is still the glyph's when the press follows.
  Point GlyphPoint(int character) const;
  Point BackgroundPoint() const;

  // Waits for a viewable extra window not among `known` that `wanted` accepts.
  TopLevel WaitForNewWindow(const std::set<unsigned long>& known, const std::string& what,
                            const std::function<bool(const TopLevel&)>& wanted) const;
  // Waits until the window is gone or no longer viewable; false when it stayed.
  bool WaitUntilGone(unsigned long id, std::chrono::milliseconds timeout =
                                           std::chrono::milliseconds(kUiTimeout)) const;

  // When a right click brought no menu: what the clock did next, for the failure to tell.
  std::string WhyNoMenu(const std::set<unsigned long>& known,
                        const std::function<bool(const TopLevel&)>& is_menu) const;
  // An unmanaged window with the caption the program's menus carry.
  bool IsMenu(const TopLevel& w) const;
  // Right-clicks at `at` and waits for the menu, then rests the pointer by its top-left corner
  // where it selects no item and leaves the menu the keyboard.
  TopLevel OpenMenu(Point at);
  // From an open menu: Down, Down, Right into the display items, Down to `item`, Return.
  void ChooseDisplayItem(const TopLevel& menu, int item);
  // Two clicks 100 ms apart without moving (the first at `first_press` when given), then waits
  // for a new window with a caption.
  TopLevel DoubleClickForDialog(
      Point at, const std::string& what,
      std::optional<std::chrono::steady_clock::time_point> first_press = std::nullopt);
  // Rests the pointer a few pixels beside `pressed_at` with no button down and tells whether the
  // window moved with it: a system move loop that a press started and that never saw its
  // release would still take the window along.
  bool FollowsThePointer(unsigned long window, Point pressed_at);
  // Puts the pointer on the dialog's caption: the keyboard goes where the pointer is.
  void PointAtCaption(const TopLevel& dialog);
  void Send(const std::vector<Stroke>& strokes);

  // The seconds glyph now; fails the test when it is not there.
  Shape SecondsShape() const;
  // Watches the seconds glyph closely until it changes; when that was.
  std::chrono::steady_clock::time_point WaitForSecondsChange() const;
  // How often the seconds glyph changed while we watched it for `duration`.
  int SecondsChanges(std::chrono::milliseconds duration) const;

  // Ends the clock through its menu and waits until the process and its windows are gone; an
  // exit status other than 0 (a crash on the way out) counts as a failure too.
  void ExitThroughMenu(Point at);
  void WaitForEnd(const std::string& how);

  std::string Scene() const { return Describe(run_->ProgramWindows()); }
  // With QUORVEL_E2E_SHOTS naming a folder, saves the screen there as <test>-<moment>.png, for
  // a person to look at what the tests drove.
  void Snapshot(const std::string& moment) const;

 private:
  std::unique_ptr<ClockRun> run_;
  std::unique_ptr<XInput> input_;
  ClockIds ids_;
};

}  // namespace e2e
