// The toolkit on Win32.
//
// Provides: the clock's windows, timer (fired at once when the system's time is set), picture box
// and menu; regions from the shapes' rectangles;
// the profile functions on the settings file (the W functions keep an existing ANSI file in its
// code page and create new files in it); the system drag setting; the local time and the user's
// time separator; message boxes and the common font and colour dialogs; %APPDATA% for the
// settings and a lock file beside the settings file, opened unshared while the clock runs.
// Leaves out: holding profile writes (the system's profile functions write each call through;
// holding only gathers whether one failed), and telling the starter (no console).
#pragma once

#include <windows.h>

#include <vector>

#include "platform/platform.h"
#include "platform/win32/handles.h"
#include "platform/win32/window.h"

namespace quorvel::win32 {

class Win32Timer;

class Win32Toolkit : public Toolkit {
 public:
  explicit Win32Toolkit(HINSTANCE instance);
  ~Win32Toolkit() override;
  Win32Toolkit(const Win32Toolkit&) = delete;
  Win32Toolkit& operator=(const Win32Toolkit&) = delete;

  // Dispatches events until the program ends.
  int RunMessageLoop();

  std::unique_ptr<Window> NewWindow(const WindowOptions& options, WindowEvents& events) override;
  void AddControls(Window& dialog, const std::vector<DialogControl>& controls) override;
  std::unique_ptr<WallClockTimer> NewWallClockTimer(TimerEvents& events) override;
  std::unique_ptr<PictureBox> NewPictureBox() override;
  std::unique_ptr<PopupMenu> NewPopupMenu(const std::vector<MenuEntry>& entries) override;
  RegionHandle CreateRegion(const Shape& shape) override;
  void DoEvents() override;
  float ScreenWidth() const override;
  std::vector<TwipsRect> Screens() const override;
  std::string AppFolder() const override;
  char PathSeparator() const override { return '\\'; }
  std::string AppTitle() const override { return "Quorvel"; }
  LocalTime Now() const override;
  WallClockMs WallClock() const override;
  std::string TimeSeparator() const override;
  std::string ReadProfileText(const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t capacity,
                              const std::string& path) override;
  bool WriteProfileText(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path) override;
  void HoldProfileWrites() override { heldWriteFailed_ = false; }
  bool ReleaseProfileWrites() override { return !heldWriteFailed_; }
  std::string UserSettingsFolder() const override;
  std::string InstallMarker() const override;
  bool FileExists(const std::string& path) const override;
  bool ProfileWritable(const std::string& path) const override;
  bool MakeFolder(const std::string& path) override;
  void TellStarter(const std::string&) override {}  // a GUI program has no console to tell
  bool HoldFileForThisProgram(const std::string& path) override;
  std::optional<std::int32_t> DragFullWindows() override;
  void SetDragFullWindows(std::int32_t on) override;
  MessageAnswer ShowMessageBox(const std::string& text, MessageButtons buttons) override;
  std::optional<CharacterStyle> RunFontDialog(Window* owner,
                                              const FontDialogRequest& request) override;
  ColourDialogAnswer RunColourDialog(Window* owner, Colour initial,
                                     const std::vector<Colour>& customColours) override;
  std::string CutToDialogFaceName(const std::string& text, std::size_t bytes) const override;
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
  bool heldWriteFailed_ = false;                // a write since HoldProfileWrites failed
  UniqueHandle<HANDLE, CloseHandle> fileHold_;  // the lock file, open unshared
};

}  // namespace quorvel::win32
