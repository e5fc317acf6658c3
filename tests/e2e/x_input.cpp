// SPDX-License-Identifier: MIT
#include "x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

// Turns keys, button numbers and screen points into XTEST events and remembers what is held down.
// Press, Release and SendKey each send one event, update the held sets and then XSync, so the
// server has processed the event before the call returns; Click, Tap and Type add the pauses
// between such calls. The destructor releases whatever the sets still hold. The drag functions sit
// on top and belong in the order BeginDrag, MoveInSteps, EndDrag.
unsigned long KeySymOf(Key key) {
  switch (key) {
    case Key::kShift: return XK_Shift_L;
    case Key::kControl: return XK_Control_L;
    case Key::kAlt: return XK_Alt_L;
    case Key::kReturn: return XK_Return;
    case Key::kEscape: return XK_Escape;
    case Key::kTab: return XK_Tab;
    case Key::kBackSpace: return XK_BackSpace;
    case Key::kUp: return XK_Up;
    case Key::kDown: return XK_Down;
    case Key::kLeft: return XK_Left;
    case Key::kRight: return XK_Right;
  }
  throw std::invalid_argument("unknown key");
}

}  // namespace

const char* KeyName(Key key) {
  switch (key) {
    case Key::kShift: return "Shift";
    case Key::kControl: return "Control";
    case Key::kAlt: return "Alt";
    case Key::kReturn: return "Return";
    case Key::kEscape: return "Escape";
    case Key::kTab: return "Tab";
    case Key::kBackSpace: return "BackSpace";
    case Key::kUp: return "Up";
    case Key::kDown: return "Down";
    case Key::kLeft: return "Left";
    case Key::kRight: return "Right";
  }
  // A value outside the enumerators gets a placeholder here, where KeySymOf throws.
  return "?";
}

namespace {

// A person's keystroke is not instantaneous; Wine also reads a press and its release apart.
constexpr std::chrono::milliseconds kKeyHold(30);
// Follows each release in Tap and Type, so one character takes about 110 ms: 30 held and 80
// between.
constexpr std::chrono::milliseconds kBetweenKeys(80);

}  // namespace

XInput::XInput(XDisplay* display) : display_(display) {
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  // The call demands all four outputs, but only the presence of the extension matters here.
  if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
    throw std::runtime_error("the X server has no XTEST extension to make input with");
  }
}

XInput::~XInput() { ReleaseAll(); }

void XInput::ReleaseAll() noexcept {
  // Buttons go up before keys, as in EndDrag, so an interrupted drag also ends with its modifier
  // still down.
  for (const int button : buttons_down_)
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
  for (const unsigned long keysym : keys_down_) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), False, CurrentTime);
  }
  buttons_down_.clear();
  keys_down_.clear();
  // The releases may still sit in Xlib's buffer; XSync sends them and waits until the server has
  // handled them.
  XSync(display_, False);
}

void XInput::MoveTo(Point at) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), at.x, at.y, CurrentTime);
  XSync(display_, False);
}

void XInput::Press(int button) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
  buttons_down_.insert(button);
  XSync(display_, False);
}

void XInput::Release(int button) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
  buttons_down_.erase(button);
  XSync(display_, False);
}

void XInput::Click(int button) {
  Press(button);
  std::this_thread::sleep_for(kKeyHold);
  Release(button);
}

void XInput::SendKey(unsigned long keysym, bool down) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  // Keycode 0 means that no key carries this keysym. Throwing before the event is sent leaves
  // keys_down_ unchanged.
  if (code == 0)
    throw std::runtime_error("the X server's keyboard has no key for keysym " +
                             std::to_string(keysym));
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  if (down) {
    keys_down_.insert(keysym);
  } else {
    keys_down_.erase(keysym);
  }
  XSync(display_, False);
}

void XInput::KeyDown(Key key) { SendKey(KeySymOf(key), true); }
void XInput::KeyUp(Key key) { SendKey(KeySymOf(key), false); }

void XInput::Tap(Key key) {
  KeyDown(key);
  std::this_thread::sleep_for(kKeyHold);
  KeyUp(key);
  std::this_thread::sleep_for(kBetweenKeys);
}

void XInput::Type(const std::string& text) {
  for (const char c : text) {
    // Each character is sent as one key without Shift, hence the narrow range. The check runs as
    // the typing goes: for "1A" the 1 has already been sent when the A throws.
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
      throw std::invalid_argument("cannot type this");
    // For digits and lower-case Latin letters the keysym's name is the character itself.
    const unsigned long keysym = XStringToKeysym(std::string(1, c).c_str());
    SendKey(keysym, true);
    std::this_thread::sleep_for(kKeyHold);
    SendKey(keysym, false);
    std::this_thread::sleep_for(kBetweenKeys);
  }
}

void BeginDrag(XInput& input, Point from, Modifier modifier) {
  input.MoveTo(from);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  // The modifier goes down before the button, so that it is already held when the program sees the
  // press.
  if (modifier) {
    input.KeyDown(*modifier);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  input.Press(XInput::kLeftButton);
  // The program starts the move loop on the press; let it get there before the pointer goes.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void MoveInSteps(XInput& input, Point from, Point to, int steps, std::chrono::milliseconds pause) {
  for (int k = 1; k <= steps; ++k) {
    // Multiplying before dividing keeps rounding errors from adding up: 0 to 10 in 4 steps gives
    // 2, 5, 7, 10, and the last step lands exactly on `to`.
    input.MoveTo(Point{from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps});
    std::this_thread::sleep_for(pause);
  }
}

void EndDrag(XInput& input, Modifier modifier) {
  input.Release(XInput::kLeftButton);
  if (modifier) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    input.KeyUp(*modifier);
  }
}

void Drag(XInput& input, Point from, Point to, int steps, std::chrono::milliseconds pause,
          Modifier modifier) {
  BeginDrag(input, from, modifier);
  MoveInSteps(input, from, to, steps, pause);
  EndDrag(input, modifier);
}

}  // namespace e2e
