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

constexpr int kWidth = 48, kHeight = 64;  // a seconds digit's cell, not the 64 x 64 square

QRegion DigitShape(int digit) {
  static const unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                              0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const int t = 8, l = 8, r = 40, top = 4, mid = 30, bottom = 56;
  const QRect all[7] = {
      {l, top, r - l, t},                 // a
      {r - t, top, t, mid - top},         // b
      {r - t, mid, t, bottom - mid + t},  // c
      {l, bottom, r - l, t},              // d
      {l, mid, t, bottom - mid + t},      // e
      {l, top, t, mid - top},             // f
      {l, mid, r - l, t},                 // g
  };
  QRegion shape;
  for (int i = 0; i < 7; ++i)
    if (kSegments[digit] & (1 << i)) shape += all[i];
  return shape;
}

// NOTE: time() reads a coarser clock, which may still name the second before for a few
// milliseconds after the timerfd fired.
int LastDigit() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_sec % 10;
}

void AimAtNextSecond(int timer) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  itimerspec spec{};
  spec.it_value.tv_sec = now.tv_sec + 1;
  timerfd_settime(timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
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
  window.setGeometry(100, 100, kWidth, kHeight);
  window.winId();
  auto reshape = [&] {
    window.windowHandle()->setMask(DigitShape(LastDigit()));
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
    AimAtNextSecond(timer);
  });
  AimAtNextSecond(timer);
  return application.exec();
}
