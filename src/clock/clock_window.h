// SPDX-License-Identifier: MIT
// A window of one of the clock's parts, a character or the square: borderless, shaped by its
// glyph or square. It reports its events to the clock's handlers and holds no state of its own.
#pragma once

#include <memory>

#include "clock/clock_part.h"
#include "platform/platform.h"

namespace quorvel {

class Clock;

class ClockWindow : public WindowEvents {
 public:
  ClockWindow(Clock& clock, ClockPart part);

  Window& window() { return *window_; }
  bool Loaded() const { return loaded_; }
  // Destroys the native window; what it showed has been saved by then.
  void Unload();

  void MouseDown(int button, int modifiers, float x, float y) override;
  // A character opens the font dialog, the square the colour dialog.
  void DblClick() override;
  void CloseRequested(UnloadReason reason) override;
  // The window came onto a screen of another resolution: the clock follows as for any change
  // of the screens.
  void ScreensChanged() override;

 private:
  Clock& clock_;
  const ClockPart part_;
  std::unique_ptr<Window> window_;
  bool loaded_ = true;
};

}  // namespace quorvel
