// SPDX-License-Identifier: MIT
#include "platform/headless/headless_window.h"

#include "platform/headless/headless_toolkit.h"

namespace quorvel::headless {

// Keeps a window's state in plain members and tells the toolkit what was done to it, so code
// written against Window runs without a screen. Stacking and regions go through the toolkit, which
// must outlive the window because the destructor calls back into it. The whileMoving and
// whileModal hooks act in the user's place, and PressButton turns a button's text into an event.
HeadlessWindow::HeadlessWindow(HeadlessToolkit& toolkit, const WindowOptions& options,
                               WindowEvents& events)
    : toolkit_(toolkit),
      options_(options),
      events_(events),
      width_(options.width),
      height_(options.height),
      backColour_(options.backColour) {}

HeadlessWindow::~HeadlessWindow() {
  toolkit_.Release(region_);
  toolkit_.Forget(this);
}

void HeadlessWindow::SetLeft(float twips) {
  left_ = twips;
  positionWrites_.push_back("Left");
}

void HeadlessWindow::SetTop(float twips) {
  top_ = twips;
  positionWrites_.push_back("Top");
}

void HeadlessWindow::Move(float left, float top) {
  left_ = left;
  top_ = top;
  positionWrites_.push_back("Move");
}

PixelScale HeadlessWindow::Scale() const { return toolkit_.Desktop().ScaleAtPlace({left_, top_}); }

void HeadlessWindow::ZOrder() { toolkit_.Raise(this); }

bool HeadlessWindow::SetTopmost() {
  topmost_ = true;
  visible_ = true;
  toolkit_.Raise(this);
  return true;
}

bool HeadlessWindow::SetRegion(RegionHandle region, bool) {
  // The window releases the region it replaces, but setting the same handle again must not free
  // the one still in use.
  if (region != region_) toolkit_.Release(region_);
  region_ = region;
  toolkit_.regionsSetOn.push_back(this);
  return true;
}

void HeadlessWindow::SystemMove() {
  ++systemMoves_;
  toolkit_.systemMoves.push_back(this);
  // A real move activates the window and brings it to the front.
  toolkit_.Raise(this);
  // Runs before the drop offset is added, so a hook that sets left_ to 300 with moveByX at 50
  // leaves 350.
  if (whileMoving) whileMoving();
  left_ += moveByX;
  top_ += moveByY;
}

void HeadlessWindow::ShowModal() {
  visible_ = true;
  if (toolkit_.whileModal) toolkit_.whileModal(*this);
}

void HeadlessWindow::Unload() {
  toolkit_.Release(region_);
  unloaded_ = true;
  visible_ = false;
  toolkit_.Unstack(this);
}

void HeadlessWindow::AddControls(const std::vector<DialogControl>& controls) {
  controls_.insert(controls_.end(), controls.begin(), controls.end());
}

bool HeadlessWindow::PressButton(const std::string& text) {
  int number = 0;
  for (const DialogControl& control : controls_) {
    if (control.kind != DialogControl::kButton) continue;
    // Counts buttons only, from 1: with a label, OK and Cancel, pressing Cancel reports 2.
    ++number;
    if (control.text == text) {
      events_.ButtonClick(number);
      return true;
    }
  }
  return false;
}

}  // namespace quorvel::headless
