// SPDX-License-Identifier: MIT
// A window of the clock on Qt: a fill colour, a shape, modal showing; its geometry in twips is
// kept by PlacedWindow.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/regions.h"
#include "platform/qt/units.h"
#include "platform/qt/window_widget.h"
#include "platform/shared/placed_window.h"

class QEventLoop;

namespace quorvel::qt {

class QtWindow : public PlacedWindow {
 public:
  QtWindow(DesktopScales& desktop, RegionTable& regions, const WindowOptions& options,
           WindowEvents& events);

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

  // The native window; null once unloaded.
  WindowWidget* widget() const { return widget_.get(); }
  void AddControls(const std::vector<DialogControl>& controls);

 private:
  // A widget may be unloaded from inside one of its own events: it is hidden at once and
  // deleted once that event is done.
  struct DeleteLater {
    void operator()(WindowWidget* widget) const;
  };

  std::optional<PixelPoint> NativePlace() const override;
  void MoveNative(int x, int y) override;
  void ResizeNative(int width, int height) override;

  Metrics metrics_;
  RegionTable& regions_;
  WindowKind kind_;
  std::unique_ptr<WindowWidget, DeleteLater> widget_;
  Colour backColour_;
  QEventLoop* modalLoop_ = nullptr;
};

}  // namespace quorvel::qt
