// A native window of the clock: geometry in twips, a fill colour, a shape, and the mouse and
// close events of its form.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/platform.h"
#include "platform/twips_place.h"
#include "platform/win32/handles.h"

namespace quorvel::win32 {

struct Metrics {
  HINSTANCE instance;
  float twipsPerPixelX;
  float twipsPerPixelY;
};

class Win32Window : public Window {
 public:
  Win32Window(const Metrics& metrics, const WindowOptions& options, WindowEvents& events);
  ~Win32Window() override;

  float Left() const override;
  float Top() const override;
  float Width() const override { return width_; }
  float Height() const override { return height_; }
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;
  void Move(float left, float top) override;
  Colour BackColor() const override { return backColor_; }
  void SetBackColor(Colour colour) override;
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
  // Takes the window's real place when the window system moved it since we last placed it.
  void FollowSystemMoves() const;
  void Place();
  void Resize();
  int ToPixelsX(float twips) const;
  int ToPixelsY(float twips) const;

  Metrics metrics_;
  mutable TwipsPlace place_;
  WindowOptions options_;
  WindowEvents& events_;
  HWND hwnd_ = nullptr;
  float width_, height_;
  Colour backColor_;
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
