// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>

#include "clock_layout.h"
#include "x_display.h"

namespace e2e {

enum class Key {
  kShift,
  kControl,
  kAlt,
  kReturn,
  kEscape,
  kTab,
  kBackSpace,
  kUp,
  kDown,
  kLeft,
  kRight
};
// A key held through a drag, or none.
using Modifier = std::optional<Key>;
const char* KeyName(Key key);

// Pointer and keyboard input made by the X server itself (XTEST), so Wine sees it as it would
// a person's: its move loop, menus and dialogs run on it. Whatever is still held when this goes
// is released, so that a failed test cannot leave a button down for the next one.
class XInput {
 public:
  explicit XInput(XDisplay* display);
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  static constexpr int kLeftButton = 1;
  static constexpr int kRightButton = 3;

  void MoveTo(Point at);
  void Press(int button);
  void Release(int button);
  void Click(int button);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void Tap(Key key);
  // Digits and lower-case letters only.
  void Type(const std::string& text);

 private:
  void SendKey(unsigned long keysym, bool down);
  void ReleaseAll() noexcept;

  XDisplay* display_;
  std::set<int> buttons_down_;
  std::set<unsigned long> keys_down_;
};

// A drag in three parts, so that a test can look at the screen before the release: the left
// button goes down at `from` (with the modifier held when given), the pointer moves to `to` in
// `steps` even steps `pause` apart (Wine's move loop follows motion events), then everything is let
// go.
void BeginDrag(XInput& input, Point from, Modifier modifier);
void MoveInSteps(XInput& input, Point from, Point to, int steps, std::chrono::milliseconds pause);
void EndDrag(XInput& input, Modifier modifier);
void Drag(XInput& input, Point from, Point to, int steps, std::chrono::milliseconds pause,
          Modifier modifier);

}  // namespace e2e
