// The toolkit on Qt 6 Widgets under X11.
//
// Provides: the clock's windows (unmanaged, shaped with X SHAPE through setMask, above the
// managed windows), the timer, the picture box on a QImage, the context menu, message boxes, a
// font dialog with colour and a colour dialog with custom colours, the about window's controls,
// the profile functions on our own INI code (UTF-8, replaced atomically, held writes put in
// place together), the XDG settings folder and a kernel lock beside the settings file
// (posix/file_lock.h), the local time and the locale's time separator, and the end of the program
// on SIGTERM, SIGINT, SIGHUP, the end of the desktop session or the loss of the X connection.
// Leaves out: the system "show window contents while dragging" setting (Linux has none: it reads
// as none and setting it does nothing).
#pragma once

#include <QPointer>
#include <memory>

#include "platform/desktop_scales.h"
#include "platform/event_looks.h"
#include "platform/ini/profile_file.h"
#include "platform/platform.h"
#include "platform/posix/file_lock.h"
#include "platform/qt/above_clock.h"
#include "platform/qt/display_loss.h"
#include "platform/qt/regions.h"
#include "platform/qt/session_end.h"
#include "platform/qt/topmost_keeper.h"
#include "platform/qt/units.h"
#include "platform/qt/window_widget.h"

namespace quorvel::qt {

class QtToolkit : public Toolkit {
 public:
  // Needs the QApplication made first.
  QtToolkit();
  ~QtToolkit() override;
  QtToolkit(const QtToolkit&) = delete;
  QtToolkit& operator=(const QtToolkit&) = delete;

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
  char PathSeparator() const override { return '/'; }
  std::string AppTitle() const override { return "Quorvel"; }
  LocalTime Now() const override;
  WallClockMs WallClock() const override;
  std::string TimeSeparator() const override { return timeSeparator_; }
  std::string ReadProfileText(const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t capacity,
                              const std::string& path) override;
  bool WriteProfileText(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path) override;
  void HoldProfileWrites() override;
  bool ReleaseProfileWrites() override;
  std::string UserSettingsFolder() const override;
  std::string InstallMarker() const override;
  bool FileExists(const std::string& path) const override;
  bool ProfileWritable(const std::string& path) const override;
  bool MakeFolder(const std::string& path) override;
  void TellStarter(const std::string& line) override;
  bool HoldFileForThisProgram(const std::string& path) override;
  std::optional<std::int32_t> DragFullWindows() override;
  void SetDragFullWindows(std::int32_t on) override;
  MessageAnswer ShowMessageBox(const std::string& text, MessageButtons buttons) override;
  std::optional<CharacterStyle> RunFontDialog(Window* owner,
                                              const FontDialogRequest& request) override;
  ColourDialogAnswer RunColourDialog(Window* owner, Colour initial,
                                     const std::vector<Colour>& customColours) override;
  std::string CutToDialogFaceName(const std::string& text, std::size_t bytes) const override;
  [[noreturn]] void EndProgram() override;

 private:
  // The end of the session reaches the clock the way the system tells a Windows program: as a
  // close request on its hidden main window.
  void EndSession();
  // The X connection broke: the clock is told before Qt ends the program.
  void DisplayGone();

  Metrics metrics_;
  // One resolution for every screen: an X server has one for all of them.
  DesktopScales desktop_{metrics_};
  std::string timeSeparator_;
  EventLooks looks_;
  RegionTable regions_;
  QPointer<WindowWidget> main_;
  // The characters and the square, which every dialog stands above.
  ClockWidgets clockWidgets_;
  // ... and every other program's managed window stands beneath.
  TopmostKeeper topmost_;
  SessionEnd sessionEnd_;
  DisplayLoss displayLoss_;
  bool displayGone_ = false;  // the end is then a failure, as Qt's own would have been
  ini::ProfileFiles profile_;
  bool heldWriteFailed_ = false;
  posix::FileLock fileHold_;  // let go in EndProgram, which runs no destructor
};

}  // namespace quorvel::qt
