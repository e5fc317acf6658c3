// SPDX-License-Identifier: MIT
// A window's geometry as the clock sees it, in twips, kept over a native window that counts in
// whole pixels. Both backends derive their windows from it and supply the three native
// operations it stands on. No OS or toolkit header.
#pragma once

#include <optional>

#include "platform/platform.h"
#include "platform/shared/twips_place.h"

namespace quorvel {

class PlacedWindow : public Window, private DesktopScales::Follower {
 public:
  ~PlacedWindow() override;
  PlacedWindow(const PlacedWindow&) = delete;
  PlacedWindow& operator=(const PlacedWindow&) = delete;

  float Left() const final;
  float Top() const final;
  float Width() const final { return width_; }
  float Height() const final { return height_; }
  void SetLeft(float twips) final;
  void SetTop(float twips) final;
  void SetWidth(float twips) final;
  void SetHeight(float twips) final;
  void Move(float left, float top) final;
  PixelScale Scale() const final;

 protected:
  // The window starts at the desktop's origin with the size it was made with (twips).
  PlacedWindow(DesktopScales& desktop, float width, float height);

  // The size in whole pixels that the twips set stand for.
  int PixelWidth() const;
  int PixelHeight() const;
  // Gives the native window the place and the size kept here.
  void ApplyPlace();
  void ApplySize();

 private:
  // The native window's top-left corner on the screen now; none when there is no native window.
  virtual std::optional<PixelPoint> NativePlace() const = 0;
  // Each does nothing when there is no native window.
  virtual void MoveNative(int x, int y) = 0;
  virtual void ResizeNative(int width, int height) = 0;

  // Takes the window's real place when something other than this class moved it (the move
  // loop, a window manager) since it was last placed; twips set here keep their fractions.
  void FollowSystemMoves() const;
  // Where the system moved the window along with its screen, its pixels win; otherwise its
  // twips keep their meaning and the window goes where they stand on the new screens.
  void ScreensReplaced() override;

  DesktopScales& desktop_;
  mutable TwipsPlace place_;
  float width_, height_;
};

}  // namespace quorvel
