// The colour dialog for the background square.
#pragma once

#include "platform/platform.h"

namespace quorvel {

class Program;

constexpr Colour kColourCancelled = -1;
constexpr Colour kColourDialogFailed = -9;

// The chosen colour, kColourCancelled or kColourDialogFailed. The dialog opens on the initial
// colour with sixteen black custom colours every time.
Colour ShowColorDialog(Program& program, Window& owner, Colour initial);

}  // namespace quorvel
