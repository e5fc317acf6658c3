// SPDX-License-Identifier: MIT
// A native window of the clock: a fill colour, a shape, and the mouse and close events of its
// owner; its geometry in twips is kept by PlacedWindow.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/platform.h"
#include "platform/shared/placed_window.h"
#include "platform/win32/handles.h"
#include "platform/win32/monitors.h"

namespace quorvel::win32 {

struct Metrics {
  HINSTANCE instance;
  float twipsPerPixelX;  // the system's resolution
  float twipsPerPixelY;
  DesktopScales* desktop;  // the toolkit's, by which every window places itself

  // After the system said that monitors or their resolutions changed.
  void RereadMonitors() const {
    desktop->SetScreens(MonitorScales({twipsPerPixelX, twipsPerPixelY}));
  }
};

class Win32Window : public PlacedWindow {
 public:
  // An owned window gets no taskbar button and stands above its owner.
  Win32Window(const Metrics& metrics, const WindowOptions& options, WindowEvents& events,
              HWND owner = nullptr);
  ~Win32Window() override;

  Colour BackColour() const override { return backColour_; }
  void SetBackColour(Colour colour) override;
  bool Visible() const override;
  void SetVisible(bool visible) override;
  void ZOrder() override;
  bool SetTopmost() override;
  bool SetRegion(RegionHandle region, bool redraw) override;
  void SystemMove() override;
  void ShowModal() override;
  void Unload() override;

  HWND hwnd() const { return hwnd_; }
  void AddControls(const std::vector<DialogControl>& controls);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc, const RECT& area);
  void MouseDown(int button, WPARAM wParam, LPARAM lParam);
  void ScreensChanged();
  std::optional<PixelPoint> NativePlace() const override;
  void MoveNative(int x, int y) override;
  void ResizeNative(int width, int height) override;

  Metrics metrics_;
  WindowEvents& events_;
  HWND hwnd_ = nullptr;
  Colour backColour_;
  UniqueBrush brush_;

  struct Line {
    POINT from, to;
    COLORREF colour;
    int width;
  };
  std::vector<Line> lines_;
  std::vector<UniqueFont> controlFonts_;
  HWND defaultButton_ = nullptr;
  UniqueIcon icon_;
};

}  // namespace quorvel::win32
