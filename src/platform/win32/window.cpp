// SPDX-License-Identifier: MIT
// Character, background, main and dialog windows on Win32.
// Provides: the fill colour, regions through SetWindowRgn, topmost placement, the system move
// loop (WM_NCLBUTTONDOWN on the caption), mouse and double-click events, the close and
// end-of-session requests, modal showing and a dialog's child controls; the twips geometry
// comes from PlacedWindow.
#include "platform/win32/window.h"

#include <windowsx.h>

#include <cmath>
#include <utility>

#include "platform/shared/installed_face.h"
#include "platform/win32/move_loop.h"
#include "platform/win32/queue_looks.h"
#include "platform/win32/resources/resource_ids.h"
#include "platform/win32/text.h"

namespace quorvel::win32 {
namespace {

// Turns window requests into Win32 calls, and window messages into calls on the owner's
// WindowEvents. The constructor registers the class for the kind of window and passes this to
// CreateWindowExW; Procedure stores that pointer with the window and hands later messages to
// Handle. hwnd_ is the state the methods share: Unload clears it before destroying the window, and
// from then on the other operations do nothing. Calls that create or change the window are
// followed by NoteOwnMessages. Paint draws from brush_ and lines_, which SetBackColour and
// AddControls change.
const wchar_t* ClassName(WindowKind kind) {
  switch (kind) {
    case WindowKind::kMain: return L"QuorvelMain";
    case WindowKind::kCharacter: return L"QuorvelCharacter";
    case WindowKind::kBackground: return L"QuorvelBackground";
    case WindowKind::kDialog: return L"QuorvelDialog";
  }
  return L"QuorvelMain";
}

// The constructor gives the same style to AdjustWindowRectEx and CreateWindowExW, so the frame
// computed for a dialog is the one it gets.
DWORD Style(WindowKind kind) {
  switch (kind) {
    case WindowKind::kMain: return WS_OVERLAPPEDWINDOW;
    case WindowKind::kCharacter:
    case WindowKind::kBackground: return WS_POPUP;
    case WindowKind::kDialog: return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  }
  return WS_POPUP;
}

// Tool windows keep the clock's windows out of the taskbar. A dialog has the modal frame as
// well, and stands in the topmost band so the topmost characters never cover it.
DWORD ExtendedStyle(WindowKind kind) {
  return kind == WindowKind::kDialog ? WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME | WS_EX_TOPMOST
                                     : WS_EX_TOOLWINDOW;
}

// Each kind has a class name of its own: the first window of a kind registers it, later ones find
// it and return early.
void RegisterClassOnce(HINSTANCE instance, WindowKind kind, WNDPROC procedure) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(instance, ClassName(kind), &existing)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  // Double-clicks open the font and colour dialogs.
  wc.style = CS_DBLCLKS;
  // No background brush is set for the class, because each window fills itself with its own colour
  // in WM_ERASEBKGND.
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_QUORVEL));
  wc.lpszClassName = ClassName(kind);
  RegisterClassExW(&wc);
}

bool FaceInstalled(HDC screen, const std::string& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // lfFaceName holds 32 characters with the closing zero, so a longer name is looked up by its
  // first 31. The zero comes from the cleared structure.
  const std::wstring wide = Widen(face).substr(0, LF_FACESIZE - 1);
  wide.copy(wanted.lfFaceName, wide.size());
  bool found = false;
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
        *reinterpret_cast<bool*>(found) = true;
        // The callback runs only for a matching font, so one call answers the question and 0 ends
        // the enumeration.
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// Shift and Ctrl come with the mouse message, but it has no flag for Alt. GetKeyState supplies
// that one, negative while the key is down. Shift and Alt together give kShiftMask | kAltMask.
int Modifiers(WPARAM wParam) {
  int modifiers = 0;
  if (wParam & MK_SHIFT) modifiers |= kShiftMask;
  if (wParam & MK_CONTROL) modifiers |= kCtrlMask;
  if (GetKeyState(VK_MENU) < 0) modifiers |= kAltMask;
  return modifiers;
}

}  // namespace

