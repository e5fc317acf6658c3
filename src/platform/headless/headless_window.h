// SPDX-License-Identifier: MIT
// A window of the headless toolkit: geometry, colour, visibility, shape and dialog controls kept
// in memory, with what was done to it recorded for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quorvel::headless {

class HeadlessToolkit;

class HeadlessWindow : public Window {
 public:
  HeadlessWindow(HeadlessToolkit& toolkit, const WindowOptions& options, WindowEvents& events);
  ~HeadlessWindow() override;

  float Left() const override { return left_; }
  float Top() const override { return top_; }
  float Width() const override { return width_; }
  float Height() const override { return height_; }
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void SetWidth(float twips) override { width_ = twips; }
  void SetHeight(float twips) override { height_ = twips; }
  void Move(float left, float top) override;
  PixelScale Scale() const override;
  Colour BackColour() const override { return backColour_; }
  void SetBackColour(Colour colour) override { backColour_ = colour; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void ZOrder() override;
  bool SetTopmost() override;
  bool SetRegion(RegionHandle region, bool redraw) override;
  void SystemMove() override;
  void ShowModal() override;
  void Unload() override;

  // Toolkit::AddControls on this window.
  void AddControls(const std::vector<DialogControl>& controls);

  const WindowOptions& options() const { return options_; }
  WindowEvents& events() { return events_; }
  RegionHandle region() const { return region_; }
  bool topmost() const { return topmost_; }
  bool unloaded() const { return unloaded_; }
  int systemMoves() const { return systemMoves_; }
  // Every control added to the window, in order: what the user of a dialog sees.
  const std::vector<DialogControl>& controls() const { return controls_; }
  // Presses the first button with this text as the user would; false when there is none.
  bool PressButton(const std::string& text);
  // Runs inside SystemMove, as the user would act while the move is under way.
  std::function<void()> whileMoving;
  // Every write to a position, in order: "Left", "Top" or "Move".
  const std::vector<std::string>& positionWrites() const { return positionWrites_; }
  // Where the next system move drops the window, relative to where it stands.
  float moveByX = 0;
  float moveByY = 0;

 private:
  HeadlessToolkit& toolkit_;
  WindowOptions options_;
  WindowEvents& events_;
  float left_ = 0, top_ = 0, width_, height_;
  Colour backColour_;
  bool visible_ = false;
  bool topmost_ = false;
  bool unloaded_ = false;
  int systemMoves_ = 0;
  RegionHandle region_ = 0;
  std::vector<std::string> positionWrites_;
  std::vector<DialogControl> controls_;
};

}  // namespace quorvel::headless
