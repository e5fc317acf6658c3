#include "clock/press.h"

#include "clock/clock.h"
#include "clock/context_menu.h"
#include "clock/moves.h"

namespace quorvel {

void PressClockWindow(Clock& clock, ClockPart pressed, int button, int modifiers, float x,
                      float y) {
  if (!pressed.IsSquare() && !clock.character(*pressed.position).position) return;
  Window& window = clock.window(pressed);
  if (button == kRightButton) {
    clock.menu().PopupFrom(window);
  } else if (modifiers != 0) {
    DragWindow(window, button, modifiers, x, y);
  } else {
    const float oldLeft = window.Left();
    const float oldTop = window.Top();
    DragWindow(window, button, modifiers, x, y);
    FollowPressedWindow(clock, pressed, oldLeft, oldTop);
  }
  clock.toolkit().DoEvents();
  clock.RaiseCharacters();
}

}  // namespace quorvel
