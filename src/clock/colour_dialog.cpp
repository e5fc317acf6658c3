#include "clock/colour_dialog.h"

#include <vector>

#include "clock/clock.h"

namespace quorvel {

DialogAnswer<Colour> ChooseColour(Clock& clock, Window& owner, Colour initial) {
  const std::vector<Colour> customColours(16, kBlack);
  return clock.toolkit().RunColourDialog(&owner, initial, customColours);
}

}  // namespace quorvel
