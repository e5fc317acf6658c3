#include "clock/reset.h"

#include "clock/background_square.h"
#include "clock/character_window.h"
#include "clock/clock.h"
#include "clock/context_menu.h"
#include "clock/host_window.h"
#include "clock/moves.h"
#include "clock/refresh.h"
#include "core/settings_schema.h"

namespace quorvel {

void ResetToDefaults(Clock& clock) {
  ClockState& state = clock.state();
  Timer& timer = clock.host().tickTimer();
  timer.SetEnabled(false);

  state.backgroundShown = true;
  clock.menu().SetBackgroundChecked(true);
  Window& background = clock.background().window();
  const BackgroundSettings square = DefaultBackgroundSettings(state.layoutOrigin);
  background.SetLeft(square.left);
  background.SetTop(square.top);
  background.SetBackColour(square.colour);

  for (int i = 0; i < kCharacterCount; ++i) {
    clock.menu().SetCharacterChecked(i, true);
    CharacterWindow& character = clock.character(i);
    const CharacterSettings defaults = DefaultCharacterSettings(i, state.layoutOrigin);
    character.window().Move(defaults.left, defaults.top);
    character.style = defaults.style;
    character.shown = true;
    state.RequestRender(i);
    character.position = i;
  }

  clock.toolkit().DoEvents();
  Refresh(clock);
  RaiseCharacters(clock);
  timer.SetEnabled(true);
}

}  // namespace quorvel
