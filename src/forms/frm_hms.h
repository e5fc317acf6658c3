// A character window: one glyph of "hh:mm:ss", borderless, shaped like its glyph.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace quorvel {

class Program;

// Designer properties: the glyph region only ever shows inside this rectangle.
constexpr float kCharacterWindowWidth = 5955;   // twips
constexpr float kCharacterWindowHeight = 6120;  // twips
constexpr Colour kCharacterWindowColour = 0x0000FF;  // until the first rendering

class FrmHMS : public WindowEvents {
 public:
  explicit FrmHMS(Program& program);

  Window& window() { return *window_; }
  bool Loaded() const { return loaded_; }

  void MouseDown(int button, int shift, float x, float y) override;
  // Opens the font dialog for this character; on OK it is rendered at once with the choice.
  void DblClick() override;
  void CloseRequested(UnloadReason reason) override;
  // Saves this character's ten keys; a window that is none of the eight saves nothing.
  void QueryUnload();
  void Unload();

  std::string nFontName;
  std::int32_t nFontSize = 0;
  bool nFontBold = false;
  bool nFontItalic = false;
  bool nFontStrikethrough = false;
  bool nFontUnderline = false;
  Colour nColor = 0;
  // The character's index + 1; 0 for a window that is none of the eight.
  std::int32_t nIndex = 0;
  bool nDisplay = false;

 private:
  Program& program_;
  std::unique_ptr<Window> window_;
  bool loaded_ = true;
};

}  // namespace quorvel
