// The colour dialog for the background square.
#pragma once

#include "platform/platform.h"

namespace quorvel {

class Clock;

// Opens on the initial colour with sixteen black custom colours, every time.
DialogAnswer<Colour> ChooseColour(Clock& clock, Window& owner, Colour initial);

}  // namespace quorvel
