// SPDX-License-Identifier: MIT
// The toolkit on Win32.
//
// Provides: the clock's windows, timer (fired at once when the system's time is set), picture box
// and menu; regions from the shapes' rectangles; the system drag setting; the local time and the
// user's time separator; message boxes and the common font and colour dialogs; the settings
// store of settings_store.h.
// Leaves out: telling the starter (no console).
#pragma once

#include <windows.h>

#include <vector>

#include "platform/platform.h"
#include "platform/win32/settings_store.h"
#include "platform/win32/toolkit.h"
#include "platform/win32/window.h"

namespace quorvel::win32 {

class Win32Timer;

class Win32Toolkit final : public MessageLoopToolkit {
 public:
  explicit Win32Toolkit(HINSTANCE instance);
  ~Win32Toolkit() override;
  Win32Toolkit(const Win32Toolkit&) = delete;
  Win32Toolkit& operator=(const Win32Toolkit&) = delete;

  int RunMessageLoop() override;

  std::unique_ptr<Window> NewWindow(const WindowOptions& options, WindowEvents& events) override;
  void AddControls(Window& dialog, const std::vector<DialogControl>& controls) override;
  std::optional<std::int32_t> DragFullWindows() override;
  void SetDragFullWindows(std::int32_t on) override;
  void DoEvents() override;
  std::unique_ptr<PictureBox> NewPictureBox() override;
  RegionHandle CreateRegion(const Shape& shape) override;
  float ScreenWidth() const override;
  std::vector<TwipsRect> Screens() const override;
  std::unique_ptr<WallClockTimer> NewWallClockTimer(TimerEvents& events) override;
  LocalTime Now() const override;
  WallClockMs WallClock() const override;
  std::string TimeSeparator() const override;
  SettingsStore& Settings() override { return settings_; }
  const SettingsStore& Settings() const override { return settings_; }
  std::unique_ptr<PopupMenu> NewPopupMenu(const std::vector<MenuEntry>& entries) override;
  MessageAnswer ShowMessageBox(const std::string& text, MessageButtons buttons) override;
  DialogAnswer<CharacterStyle> RunFontDialog(Window* owner,
                                             const FontDialogRequest& request) override;
  DialogAnswer<Colour> RunColourDialog(Window* owner, Colour initial,
                                       const std::vector<Colour>& customColours) override;
  std::string CutToDialogFaceName(const std::string& text, std::size_t bytes) const override;
  void TellStarter(const std::string&) override {}  // a GUI program has no console to tell
  void EndProgram() override;

 private:
  static LRESULT CALLBACK TimerHostProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // WM_TIMECHANGE: the system's time was set.
  void SystemTimeSet();

  DesktopScales desktop_;
  Metrics metrics_;
  HWND timerHost_ = nullptr;
  std::vector<Win32Timer*> timers_;  // the live ones, whose handles the main loop waits on
  // Hidden, never shown: the owner of the dialog windows, which keeps them out of the taskbar.
  HWND dialogOwner_ = nullptr;
  Win32SettingsStore settings_;
};

}  // namespace quorvel::win32
