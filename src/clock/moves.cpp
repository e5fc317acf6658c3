#include "clock/moves.h"

#include "clock/background_square.h"
#include "clock/character_window.h"
#include "clock/clock.h"
#include "clock/context_menu.h"
#include "core/default_layout.h"
#include "core/units.h"

namespace quorvel {
namespace {

// Shifts every other window by the pressed window's offset. Hidden windows move too.
void FollowPressedWindow(Clock& clock, const Window& pressed, int pressedPosition, float oldLeft,
                         float oldTop) {
  for (int i = kCharacterCount - 1; i >= 0; --i) {
    if (i == pressedPosition) continue;
    Window& other = clock.character(i).window();
    other.SetLeft(FollowingPlace(pressed.Left(), other.Left(), oldLeft));
    other.SetTop(FollowingPlace(pressed.Top(), other.Top(), oldTop));
  }
  if (pressedPosition == kBackgroundSquare) return;
  Window& background = clock.background().window();
  background.Move(FollowingPlace(pressed.Left(), background.Left(), oldLeft),
                  FollowingPlace(pressed.Top(), background.Top(), oldTop));
}

}  // namespace

void PressClockWindow(Clock& clock, Window& pressed, int pressedPosition, int button, int shift,
                      float x, float y) {
  if (button == kRightButton) {
    clock.menu().PopupFrom(pressed);
  } else if (shift != 0) {
    DragWindow(pressed, button, shift, x, y);
  } else {
    const float oldLeft = pressed.Left();
    const float oldTop = pressed.Top();
    DragWindow(pressed, button, shift, x, y);
    FollowPressedWindow(clock, pressed, pressedPosition, oldLeft, oldTop);
  }
  clock.toolkit().DoEvents();
  RaiseCharacters(clock);
}

void DragWindow(Window& window, int button, int, float, float) {
  if (button != kLeftButton) return;
  window.SystemMove();
}

void RaiseCharacters(Clock& clock) {
  for (int i = 0; i < kCharacterCount; ++i) {
    clock.toolkit().DoEvents();
    clock.character(i).window().ZOrder();
  }
}

}  // namespace quorvel
