// The state the clock's windows share: what each character last showed, the regions handed to
// them, whether the square is wanted, the layout origin and the last dialog results.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "clock/default_layout.h"
#include "platform/platform.h"

namespace quorvel {

struct ModuleState {
  std::array<RegionHandle, kCharacterCount> CharRegions{};
  // An entry that differs from the character now due makes the next refresh render it; the
  // empty text forces that.
  std::array<std::string, kCharacterCount> CharShown;
  bool ShowBackground = false;
  std::int32_t BaseX = 0;

  std::string SelFontName;
  std::int32_t SelFontSize = 0;
  bool SelFontBold = false;
  bool SelFontItalic = false;
  bool SelFontStrikethrough = false;
  bool SelFontUnderline = false;
  Colour SelColor = 0;

  // A refresh asked for while one is rendering waits for it: the running one passes again.
  bool refreshRunning = false;
  bool refreshAgain = false;
};

}  // namespace quorvel
