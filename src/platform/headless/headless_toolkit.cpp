// SPDX-License-Identifier: MIT
#include "platform/headless/headless_toolkit.h"

#include <algorithm>

namespace quorvel::headless {

HeadlessToolkit::HeadlessToolkit() = default;
HeadlessToolkit::~HeadlessToolkit() = default;

std::unique_ptr<Window> HeadlessToolkit::NewWindow(const WindowOptions& options,
                                                   WindowEvents& events) {
  auto window = std::make_unique<HeadlessWindow>(*this, options, events);
  // The caller owns the window; these lists hold plain pointers, which Forget takes out again. A
  // new window starts at the front of the z-order.
  windows.push_back(window.get());
  zOrder.push_back(window.get());
  return window;
}

void HeadlessToolkit::AddControls(Window& dialog, const std::vector<DialogControl>& controls) {
  // The dialog must be a window this toolkit made, since the cast is not checked.
  static_cast<HeadlessWindow&>(dialog).AddControls(controls);
}

std::unique_ptr<WallClockTimer> HeadlessToolkit::NewWallClockTimer(TimerEvents& events) {
  return std::make_unique<HeadlessTimer>(*this, events);
}

void HeadlessToolkit::SetWallClock(WallClockMs instant, int utcOffsetSeconds) {
  constexpr WallClockMs kDayMs = 24 * 3600 * 1000;
  wallClock = instant;
  WallClockMs ofDay = (instant + WallClockMs{utcOffsetSeconds} * 1000) % kDayMs;
  // The remainder of a negative instant is negative. With no offset, -1000 becomes 86399000, which
  // gives 23:59:59.
  if (ofDay < 0) ofDay += kDayMs;
  const int seconds = static_cast<int>(ofDay / 1000);
  now = {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

std::unique_ptr<PictureBox> HeadlessToolkit::NewPictureBox() {
  auto box = std::make_unique<HeadlessPictureBox>(*this);
  // Does not own the box, so it may be used only while the caller keeps that box alive.
  picture = box.get();
  return box;
}

std::unique_ptr<PopupMenu> HeadlessToolkit::NewPopupMenu(const std::vector<MenuEntry>& entries) {
  return std::make_unique<HeadlessPopupMenu>(*this, entries);
}

RegionHandle HeadlessToolkit::CreateRegion(const Shape& shape) {
  // Zero means failure, which is why real handles count up from 1.
  if (regionsFail) return 0;
  const RegionHandle handle = nextRegion_++;
  regions[handle] = shape;
  return handle;
}

void HeadlessToolkit::DoEvents() {
  ++doEventsCalls;
  if (onDoEvents) onDoEvents();
}

std::optional<std::int32_t> HeadlessToolkit::DragFullWindows() {
  if (!dragFullWindowsReadable) return std::nullopt;
  return dragFullWindows;
}

void HeadlessToolkit::SetDragFullWindows(std::int32_t on) {
  dragFullWindows = on != 0;
  // The record keeps the number as passed, while the setting itself is reduced to 0 or 1.
  dragFullWindowsSets.push_back(on);
  journal.push_back("drag=" + std::to_string(on));
}

MessageAnswer HeadlessToolkit::ShowMessageBox(const std::string& text, MessageButtons buttons) {
  messages.push_back(text);
  if (whileDialog) whileDialog();
  // Taken after the hook has run, so the hook can still add an answer. With none left, a yes/no
  // question gets No and so changes nothing by default.
  return TakeNext(messageAnswers,
                  buttons == MessageButtons::kOk ? MessageAnswer::kOk : MessageAnswer::kNo);
}

DialogAnswer<CharacterStyle> HeadlessToolkit::RunFontDialog(Window*,
                                                            const FontDialogRequest& request) {
  fontRequests.push_back(request);
  if (whileDialog) whileDialog();
  return TakeNext(fontAnswers, DialogAnswer<CharacterStyle>());
}

DialogAnswer<Colour> HeadlessToolkit::RunColourDialog(Window*, Colour initial,
                                                      const std::vector<Colour>& customColours) {
  colourRequests.emplace_back(initial, customColours);
  if (whileDialog) whileDialog();
  return TakeNext(colourAnswers, DialogAnswer<Colour>());
}

std::string HeadlessToolkit::CutToDialogFaceName(const std::string& text, std::size_t bytes) const {
  return text.substr(0, std::min(bytes, text.size()));
}

void HeadlessToolkit::Raise(const HeadlessWindow* window) {
  // Taken out first, so that a window stands in the order only once.
  Unstack(window);
  zOrder.push_back(window);
}

void HeadlessToolkit::Unstack(const HeadlessWindow* window) {
  zOrder.erase(std::remove(zOrder.begin(), zOrder.end(), window), zOrder.end());
}

void HeadlessToolkit::Forget(const HeadlessWindow* window) {
  Unstack(window);
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

// Built anew from the test's fields at each call, so a changed screen or resolution shows at once.
DesktopScales HeadlessToolkit::Desktop() const {
  const PixelScale primary{twipsPerPixelX, twipsPerPixelY};
  std::vector<PixelRect> pixels = screens;
  if (pixels.empty()) pixels.push_back({0, 0, screenWidthPixels, screenHeightPixels});
  std::vector<ScreenScale> scales;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The test for i > 0 comes first because i - 1 would wrap around for the primary. With three
    // screens and one extra scale, the second screen takes that scale and the third the primary's.
    const bool own = i > 0 && i - 1 < otherScreenScales.size();
    scales.push_back({pixels[i], own ? otherScreenScales[i - 1] : primary});
  }
  DesktopScales desktop(primary);
  desktop.SetScreens(std::move(scales));
  return desktop;
}

std::vector<TwipsRect> HeadlessToolkit::Screens() const { return Desktop().ScreensInTwips(); }

}  // namespace quorvel::headless
