// SPDX-License-Identifier: MIT
// The colour dialog for the background square.
#pragma once

#include "platform/platform.h"

namespace quorvel {

class Clock;

// Opens on the initial colour with sixteen black custom colours, every time.
DialogAnswer<Colour> ChooseColour(Clock& clock, Window& owner, Colour initial);

// The double-click on the square: the ticks pause for the dialog, and on OK the square takes
// the chosen colour. The dialog opens on the colour the square shows, and a cancel keeps the
// square's value as it was.
void ChangeSquareColour(Clock& clock);

}  // namespace quorvel
