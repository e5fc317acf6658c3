// SPDX-License-Identifier: MIT
// Provides the toolkit's factories, regions, DoEvents, the screen, the local time and its
// separator, the drag setting, the message loop and the end of the program; the dialogs are in
// dialogs.cpp, the settings store in settings_store.cpp.
#include "platform/win32/win32_toolkit.h"

#include <algorithm>

#include "platform/win32/handles.h"
#include "platform/win32/move_loop.h"
#include "platform/win32/picture_box.h"
#include "platform/win32/popup_menu.h"
#include "platform/win32/queue_looks.h"
#include "platform/win32/system_time.h"
#include "platform/win32/text.h"
#include "platform/win32/timer.h"

namespace quorvel::win32 {
namespace {

constexpr float kTwipsPerInch = 1440;

// The system DPI, which the program sees unchanged until it ends: read once.
PixelScale SystemScale() {
  WindowDC screen(nullptr);
  const int dpiX = std::max(1, GetDeviceCaps(screen.get(), LOGPIXELSX));
  const int dpiY = std::max(1, GetDeviceCaps(screen.get(), LOGPIXELSY));
  return {kTwipsPerInch / static_cast<float>(dpiX), kTwipsPerInch / static_cast<float>(dpiY)};
}

}  // namespace

std::unique_ptr<MessageLoopToolkit> NewToolkit() {
  return std::make_unique<Win32Toolkit>(GetModuleHandleW(nullptr));
}

Win32Toolkit::Win32Toolkit(HINSTANCE instance)
    : desktop_(SystemScale()),
      metrics_{instance, desktop_.Primary().twipsPerPixelX, desktop_.Primary().twipsPerPixelY,
               &desktop_} {
  metrics_.RereadMonitors();
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &Win32Toolkit::TimerHostProcedure;
  wc.hInstance = instance;
  wc.lpszClassName = L"QuorvelTimerHost";
  RegisterClassExW(&wc);
  timerHost_ = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               instance, nullptr);
  // A message-only window can own nothing: the dialogs' owner is a hidden top-level one.
  dialogOwner_ = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0,
                                 nullptr, nullptr, instance, nullptr);
  // Being a top-level window, it hears what the system tells them all, such as a new time.
  if (dialogOwner_)
    SetWindowLongPtrW(dialogOwner_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Toolkit::~Win32Toolkit() {
  if (dialogOwner_) DestroyWindow(dialogOwner_);
  if (timerHost_) DestroyWindow(timerHost_);
}

LRESULT CALLBACK Win32Toolkit::TimerHostProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                  LPARAM lParam) {
  if (message == WM_TIMER) {
    // Timer ids are the timers' own addresses.
    if (auto* timer = reinterpret_cast<Win32Timer*>(wParam)) timer->Expired();
    return 0;
  }
  if (message == WM_TIMECHANGE) {
    if (auto* toolkit = reinterpret_cast<Win32Toolkit*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
      toolkit->SystemTimeSet();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A waiting timer fires at once, for its owner to aim it from the new time: its span was
// measured from the old one. A tick may make or end timers, so each is looked up again first.
void Win32Toolkit::SystemTimeSet() {
  const std::vector<Win32Timer*> waiting = timers_;
  for (Win32Timer* timer : waiting) {
    if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end()) timer->SystemTimeSet();
  }
}

int Win32Toolkit::RunMessageLoop() {
  std::vector<HANDLE> handles;
  std::vector<Win32Timer*> waited;
  for (;;) {
    handles.clear();
    waited.clear();
    for (Win32Timer* timer : timers_) {
      if (!timer->handle()) continue;  // its WM_TIMER alone drives it
      handles.push_back(timer->handle());
      waited.push_back(timer);
    }
    const DWORD count = static_cast<DWORD>(handles.size());
    const DWORD woke = MsgWaitForMultipleObjectsEx(count, handles.data(), INFINITE, QS_ALLINPUT,
                                                   MWMO_INPUTAVAILABLE);
    if (woke >= WAIT_OBJECT_0 && woke < WAIT_OBJECT_0 + count) {
      waited[woke - WAIT_OBJECT_0]->Expired();
      continue;
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

std::unique_ptr<Window> Win32Toolkit::NewWindow(const WindowOptions& options,
                                                WindowEvents& events) {
  return std::make_unique<Win32Window>(
      metrics_, options, events, options.kind == WindowKind::kDialog ? dialogOwner_ : nullptr);
}

void Win32Toolkit::AddControls(Window& dialog, const std::vector<DialogControl>& controls) {
  static_cast<Win32Window&>(dialog).AddControls(controls);
}

std::unique_ptr<WallClockTimer> Win32Toolkit::NewWallClockTimer(TimerEvents& events) {
  return std::make_unique<Win32Timer>(timerHost_, timers_, events);
}

std::unique_ptr<PictureBox> Win32Toolkit::NewPictureBox() {
  return std::make_unique<Win32PictureBox>(metrics_);
}

std::unique_ptr<PopupMenu> Win32Toolkit::NewPopupMenu(const std::vector<MenuEntry>& entries) {
  return std::make_unique<Win32PopupMenu>(entries);
}

// Each rectangle is a polygon of its four corners, clockwise; one without area adds nothing,
// and an upside-down one is flattened to none, which a winding fill would otherwise fill.
RegionHandle Win32Toolkit::CreateRegion(const Shape& shape) {
  if (shape.empty()) return 0;
  std::vector<POINT> corners;
  corners.reserve(shape.size() * 4);
  for (const PixelRect& rectangle : shape) {
    const LONG left = rectangle.left, top = rectangle.top;
    const LONG right = std::max(rectangle.left, rectangle.right);
    const LONG bottom = std::max(rectangle.top, rectangle.bottom);
    corners.insert(corners.end(), {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
  }
  const std::vector<INT> counts(shape.size(), 4);
  HRGN region =
      CreatePolyPolygonRgn(corners.data(), counts.data(), static_cast<int>(counts.size()), WINDING);
  return reinterpret_cast<RegionHandle>(region);
}

void Win32Toolkit::DoEvents() {
  // While the system's move loop runs (a tick may come inside it), the mouse and keyboard input
  // is the loop's: taking the button's release here would leave the window stuck to the pointer.
  struct Range {
    UINT first, last;
  };
  static constexpr Range kEverything[] = {{0, 0}};
  static constexpr Range kAllButInput[] = {{0, WM_NCMOUSEMOVE - 1},
                                           {WM_NCXBUTTONDBLCLK + 1, WM_KEYFIRST - 1},
                                           {WM_KEYLAST + 1, WM_MOUSEFIRST - 1},
                                           {WM_MOUSELAST + 1, 0xFFFFFFFF}};
  if (!QueueLookDue()) return;
  const bool moving = SystemMoveRunning();
  const Range* first = moving ? std::begin(kAllButInput) : std::begin(kEverything);
  const Range* last = moving ? std::end(kAllButInput) : std::end(kEverything);
  MSG msg;
  for (const Range* range = first; range != last; ++range) {
    while (PeekMessageW(&msg, nullptr, range->first, range->last, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        // Leave the end of the program to the main loop.
        PostQuitMessage(static_cast<int>(msg.wParam));
        return;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  QueueLooked();
}

// The primary monitor's width at its own DPI, which may differ from the system's once the user
// changed its scale in this session.
float Win32Toolkit::ScreenWidth() const {
  const PixelScale primary = desktop_.Primary();
  return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * primary.twipsPerPixelX;
}

std::vector<TwipsRect> Win32Toolkit::Screens() const { return desktop_.ScreensInTwips(); }

// From the same precise reading as WallClock, so a tick aimed at a new second reads it.
LocalTime Win32Toolkit::Now() const {
  const SYSTEMTIME time = LocalTimeAt(SystemTimeNow());
  return {time.wHour, time.wMinute, time.wSecond};
}

WallClockMs Win32Toolkit::WallClock() const { return ToWallClockMs(SystemTimeNow()); }

std::string Win32Toolkit::TimeSeparator() const {
  wchar_t separator[8] = {};
  if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIME, separator, 8)) return ":";
  return Narrow(separator);
}

std::optional<std::int32_t> Win32Toolkit::DragFullWindows() {
  BOOL on = FALSE;
  if (!SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &on, 0)) return std::nullopt;
  return on;
}

void Win32Toolkit::SetDragFullWindows(std::int32_t on) {
  SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, static_cast<UINT>(on), nullptr,
                        SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
  NoteOwnMessages();  // the change is announced to every window
}

void Win32Toolkit::EndProgram() { ExitProcess(0); }

}  // namespace quorvel::win32
