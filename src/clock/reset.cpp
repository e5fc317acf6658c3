// SPDX-License-Identifier: MIT
#include "clock/reset.h"

#include "clock/clock.h"
#include "clock/refresh.h"
#include "clock/rescue.h"
#include "clock/tick_pause.h"
#include "core/settings_schema.h"

namespace quorvel {

void ResetToDefaults(Clock& clock) {
  ClockState& state = clock.state();
  TickPause pause(clock.tickTimer());
  // The default layout hangs from the primary screen's right edge as it is now: the screen may
  // have changed since the start.
  state.layoutOrigin = LayoutOrigin(clock.toolkit().ScreenWidth());

  clock.SetSquareShown(true);
  Window& square = clock.square();
  const BackgroundSettings squareDefaults = DefaultBackgroundSettings(state.layoutOrigin);
  square.SetLeft(squareDefaults.left);
  square.SetTop(squareDefaults.top);
  square.SetBackColour(squareDefaults.colour);

  for (int i = 0; i < kCharacterCount; ++i) {
    clock.SetCharacterShown(i, true);
    Character& character = clock.character(i);
    const CharacterSettings defaults = DefaultCharacterSettings(i, state.layoutOrigin);
    clock.characterWindow(i).Move(defaults.left, defaults.top);
    character.style = defaults.style;
    character.RequestRender();
    character.position = i;
  }

  clock.toolkit().DoEvents();
  Refresh(clock);
  // The layout counts from the desktop's origin: where the primary screen does not start
  // there, nothing of it may show.
  BringBackIfLost(clock);
  clock.RaiseCharacters();
}

}  // namespace quorvel
