// What the clock's windows share: the text each character last showed, the regions handed to
// them, whether the square is wanted and where the default layout stands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
  // The shape each character window was last given, in pixels of the window.
  std::array<Shape, kCharacterCount> shapes;
  // The resolution each character window and the square were last sized for: that of the
  // screen they stood on, which the glyph is drawn at.
  std::array<std::optional<PixelScale>, kCharacterCount> sizedFor;
  std::optional<PixelScale> squareSizedFor;
  bool backgroundShown = false;
  // Twips: the screen's width less 1300, where the default layout's offsets count from.
  std::int32_t layoutOrigin = 0;

  // A refresh asked for while one is rendering waits for it: the running one passes again.
  bool refreshRunning = false;
  bool refreshAgain = false;
  // Counts the passes begun. A pass that finds it moved on after letting events run gives way:
  // a newer pass ran inside it (under a modal window that lets the clock tick) and may have
  // drawn into the canvas it was scanning.
  unsigned passesBegun = 0;
  // Counts, per character, the requests to draw it anew. A render during which one came records
  // no text, so the next pass draws the character with what changed.
  std::array<unsigned, kCharacterCount> renderRequests{};

  // The character is drawn again at the next pass, whatever it showed.
  void RequestRender(int position) {
    shownText.at(static_cast<std::size_t>(position)).clear();
    ++renderRequests.at(static_cast<std::size_t>(position));
  }
};

}  // namespace quorvel
