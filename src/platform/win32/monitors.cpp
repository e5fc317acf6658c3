// SPDX-License-Identifier: MIT
#include "platform/win32/monitors.h"

#include <optional>

namespace quorvel::win32 {
namespace {

// Lists the desktop's monitors, each with its rectangle and its twips per pixel. MonitorScales
// enumerates them through AddMonitor, which collects them in a Found handed over as the callback's
// data. ShellScaling supplies a monitor's own resolution, and the system's scale stands in where
// it has none to give.
constexpr float kTwipsPerInch = 1440;

// From the system's shell-scaling library, where it has one (Windows 8.1 and later).
class ShellScaling {
 public:
  ShellScaling() : library_(LoadLibraryW(L"shcore.dll")) {
    // The function pointers then stay null, and ScaleOf answers none for every monitor.
    if (!library_) return;
    processAwareness_ = reinterpret_cast<ProcessAwareness>(
        reinterpret_cast<void*>(GetProcAddress(library_.get(), "GetProcessDpiAwareness")));
    monitorDpi_ = reinterpret_cast<MonitorDpi>(
        reinterpret_cast<void*>(GetProcAddress(library_.get(), "GetDpiForMonitor")));
  }

  // The DPI the program draws at on the monitor; none where the system scales the program's
  // windows there itself.
  std::optional<PixelScale> ScaleOf(HMONITOR monitor) const {
    constexpr int kPerMonitorAware = 2;  // PROCESS_PER_MONITOR_DPI_AWARE
    constexpr int kEffectiveDpi = 0;     // MDT_EFFECTIVE_DPI
    int awareness = 0;
    // The null handle asks about the calling process.
    if (!processAwareness_ || !monitorDpi_ || processAwareness_(nullptr, &awareness) != S_OK ||
        awareness != kPerMonitorAware)
      return std::nullopt;
    UINT dpiX = 0, dpiY = 0;
    // A zero DPI must not reach the division below.
    if (monitorDpi_(monitor, kEffectiveDpi, &dpiX, &dpiY) != S_OK || dpiX == 0 || dpiY == 0)
      return std::nullopt;
    // 96 DPI gives 15 twips a pixel, 144 DPI gives 10.
    return PixelScale{kTwipsPerInch / static_cast<float>(dpiX),
                      kTwipsPerInch / static_cast<float>(dpiY)};
  }

 private:
  using ProcessAwareness = HRESULT(WINAPI*)(HANDLE, int*);
  using MonitorDpi = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  // Held as long as the pointers below, which point into the library.
  UniqueHandle<HMODULE, FreeLibrary> library_;
  ProcessAwareness processAwareness_ = nullptr;
  MonitorDpi monitorDpi_ = nullptr;
};

struct Found {
  const ShellScaling& scaling;
  PixelScale systemScale;
  std::vector<ScreenScale> screens;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  auto& found = *reinterpret_cast<Found*>(data);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // TRUE carries the enumeration on, so a monitor that tells nothing is left out and the rest
  // still come.
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  const RECT& r = info.rcMonitor;
  const ScreenScale screen{{r.left, r.top, r.right, r.bottom},
                           found.scaling.ScaleOf(monitor).value_or(found.systemScale)};
  // The primary one first.
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    found.screens.insert(found.screens.begin(), screen);
  } else {
    found.screens.push_back(screen);
  }
  return TRUE;
}

}  // namespace

std::vector<ScreenScale> MonitorScales(PixelScale systemScale) {
  // Loaded on the first call and kept for later ones; the scale is still asked anew each time.
  static const ShellScaling scaling;
  Found found{scaling, systemScale, {}};
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&found));
  return found.screens;
}

}  // namespace quorvel::win32
