// SPDX-License-Identifier: MIT
// The about window: the program's name, version and rights notice, modal, with OK.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"

namespace quorvel {

class Clock;

// The window's controls, placed in twips within its 3945 x 1125 client area.
const std::vector<DialogControl>& AboutWindowControls();

class AboutWindow : public WindowEvents {
 public:
  explicit AboutWindow(Clock& clock);

  // Starts the clock again, so it keeps running while this modal window is open.
  void Load();
  Window& window() { return *window_; }
  bool Loaded() const { return loaded_; }
  void Unload();

  void ButtonClick(int button) override;  // its one button: OK
  void CloseRequested(UnloadReason reason) override;

 private:
  Clock& clock_;
  std::unique_ptr<Window> window_;
  bool loaded_ = true;
};

}  // namespace quorvel
