// The about window: the program's name, version and rights notice, modal, with OK.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"

namespace quorvel {

class Program;

// The window's controls, placed in twips within its 3945 x 1125 client area.
const std::vector<DialogControl>& AboutWindowControls();

class FrmVersion : public WindowEvents {
 public:
  explicit FrmVersion(Program& program);

  // Starts the clock again, so it keeps running while this modal window is open.
  void Load();
  Window& window() { return *window_; }
  bool Loaded() const { return loaded_; }
  void Unload();

  void ButtonClick(int button) override;  // Command1: OK
  void CloseRequested(UnloadReason reason) override;

 private:
  Program& program_;
  std::unique_ptr<Window> window_;
  bool loaded_ = true;
};

}  // namespace quorvel
