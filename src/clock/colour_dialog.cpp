// SPDX-License-Identifier: MIT
#include "clock/colour_dialog.h"

#include <vector>

#include "clock/clock.h"
#include "clock/tick_pause.h"

namespace quorvel {

// The sixteen black custom colours are made afresh on each call.
DialogAnswer<Colour> ChooseColour(Clock& clock, Window& owner, Colour initial) {
  const std::vector<Colour> customColours(16, kBlack);
  return clock.toolkit().RunColourDialog(&owner, initial, customColours);
}

void ChangeSquareColour(Clock& clock) {
  {
    // The pause covers this inner block only, so it is over before the events and the raise below.
    TickPause pause(clock.tickTimer());
    clock.toolkit().DoEvents();
    Window& square = clock.square();
    const DialogAnswer<Colour> answer =
        ChooseColour(clock, square, DrawnColour(square.BackColour()));
    // A failed dialog changes nothing, like a cancel.
    if (answer.outcome == DialogOutcome::kChosen) square.SetBackColour(answer.value);
  }
  clock.toolkit().DoEvents();
  // Runs after a cancel too, so the characters stand in front of the square either way.
  clock.RaiseCharacters();
}

}  // namespace quorvel
