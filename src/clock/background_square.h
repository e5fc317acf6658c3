// The background square behind the characters.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace quorvel {

class Clock;

class BackgroundSquare : public WindowEvents {
 public:
  explicit BackgroundSquare(Clock& clock);

  // Sizes, places, colours and raises the square; it is shown from here on.
  void Load();

  Window& window() { return *window_; }
  bool Loaded() const { return loaded_; }

  void MouseDown(int button, int shift, float x, float y) override;
  // Opens the colour dialog; on OK the square takes the chosen colour.
  void DblClick() override;
  void CloseRequested(UnloadReason reason) override;
  // The window came onto a screen of another resolution: the clock follows as for any change
  // of the screens.
  void ScreensChanged() override;
  // Saves the square's four keys and stops the clock.
  void QueryUnload();
  void Unload();

 private:
  Clock& clock_;
  std::unique_ptr<Window> window_;
  bool loaded_ = true;
};

}  // namespace quorvel
