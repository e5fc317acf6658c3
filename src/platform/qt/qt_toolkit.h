// SPDX-License-Identifier: MIT
// The toolkit on Qt 6 Widgets under X11.
//
// Provides: the clock's windows (unmanaged, shaped with X SHAPE through setMask, above the
// managed windows), the timer, the picture box on a QImage, the context menu, message boxes, a
// font dialog with colour and a colour dialog with custom colours, the about window's controls,
// the local time and the locale's time separator, the settings store of settings_store.h, and
// the end of the program on SIGTERM, SIGINT, SIGHUP, the end of the desktop session or the loss
// of the X connection.
// Leaves out: the system "show window contents while dragging" setting (Linux has none: it reads
// as none and setting it does nothing), and a failed dialog (Qt's dialogs are either accepted or
// cancelled).
#pragma once

#include <QPointer>
#include <memory>

#include "platform/platform.h"
#include "platform/qt/above_clock.h"
#include "platform/qt/display_loss.h"
#include "platform/qt/regions.h"
#include "platform/qt/session_end.h"
#include "platform/qt/settings_store.h"
#include "platform/qt/units.h"
#include "platform/qt/window_widget.h"
#include "platform/shared/desktop_scales.h"
#include "platform/shared/event_looks.h"

namespace quorvel::qt {

class QtToolkit final : public Toolkit {
 public:
  // Needs the QApplication made first.
  QtToolkit();
  ~QtToolkit() override;
  QtToolkit(const QtToolkit&) = delete;
  QtToolkit& operator=(const QtToolkit&) = delete;

  std::unique_ptr<Window> NewWindow(const WindowOptions& options, WindowEvents& events) override;
  void AddControls(Window& dialog, const std::vector<DialogControl>& controls) override;
  std::optional<std::int32_t> DragFullWindows() override;
  void SetDragFullWindows(std::int32_t on) override;
  void DoEvents() override;
  std::unique_ptr<PictureBox> NewPictureBox() override;
  RegionHandle CreateRegion(const Shape& shape) override;
  RegionHandle CopyRegion(RegionHandle region) override { return regions_.Copy(region); }
  void DeleteRegion(RegionHandle region) override { regions_.Delete(region); }
  float ScreenWidth() const override;
  std::vector<TwipsRect> Screens() const override;
  std::unique_ptr<WallClockTimer> NewWallClockTimer(TimerEvents& events) override;
  LocalTime Now() const override;
  WallClockMs WallClock() const override;
  std::string TimeSeparator() const override { return timeSeparator_; }
  SettingsStore& Settings() override { return settings_; }
  const SettingsStore& Settings() const override { return settings_; }
  std::unique_ptr<PopupMenu> NewPopupMenu(const std::vector<MenuEntry>& entries) override;
  MessageAnswer ShowMessageBox(const std::string& text, MessageButtons buttons) override;
  DialogAnswer<CharacterStyle> RunFontDialog(Window* owner,
                                             const FontDialogRequest& request) override;
  DialogAnswer<Colour> RunColourDialog(Window* owner, Colour initial,
                                       const std::vector<Colour>& customColours) override;
  std::string CutToDialogFaceName(const std::string& text, std::size_t bytes) const override;
  void TellStarter(const std::string& line) override;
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
  // Every dialog keeps clear of the characters and the square, and above them.
  AboveClock aboveClock_;
  SessionEnd sessionEnd_;
  DisplayLoss displayLoss_;
  bool displayGone_ = false;  // the end is then a failure, as Qt's own would have been
  QtSettingsStore settings_;  // let go of its file in EndProgram, which runs no destructor
};

}  // namespace quorvel::qt
