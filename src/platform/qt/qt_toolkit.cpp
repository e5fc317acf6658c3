// SPDX-License-Identifier: MIT
// Provides the toolkit's factories, DoEvents, the screen, the local time and its separator and
// the end of the program (qt_toolkit.h says what it leaves out); the dialogs are in dialogs.cpp,
// the settings store in settings_store.cpp.
#include "platform/qt/qt_toolkit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "platform/qt/picture_box.h"
#include "platform/qt/popup_menu.h"
#include "platform/qt/screens.h"
#include "platform/qt/timer.h"
#include "platform/qt/window.h"

namespace quorvel::qt {

namespace {

// The text between the hour and the minute fields of the locale's time format, where it is one
// character.
std::string LocaleTimeSeparator() {
  const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
  qsizetype afterHour = -1;
  for (qsizetype i = 0; i < format.size(); ++i) {
    if (format[i] == u'h' || format[i] == u'H') {
      afterHour = i + 1;
    } else if (afterHour >= 0) {
      break;
    }
  }
  if (afterHour >= 0 && format.indexOf(u'm', afterHour) == afterHour + 1 &&
      format[afterHour] != u'\'')
    return QString(format[afterHour]).toStdString();
  return ":";
}

}  // namespace

std::unique_ptr<Toolkit> NewToolkit() { return std::make_unique<QtToolkit>(); }

// The locale comes from the environment the program was started with, so its separator is read
// once.
QtToolkit::QtToolkit()
    : metrics_(ScreenMetrics()),
      timeSeparator_(LocaleTimeSeparator()),
      sessionEnd_([this] { EndSession(); }),
      displayLoss_([this] { DisplayGone(); }) {}

QtToolkit::~QtToolkit() {
  // Windows unloaded from their own events wait for the event loop to delete them; there is
  // none after this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<Window> QtToolkit::NewWindow(const WindowOptions& options, WindowEvents& events) {
  auto window = std::make_unique<QtWindow>(desktop_, regions_, options, events);
  switch (options.kind) {
    case WindowKind::kMain:
      main_ = window->widget();
      ReportScreenChanges(main_, events);
      break;
    case WindowKind::kCharacter:
    case WindowKind::kBackground: aboveClock_.AddClockWindow(window->widget()); break;
    case WindowKind::kDialog: aboveClock_.Keep(*window->widget()); break;
  }
  return window;
}

void QtToolkit::AddControls(Window& dialog, const std::vector<DialogControl>& controls) {
  static_cast<QtWindow&>(dialog).AddControls(controls);
}

std::unique_ptr<WallClockTimer> QtToolkit::NewWallClockTimer(TimerEvents& events) {
  return std::make_unique<QtTimer>(events);
}

std::unique_ptr<PictureBox> QtToolkit::NewPictureBox() {
  return std::make_unique<QtPictureBox>(metrics_);
}

std::unique_ptr<PopupMenu> QtToolkit::NewPopupMenu(const std::vector<MenuEntry>& entries) {
  return std::make_unique<QtPopupMenu>(entries);
}

RegionHandle QtToolkit::CreateRegion(const Shape& shape) { return regions_.Create(shape); }

// What Qt posted, for the program's own operations among the rest, costs nothing to look for
// and is always dispatched; the window system's events and the timers are looked for as
// event_looks.h says.
void QtToolkit::DoEvents() {
  QCoreApplication::sendPostedEvents();
  if (!looks_.Due(EventLooks::Clock::now())) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  looks_.Looked(EventLooks::Clock::now());
}

float QtToolkit::ScreenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<float>(screen->geometry().width()) * metrics_.twipsPerPixelX : 0;
}

std::vector<TwipsRect> QtToolkit::Screens() const { return ScreenAreas(metrics_); }

LocalTime QtToolkit::Now() const {
  // tzset looks at the zone again, so a change of the system's zone shows at the next pass.
  tzset();
  std::timespec now{};
  std::tm local{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0 || !localtime_r(&now.tv_sec, &local)) return {};
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

WallClockMs QtToolkit::WallClock() const {
  std::timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return 0;
  return WallClockMs{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

std::optional<std::int32_t> QtToolkit::DragFullWindows() { return std::nullopt; }

void QtToolkit::SetDragFullWindows(std::int32_t) {}

void QtToolkit::TellStarter(const std::string& line) { std::cerr << line << std::endl; }

void QtToolkit::EndSession() {
  // With the main window gone there is nothing left to save.
  if (!main_ || !main_->ReportClose(UnloadReason::kSessionEnd)) EndProgram();
}

// Before the clock has its main window there is nothing to save: Qt then ends the program as
// it would have.
void QtToolkit::DisplayGone() {
  displayGone_ = true;
  if (main_) main_->ReportClose(UnloadReason::kDisplayGone);
}

void QtToolkit::EndProgram() {
  // Every settings write is already on disk: only the hold on the settings file is let go.
  settings_.LetGoOfFile();
  std::fflush(nullptr);
  std::_Exit(displayGone_ ? 1 : 0);
}

}  // namespace quorvel::qt
