// SPDX-License-Identifier: MIT
#include "platform/shared/placed_window.h"

namespace quorvel {

// Keeps a window's place and size in twips and hands them to the native window as whole pixels.
// Reading or setting one coordinate first takes over the place the system last gave the window; a
// change then goes out through MoveNative or ResizeNative. The window is joined to the desktop
// from construction to destruction.
PlacedWindow::PlacedWindow(DesktopScales& desktop, float width, float height)
    : desktop_(desktop), place_(desktop), width_(width), height_(height) {
  desktop_.Join(*this);
}

PlacedWindow::~PlacedWindow() { desktop_.Leave(*this); }

void PlacedWindow::ScreensReplaced() {
  // Must precede PlaceAgain, which works the pixels out from the twips and would undo a move the
  // system made.
  FollowSystemMoves();
  const PixelPoint before = place_.pixels();
  place_.PlaceAgain();
  if (place_.pixels() != before) ApplyPlace();
}

void PlacedWindow::FollowSystemMoves() const {
  if (const std::optional<PixelPoint> at = NativePlace()) place_.Follow(*at);
}

PixelScale PlacedWindow::Scale() const {
  FollowSystemMoves();
  return desktop_.ScaleAtPixel(place_.pixels());
}

float PlacedWindow::Left() const {
  FollowSystemMoves();
  return place_.left();
}

float PlacedWindow::Top() const {
  FollowSystemMoves();
  return place_.top();
}

void PlacedWindow::SetLeft(float twips) {
  // Without this the kept top could be out of date, and ApplyPlace, which sends both coordinates,
  // would put the window back there.
  FollowSystemMoves();
  place_.SetLeft(twips);
  ApplyPlace();
}

void PlacedWindow::SetTop(float twips) {
  FollowSystemMoves();
  place_.SetTop(twips);
  ApplyPlace();
}

// Both coordinates are the clock's: nothing of the old place is kept to follow.
void PlacedWindow::Move(float left, float top) {
  place_.SetLeft(left);
  place_.SetTop(top);
  ApplyPlace();
}

void PlacedWindow::SetWidth(float twips) {
  width_ = twips;
  ApplySize();
}

void PlacedWindow::SetHeight(float twips) {
  height_ = twips;
  ApplySize();
}

// Uses the scale where the window stands now: at 15 twips a pixel, 1440 twips are 96 pixels.
int PlacedWindow::PixelWidth() const { return TwipsToPixels(width_, Scale().twipsPerPixelX); }

int PlacedWindow::PixelHeight() const { return TwipsToPixels(height_, Scale().twipsPerPixelY); }

void PlacedWindow::ApplyPlace() { MoveNative(place_.pixels().x, place_.pixels().y); }

void PlacedWindow::ApplySize() { ResizeNative(PixelWidth(), PixelHeight()); }

}  // namespace quorvel