Win32Window::Win32Window(const Metrics& metrics, const WindowOptions& options, WindowEvents& events,
                         HWND owner)
    : PlacedWindow(*metrics.desktop, options.width, options.height),
      metrics_(metrics),
      events_(events),
      backColour_(options.backColour),
      brush_(CreateSolidBrush(ToColorRef(options.backColour))) {
  RegisterClassOnce(metrics_.instance, options.kind, &Win32Window::Procedure);
  RECT frame{0, 0, PixelWidth(), PixelHeight()};
  // A dialog's size is that of its client area, so the frame is added around it. The left and top
  // edges become negative: 300 by 200 might grow to {-3, -26, 303, 203}, hence the differences
  // below, 306 by 229. The other kinds take the size as their outer size.
  if (options.kind == WindowKind::kDialog) {
    AdjustWindowRectEx(&frame, Style(options.kind), FALSE, ExtendedStyle(options.kind));
  }
  // Messages reach Handle before this call returns, so the brush and the events must be set up by
  // now, as the initialiser list does.
  hwnd_ = CreateWindowExW(ExtendedStyle(options.kind), ClassName(options.kind),
                          Widen(options.caption).c_str(), Style(options.kind), 0, 0,
                          frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                          metrics_.instance, this);
  NoteOwnMessages();
}

// Destroying the window here also destroys its child controls, before the members holding their
// fonts and icon go.
Win32Window::~Win32Window() { Unload(); }

void Win32Window::Unload() {
  if (!hwnd_) return;
  // Both links are cut before DestroyWindow, so messages sent during destruction go to
  // DefWindowProcW and not to this object. The cleared handle also makes a second call harmless
  // and ends the loop in ShowModal.
  HWND hwnd = std::exchange(hwnd_, nullptr);
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  DestroyWindow(hwnd);
  NoteOwnMessages();
}

// Gives the outer top left corner in screen pixels, or nothing once the window is unloaded.
std::optional<PixelPoint> Win32Window::NativePlace() const {
  RECT rect;
  if (!hwnd_ || !GetWindowRect(hwnd_, &rect)) return std::nullopt;
  return PixelPoint{rect.left, rect.top};
}

void Win32Window::MoveNative(int x, int y) {
  if (!hwnd_) return;
  SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  NoteOwnMessages();
}

void Win32Window::ResizeNative(int width, int height) {
  if (!hwnd_) return;
  SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  NoteOwnMessages();
}

// The same colour again paints nothing: a rendering sets the colour before every new shape. An
// unloaded window must not reach InvalidateRect, which repaints the whole desktop for no window.
void Win32Window::SetBackColour(Colour colour) {
  if (!hwnd_ || colour == backColour_) return;
  backColour_ = colour;
  brush_ = UniqueBrush(CreateSolidBrush(ToColorRef(colour)));
  // This only marks the client area. The new brush is used when the erase and paint messages
  // arrive.
  InvalidateRect(hwnd_, nullptr, TRUE);
  NoteOwnMessages();
}

// This tells whether the window is shown, not whether it can be seen: one covered by others still
// counts.
bool Win32Window::Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }

void Win32Window::SetVisible(bool visible) {
  if (!hwnd_ || Visible() == visible) return;
  // Showing a character never takes the focus from the window the user works in.
  ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
  NoteOwnMessages();
}

// Raises the window within its own band, so an ordinary window stays below the topmost ones, and
// leaves the focus where it is.
void Win32Window::ZOrder() {
  if (!hwnd_) return;
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  NoteOwnMessages();
}

// Moves the window into the topmost band and also shows it if it was hidden. False means that it
// is unloaded or that the system refused.
bool Win32Window::SetTopmost() {
  if (!hwnd_) return false;
  const bool placed = SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0,
                                   SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW) != FALSE;
  NoteOwnMessages();
  return placed;
}

bool Win32Window::SetRegion(RegionHandle region, bool redraw) {
  // The region is taken over on every path: if the window is gone or the system refuses it, owned
  // deletes it on return. The caller must not use the handle afterwards.
  UniqueRegion owned(reinterpret_cast<HRGN>(region));
  if (!hwnd_) return false;
  const bool taken = SetWindowRgn(hwnd_, owned.get(), redraw ? TRUE : FALSE) != 0;
  NoteOwnMessages();
  if (!taken) return false;
  owned.release();  // the window owns it now
  return true;
}

void Win32Window::SystemMove() {
  if (!hwnd_) return;
  POINT cursor;
  GetCursorPos(&cursor);
  // The button press may have left the mouse captured, and the system's loop needs the capture for
  // itself.
  ReleaseCapture();
  // The system's caption-drag loop; it returns once the button is up.
  SystemMoveScope moving;
  // The message passes through Handle's default case to DefWindowProcW, which runs the loop. Its
  // position is in screen pixels, as for all non-client mouse messages.
  SendMessageW(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(cursor.x, cursor.y));
  NoteOwnMessages();
}

