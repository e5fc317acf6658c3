// Moving the clock with the mouse: the system move of the pressed window, the group following
// it, and the z-order every press ends with.
#pragma once

namespace quorvel {

class Clock;
class Window;

// Stands for the background square where a character's position is expected.
constexpr int kBackgroundSquare = -1;

// A press on one of the clock's windows (a character's position, or kBackgroundSquare): the
// right button opens the context menu; the left one drags, the whole group unless Shift, Ctrl
// or Alt is held. Every press ends with the characters raised.
void PressClockWindow(Clock& clock, Window& pressed, int pressedPosition, int button, int shift,
                      float x, float y);

// Hands the window to the system's move loop for the left button and returns once it has been
// released; other buttons move nothing. The modifiers and the pointer are not used.
void DragWindow(Window& window, int button, int shift, float x, float y);

// The eight characters to the front, position 0 first, so position 7 ends uppermost.
void RaiseCharacters(Clock& clock);

}  // namespace quorvel
