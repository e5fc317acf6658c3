// SPDX-License-Identifier: MIT
// The least a Qt Widgets clock of shaped windows does once a second, for compare.sh: one
// frameless window that bypasses the window manager, painted in one colour, given a new outline
// (the seven-segment shape of the seconds' last digit) on its native window just after each
// whole second of CLOCK_REALTIME, on a timerfd watched by a QSocketNotifier as the Linux clock's
// timer is. compare.sh measures the Linux clock against its cost, the floor of Qt's own work for a
// shaped window.
//   shape_control_qt [--backing-store]   --backing-store: the X server keeps the window's pixels
#include <sys/timerfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "next_second.h"
#include "seven_segments.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace {

QRegion DigitShape(int digit) {
  QRegion shape;
  for (const bench::SegmentRect& r : bench::DigitSegments(digit))
    shape += QRect(r.x, r.y, r.width, r.height);
  return shape;
}

class Filled : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool backingStore = argc > 1 && std::strcmp(argv[1], "--backing-store") == 0;
  Filled window;
  window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                        Qt::WindowStaysOnTopHint);
  window.setGeometry(100, 100, bench::kDigitCellWidth, bench::kDigitCellHeight);
  window.winId();
  auto reshape = [&] {
    window.windowHandle()->setMask(DigitShape(bench::LastDigitOfTheSecond()));
    if (xcb_connection_t* connection = Connection()) xcb_flush(connection);
  };
  if (backingStore) {
    if (xcb_connection_t* connection = Connection()) {
      const uint32_t always = XCB_BACKING_STORE_ALWAYS;
      xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window.winId()),
                                   XCB_CW_BACKING_STORE, &always);
    }
  }
  reshape();
  window.show();
  const int timer = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  QSocketNotifier notifier(timer, QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
    std::uint64_t expirations = 0;
    (void)!read(timer, &expirations, sizeof expirations);
    reshape();
    bench::AimAtNextSecond(timer);
  });
  bench::AimAtNextSecond(timer);
  return application.exec();
}