void Win32Window::ShowModal() {
  if (!hwnd_) return;
  // Every other window of the program takes no input while this one is open.
  std::vector<HWND> disabled;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND other, LPARAM list) -> BOOL {
        auto* self = reinterpret_cast<std::vector<HWND>*>(list);
        // Only windows that are enabled now are noted, so one already disabled, for instance by an
        // outer dialog, stays so when this one closes.
        if (IsWindowEnabled(other)) self->push_back(other);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&disabled));
  for (HWND other : disabled) {
    if (other != hwnd_) EnableWindow(other, FALSE);
  }

  RECT rect;
  GetWindowRect(hwnd_, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // Centred on the primary monitor: a 400 pixel wide dialog on a 1920 pixel wide screen starts at
  // (1920 - 400) / 2 = 760.
  SetWindowPos(hwnd_, HWND_TOP, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(hwnd_);
  // The keyboard goes to the default button from the start, so Enter presses it.
  SetFocus(defaultButton_ ? defaultButton_ : hwnd_);

  MSG msg;
  // The loop runs until Unload clears hwnd_, which an event handler may do while a message is
  // dispatched.
  while (hwnd_) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // This loop has swallowed WM_QUIT, so it is posted again for the loop outside to end with
      // the same exit code. An error, -1, just ends this loop.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // hwnd_ is tested again because GetMessageW also delivers sent messages, and one of them may
    // have unloaded the dialog. A message that IsDialogMessageW handles, such as Tab or Enter, is
    // already dispatched and must not be dispatched twice.
    if (!hwnd_ || !IsDialogMessageW(hwnd_, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  for (HWND other : disabled) {
    // A window noted above may have been destroyed while the dialog was open.
    if (other != hwnd_ && IsWindow(other)) EnableWindow(other, TRUE);
  }
  NoteOwnMessages();
}

void Win32Window::AddControls(const std::vector<DialogControl>& controls) {
  if (!hwnd_) return;
  const float tx = metrics_.twipsPerPixelX, ty = metrics_.twipsPerPixelY;
  auto px = [&](float twips) { return TwipsToPixels(twips, tx); };
  auto py = [&](float twips) { return TwipsToPixels(twips, ty); };
  // Only buttons use up numbers: label, button, line, button gives the buttons 1 and 2.
  // ButtonClick later receives these numbers.
  int id = 1;
  for (const DialogControl& control : controls) {
    const int x = px(control.left), y = py(control.top);
    const int w = px(control.width), h = py(control.height);
    HWND child = nullptr;
    switch (control.kind) {
      case DialogControl::kLine:
        // A line has no child window; Paint draws it. Its width and height are the end point, not
        // an extent: left 10, top 50, width 300, height 50 runs level from (10, 50) to (300, 50).
        lines_.push_back(
            {{x, y},
             {w, h},
             control.colour ? ToColorRef(*control.colour) : GetSysColor(COLOR_WINDOWTEXT),
             control.lineWidth});
        break;
      case DialogControl::kIcon:
        // The static control does not own its icon, so icon_ keeps it alive. There is room for
        // one, so a dialog can have a single icon control.
        icon_.reset(static_cast<HICON>(LoadImageW(metrics_.instance, MAKEINTRESOURCEW(IDI_QUORVEL),
                                                  IMAGE_ICON, w, h, LR_DEFAULTCOLOR)));
        child = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, x, y, w, h,
                                hwnd_, nullptr, metrics_.instance, nullptr);
        SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon_.get()), 0);
        break;
      case DialogControl::kLabel:
        // SS_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
        child = CreateWindowExW(0, L"STATIC", Widen(control.text).c_str(),
                                WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, x, y, w, h, hwnd_,
                                nullptr, metrics_.instance, nullptr);
        break;
      case DialogControl::kButton:
        child = CreateWindowExW(
            0, L"BUTTON", Widen(control.text).c_str(),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | (control.isDefault ? BS_DEFPUSHBUTTON : 0), x, y,
            w, h, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), metrics_.instance,
            nullptr);
        // ShowModal gives this button the focus.
        if (control.isDefault) defaultButton_ = child;
        break;
    }
    if (child && control.kind != DialogControl::kIcon) {
      // The stock font stays in use if none of the wanted faces is installed.
      HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
      WindowDC screen(nullptr);
      const std::optional<std::string> face = FirstInstalledFace(
          control.fontFaces,
          [&screen](const std::string& name) { return FaceInstalled(screen.get(), name); });
      if (face) {
        LOGFONTW logFont{};
        // Hundredths of a point keep fractional sizes: 9.75 points at 96 dots per inch give 975 *
        // 96 / 7200 = 13. The minus sign asks for the height of the characters rather than of the
        // cell.
        logFont.lfHeight = -MulDiv(static_cast<int>(std::lround(control.fontSize * 100)),
                                   GetDeviceCaps(screen.get(), LOGPIXELSY), 7200);
        logFont.lfWeight = control.fontBold ? FW_BOLD : FW_NORMAL;
        logFont.lfCharSet =
            static_cast<BYTE>(control.shiftJisCharset ? SHIFTJIS_CHARSET : DEFAULT_CHARSET);
        Widen(*face).copy(logFont.lfFaceName, LF_FACESIZE - 1);
        // The control only borrows the font, so it is kept here as long as the window object
        // lives.
        controlFonts_.emplace_back(CreateFontIndirectW(&logFont));
        font = controlFonts_.back().get();
      }
      SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (control.kind == DialogControl::kButton) ++id;
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
  NoteOwnMessages();
}

// Serves both erasing and painting. The fill comes first, since it would cover the lines.
void Win32Window::Paint(HDC dc, const RECT& area) {
  FillRect(dc, &area, brush_.get());
  for (const Line& line : lines_) {
    UniqueGdi<HPEN> pen(CreatePen(PS_SOLID, line.width, line.colour));
    // Declared after the pen, so it goes first and the pen is no longer selected when it is
    // deleted.
    SelectedObject selected(dc, pen.get());
    MoveToEx(dc, line.from.x, line.from.y, nullptr);
    LineTo(dc, line.to.x, line.to.y);
  }
}

void Win32Window::MouseDown(int button, WPARAM wParam, LPARAM lParam) {
  const PixelScale scale = Scale();
  // The coordinates are signed: left of the client area x may be -5, which an unsigned reading
  // would make 65531. At 15 twips per pixel, x = 10 is reported as 150.
  events_.MouseDown(button, Modifiers(wParam),
                    static_cast<float>(GET_X_LPARAM(lParam)) * scale.twipsPerPixelX,
                    static_cast<float>(GET_Y_LPARAM(lParam)) * scale.twipsPerPixelY);
}

// The desktop is read again before the owner looks at it.
void Win32Window::ScreensChanged() {
  metrics_.RereadMonitors();
  events_.ScreensChanged();
}

LRESULT CALLBACK Win32Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    // hwnd_ is set here because Handle needs it for messages that come before CreateWindowExW
    // returns.
    static_cast<Win32Window*>(create->lpCreateParams)->hwnd_ = hwnd;
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // There is no object yet for messages before WM_NCCREATE, and none any more after Unload.
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT Win32Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd_, &client);
      Paint(reinterpret_cast<HDC>(wParam), client);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint marks the area as painted; without it the system would keep sending WM_PAINT.
      HDC dc = BeginPaint(hwnd_, &ps);
      Paint(dc, ps.rcPaint);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    // Labels get the window's colour behind their text and around it. The brush remains the
    // window's.
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(wParam), ToColorRef(backColour_));
      return reinterpret_cast<LRESULT>(brush_.get());
    case WM_LBUTTONDOWN: MouseDown(kLeftButton, wParam, lParam); return 0;
    case WM_RBUTTONDOWN:
    // With CS_DBLCLKS a quick second press arrives as a double-click message. For the right and
    // middle buttons it counts as another press; the left button has an event of its own.
    case WM_RBUTTONDBLCLK: MouseDown(kRightButton, wParam, lParam); return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: MouseDown(kMiddleButton, wParam, lParam); return 0;
    case WM_LBUTTONDBLCLK: events_.DblClick(); return 0;
    case WM_COMMAND:
      // Escape in a modal dialog also arrives here, as IDCANCEL with a zero high word, and so is
      // reported as button 2.
      if (HIWORD(wParam) == BN_CLICKED) events_.ButtonClick(LOWORD(wParam));
      return 0;
    case WM_DISPLAYCHANGE: ScreensChanged(); return DefWindowProcW(hwnd_, message, wParam, lParam);
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA) ScreensChanged();
      return DefWindowProcW(hwnd_, message, wParam, lParam);
    case WM_DPICHANGED:
      // The window keeps its place and its size in twips rather than the rectangle the system
      // suggests: the clock draws it anew for the resolution and sizes it by that.
      ScreensChanged();
      return 0;
    // DefWindowProcW would destroy the window at once; returning 0 leaves that to the owner.
    case WM_CLOSE: events_.CloseRequested(UnloadReason::kSystemClose); return 0;
    case WM_ENDSESSION:
      // The session ends once this returns: the clock saves and ends first.
      if (wParam) events_.CloseRequested(UnloadReason::kSessionEnd);
      return 0;
    default: return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

}  // namespace quorvel::win32
