// A window of the clock on Qt: geometry in twips, a fill colour, a shape, modal showing.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/regions.h"
#include "platform/twips_place.h"
#include "platform/qt/units.h"
#include "platform/qt/window_widget.h"

class QEventLoop;

namespace quorvel::qt {

class QtWindow : public Window {
 public:
  QtWindow(const Metrics& metrics, RegionTable& regions, const WindowOptions& options,
           WindowEvents& events);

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

  // The native window; null once unloaded.
  WindowWidget* widget() const { return widget_.get(); }
  void AddControls(const std::vector<DialogControl>& controls);

 private:
  // A widget may be unloaded from inside one of its own events: it is hidden at once and
  // deleted once that event is done.
  struct DeleteLater {
    void operator()(WindowWidget* widget) const;
  };

  // Takes the window's real place when something other than this class moved it (the move
  // loop, a window manager) since it was last placed; twips set here keep their fractions.
  void FollowSystemMoves() const;
  void Place();
  void Resize();

  Metrics metrics_;
  mutable TwipsPlace place_;
  RegionTable& regions_;
  WindowKind kind_;
  std::unique_ptr<WindowWidget, DeleteLater> widget_;
  float width_, height_;
  Colour backColor_;
  QEventLoop* modalLoop_ = nullptr;
};

}  // namespace quorvel::qt
