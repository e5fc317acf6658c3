// Moving the clock with the mouse: the system move of the pressed window, the group following
// it, and the z-order every press ends with.
#pragma once

namespace quorvel {

class Program;
class Window;

// Marks the background square where a character index is expected.
constexpr int kBackgroundWindow = -1;

// A press on one of the clock's windows (a character index, or kBackgroundWindow): the right
// button opens the context menu; the left one drags, the whole group unless Shift, Ctrl or Alt
// is held. Every press ends with the characters raised.
void PressClockWindow(Program& program, Window& pressed, int pressedIndex, int button, int shift,
                      float x, float y);

// Hands the window to the system's move loop for the left button and returns once it has been
// released; other buttons move nothing. The modifiers and the pointer are not used.
void DragWindow(Window& window, int button, int shift, float x, float y);

// The eight characters to the front, index 0 first, so index 7 ends uppermost.
void RaiseCharacters(Program& program);

}  // namespace quorvel
