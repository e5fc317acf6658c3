// What the clock's windows share: the text each character last showed, the regions handed to
// them, whether the square is wanted and where the default layout stands.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/default_layout.h"
#include "platform/platform.h"

namespace quorvel {

struct ClockState {
  // An entry that differs from the character now due makes the next refresh render it; the
  // empty text forces that.
  std::array<std::string, kCharacterCount> shownText;
  // The region each character window was last given (it owns it); 0 for none.
  std::array<RegionHandle, kCharacterCount> regions{};
  bool backgroundShown = false;
  // Twips: the screen's width less 1300, where the default layout's offsets count from.
  std::int32_t layoutOrigin = 0;

  // A refresh asked for while one is rendering waits for it: the running one passes again.
  bool refreshRunning = false;
  bool refreshAgain = false;
};

}  // namespace quorvel
