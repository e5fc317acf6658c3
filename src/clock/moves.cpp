#include "clock/moves.h"

#include "clock/default_layout.h"
#include "clock/program.h"
#include "forms/frm_bg.h"
#include "forms/frm_hms.h"
#include "forms/frm_menu.h"

namespace quorvel {
namespace {

// Shifts every other window by the pressed window's offset: the difference to the old place is
// taken first, then added to where the pressed window now stands. Hidden windows move too.
void FollowPressedWindow(Program& program, const Window& pressed, int pressedIndex,
                         float oldLeft, float oldTop) {
  for (int i = kCharacterCount - 1; i >= 0; --i) {
    if (i == pressedIndex) continue;
    Window& other = program.CharWindows(i).window();
    other.SetLeft(pressed.Left() + (other.Left() - oldLeft));
    other.SetTop(pressed.Top() + (other.Top() - oldTop));
  }
  if (pressedIndex == kBackgroundWindow) return;
  Window& background = program.frmBG().window();
  background.Move(pressed.Left() + (background.Left() - oldLeft),
                  pressed.Top() + (background.Top() - oldTop));
}

}  // namespace

void PressClockWindow(Program& program, Window& pressed, int pressedIndex, int button, int shift,
                      float x, float y) {
  if (button == kRightButton) {
    program.frmMenu().PopupFrom(pressed);
  } else if (shift != 0) {
    DragWindow(pressed, button, shift, x, y);
  } else {
    const float oldLeft = pressed.Left();
    const float oldTop = pressed.Top();
    DragWindow(pressed, button, shift, x, y);
    FollowPressedWindow(program, pressed, pressedIndex, oldLeft, oldTop);
  }
  program.toolkit().DoEvents();
  RaiseCharacters(program);
}

void DragWindow(Window& window, int button, int, float, float) {
  if (button != kLeftButton) return;
  window.SystemMove();
}

void RaiseCharacters(Program& program) {
  for (int i = 0; i < kCharacterCount; ++i) {
    program.toolkit().DoEvents();
    program.CharWindows(i).window().ZOrder();
  }
}

}  // namespace quorvel
