/*
 * Keeps a window's position and size in twips and hands the native window whole pixels. Before one
 * coordinate is read or set, the place the system reports is passed to place_, so moves made
 * outside these setters count. Sizes are not read back that way.
 */
#include "platform/placed_window.h"

namespace quorvel {

PlacedWindow::PlacedWindow(float twipsPerPixelX, float twipsPerPixelY, float width, float height)
    : twipsPerPixelX_(twipsPerPixelX),
      twipsPerPixelY_(twipsPerPixelY),
      place_(twipsPerPixelX, twipsPerPixelY),
      width_(width),
      height_(height) {}

void PlacedWindow::FollowSystemMoves() const {
  // Without a native place to report, the last known one stands.
  if (const std::optional<PixelPlace> at = NativePlace()) place_.Follow(at->x, at->y);
}

float PlacedWindow::Left() const {
  FollowSystemMoves();
  return place_.left();
}

float PlacedWindow::Top() const {
  FollowSystemMoves();
  return place_.top();
}

// ApplyPlace sends both coordinates, so an outdated top would pull the window back from where the
// system moved it.
void PlacedWindow::SetLeft(float twips) {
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

int PlacedWindow::PixelWidth() const { return TwipsToPixels(width_, twipsPerPixelX_); }

int PlacedWindow::PixelHeight() const { return TwipsToPixels(height_, twipsPerPixelY_); }

void PlacedWindow::ApplyPlace() { MoveNative(place_.x(), place_.y()); }

// Both sides are worked out afresh from the twips, so rounding does not build up over repeated
// calls.
void PlacedWindow::ApplySize() { ResizeNative(PixelWidth(), PixelHeight()); }

}  // namespace quorvel
