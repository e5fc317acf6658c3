#include "clock/colour_dialog.h"

#include <vector>

#include "clock/program.h"

namespace quorvel {

Colour ShowColorDialog(Program& program, Window& owner, Colour initial) {
  const std::vector<Colour> customColours(16, 0);
  const ColourDialogAnswer answer =
      program.toolkit().RunColourDialog(&owner, initial, customColours);
  switch (answer.outcome) {
    case ColourDialogAnswer::kChosen: return answer.colour;
    case ColourDialogAnswer::kCancelled: return kColourCancelled;
    case ColourDialogAnswer::kFailed: return kColourDialogFailed;
  }
  return kColourDialogFailed;
}

}  // namespace quorvel
