// A character window: one glyph of "hh:mm:ss", borderless, shaped like its glyph.
#pragma once

#include <memory>
#include <optional>

#include "core/character_style.h"
#include "platform/platform.h"

namespace quorvel {

class Clock;

class CharacterWindow : public WindowEvents {
 public:
  explicit CharacterWindow(Clock& clock);

  Window& window() { return *window_; }
  bool Loaded() const { return loaded_; }

  void MouseDown(int button, int shift, float x, float y) override;
  // Opens the font dialog for this character; on OK it is rendered at once with the choice.
  void DblClick() override;
  void CloseRequested(UnloadReason reason) override;
  // The window came onto a screen of another resolution: the clock follows as for any change
  // of the screens.
  void ScreensChanged() override;
  // Saves this character's ten keys; a window the start-up has not placed saves nothing.
  void QueryUnload();
  void Unload();

  CharacterStyle style;
  bool shown = false;
  // The character's place in "hh:mm:ss" (0 to 7); none until the start-up or a reset gives it.
  std::optional<int> position;

 private:
  Clock& clock_;
  std::unique_ptr<Window> window_;
  bool loaded_ = true;
};

}  // namespace quorvel
