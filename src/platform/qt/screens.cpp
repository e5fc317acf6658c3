// SPDX-License-Identifier: MIT
// Provides the screens' rectangles and their changes from QGuiApplication and QScreen.
#include "platform/qt/screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorvel::qt {
namespace {

// The far edges are left plus width and top plus height, since QRect::right() and bottom() lie one
// pixel short. At 15 twips per pixel, a screen 1280 wide starting at 1920 runs from 28800 to
// 48000.
TwipsRect InTwips(const QRect& r, const Metrics& metrics) {
  return {r.left() * metrics.twipsPerPixelX, r.top() * metrics.twipsPerPixelY,
          (r.left() + r.width()) * metrics.twipsPerPixelX,
          (r.top() + r.height()) * metrics.twipsPerPixelY};
}

void ReportGeometryChanges(QScreen* screen, QObject* context, WindowEvents& events) {
  // The context ends the connection when it is destroyed, so the events object, held by reference,
  // must live at least as long.
  QObject::connect(screen, &QScreen::geometryChanged, context,
                   [&events] { events.ScreensChanged(); });
}

}  // namespace

// The primary screen comes first, the others in Qt's order; without any screen the list is empty.
std::vector<TwipsRect> ScreenAreas(const Metrics& metrics) {
  std::vector<TwipsRect> areas;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) areas.push_back(InTwips(primary->geometry(), metrics));
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) areas.push_back(InTwips(screen->geometry(), metrics));
  }
  return areas;
}

void ReportScreenChanges(QObject* context, WindowEvents& events) {
  for (QScreen* screen : QGuiApplication::screens()) ReportGeometryChanges(screen, context, events);
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, context,
                   [context, &events](QScreen* screen) {
                     // A screen plugged in later has no geometry connection yet; one removed takes
                     // its own with it.
                     ReportGeometryChanges(screen, context, events);
                     events.ScreensChanged();
                   });
  QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, context,
                   [&events] { events.ScreensChanged(); });
  // This changes which area ScreenAreas puts first, even where no geometry changes.
  QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, context,
                   [&events] { events.ScreensChanged(); });
}

}  // namespace quorvel::qt
