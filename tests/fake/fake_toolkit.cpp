/*
 * Stands in for the real toolkit with plain memory, so a test can drive a program without a
 * display. Windows, timers, picture boxes and menus belong to the caller; the toolkit keeps only
 * raw pointers and counts of them, and since they hold a reference back to it, it must outlive
 * them. Calls are logged in the toolkit's public vectors, and dialogs and menus take answers from
 * its queues. Profile text lives in a map of files, with an optional queue that holds writes back
 * until they are released. Hooks run in the middle of calls such as a modal dialog or a window
 * move, where a test plays the user.
 */
#include "fake/fake_toolkit.h"

#include <algorithm>
#include <cmath>

namespace quorvel::fake {

// Folds ASCII letters only, whatever the locale. Sections and keys pass through it both when
// stored and when looked up, so "Left" and "LEFT" meet in one entry; file paths are compared as
// given.
std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// --- FakeWindow ---

FakeWindow::FakeWindow(FakeToolkit& toolkit, const WindowOptions& options, WindowEvents& events)
    : toolkit_(toolkit),
      options_(options),
      events_(events),
      width_(options.width),
      height_(options.height),
      backColor_(options.backColor) {}

// After Unload this releases the same handle a second time, which does nothing: handles are never
// reused, so it cannot hit another window's region.
FakeWindow::~FakeWindow() {
  toolkit_.Release(region_);
  toolkit_.Forget(this);
}

void FakeWindow::SetLeft(float twips) {
  left_ = twips;
  positionWrites_.push_back("Left");
}

void FakeWindow::SetTop(float twips) {
  top_ = twips;
  positionWrites_.push_back("Top");
}

// Logged as one entry, so a test can tell a single move from a Left write followed by a Top write
// that ends at the same place.
void FakeWindow::Move(float left, float top) {
  left_ = left;
  top_ = top;
  positionWrites_.push_back("Move");
}

void FakeWindow::SetVisible(bool visible) { visible_ = visible; }

void FakeWindow::ZOrder() { toolkit_.Raise(this); }

// Also shows the window. The flag is only recorded: raising another window later still puts that
// one above this in zOrder.
bool FakeWindow::SetTopmost() {
  topmost_ = true;
  visible_ = true;
  toolkit_.Raise(this);
  return true;
}

// Takes ownership of the region. Going from handle 3 to 4 erases 3; setting 4 again must not erase
// it, hence the comparison. Handle 0 means no region, and releasing it does nothing.
bool FakeWindow::SetRegion(RegionHandle region, bool) {
  if (region != region_) toolkit_.Release(region_);
  region_ = region;
  toolkit_.regionsSetOn.push_back(this);
  return true;
}

void FakeWindow::SystemMove() {
  ++systemMoves_;
  toolkit_.systemMoves.push_back(this);
  // A real move activates the window and brings it to the front.
  toolkit_.Raise(this);
  // Runs before the offset is added, so the callback still sees the old position, and a position
  // it writes is the one the offset then shifts.
  if (whileMoving) whileMoving();
  // Bypasses Move, so positionWrites_ gets no entry for a system move. The offsets stay set: with
  // moveByX at 30, two moves from 100 end at 160.
  left_ += moveByX;
  top_ += moveByY;
}

// Returns as soon as the callback does; without one it returns at once, with the window still
// visible.
void FakeWindow::ShowModal() {
  visible_ = true;
  if (toolkit_.whileModal) toolkit_.whileModal(*this);
}

// The object outlives this call and stays in the toolkit's windows list until it is destroyed, so
// a test can still inspect it; only its region and its place in zOrder go.
void FakeWindow::Unload() {
  toolkit_.Release(region_);
  unloaded_ = true;
  visible_ = false;
  toolkit_.zOrder.erase(std::remove(toolkit_.zOrder.begin(), toolkit_.zOrder.end(), this),
                        toolkit_.zOrder.end());
}

// --- FakeTimer ---

FakeTimer::FakeTimer(FakeToolkit& toolkit, int interval, bool enabled, TimerEvents& events)
    : toolkit_(toolkit), interval_(interval), enabled_(enabled), events_(events) {
  ++toolkit_.liveTimers;
}

FakeTimer::~FakeTimer() { --toolkit_.liveTimers; }

// Enabling a timer that already runs counts as another start, while one constructed enabled begins
// with a count of zero.
void FakeTimer::SetEnabled(bool enabled) {
  if (enabled) ++starts_;
  enabled_ = enabled;
}

// Ticks come only from this call; the interval plays no part, and the timer stays enabled
// afterwards.
bool FakeTimer::Fire() {
  if (!enabled_) return false;
  events_.Timer();
  return true;
}

// --- FakePictureBox ---

FakePictureBox::FakePictureBox(FakeToolkit& toolkit) : toolkit_(toolkit) {
  ++toolkit_.livePictureBoxes;
}

FakePictureBox::~FakePictureBox() { --toolkit_.livePictureBoxes; }

void FakePictureBox::Cls() { std::fill(pixels_.begin(), pixels_.end(), backColor_); }

// The whole string is the key, not its single characters, and the font has no influence. The
// fallback sizes here and in TextHeight must match the cell of kDefault in Print.
float FakePictureBox::TextWidth(const std::string& text) {
  auto it = toolkit_.glyphs.find(text);
  return it == toolkit_.glyphs.end() ? 4.0f : static_cast<float>(it->second.cellWidth);
}

float FakePictureBox::TextHeight(const std::string& text) {
  auto it = toolkit_.glyphs.find(text);
  return it == toolkit_.glyphs.end() ? 5.0f : static_cast<float>(it->second.cellHeight);
}

void FakePictureBox::SetWidth(float twips) {
  width_ = twips;
  Resize();
}

void FakePictureBox::SetHeight(float twips) {
  height_ = twips;
  Resize();
}

// Rounds to the nearest pixel: at 15 twips per pixel, 157 twips give 10 pixels and 158 give 11.
// Any change of size also wipes the image.
void FakePictureBox::Resize() {
  scaleWidth_ = static_cast<int>(std::lround(width_ / toolkit_.twipsPerPixelX));
  scaleHeight_ = static_cast<int>(std::lround(height_ / toolkit_.twipsPerPixelY));
  // assign keeps the vector's capacity when the image shrinks, which is what heldPixels reports.
  pixels_.assign(static_cast<std::size_t>(scaleWidth_) * scaleHeight_,
                 static_cast<std::uint32_t>(backColor_));
}

// Wipes what was printed before, so the colour has to be set ahead of Print.
void FakePictureBox::SetBackColor(Colour colour) {
  backColor_ = colour;
  Cls();
}

void FakePictureBox::Print(const std::string& text) {
  printed_.push_back({text, font_});
  auto it = toolkit_.glyphs.find(text);
  // Without a drawn glyph: a single pixel at (1, 1) of a 4 x 5 cell.
  static const Glyph kDefault{4, 5, {"....", ".#.."}};
  const Glyph& glyph = it == toolkit_.glyphs.end() ? kDefault : it->second;
  // Bounded by the image and not by the glyph's cell, so an overhang shows if the image has room
  // for it. Drawing starts at the top left each time: a second Print lands over the first.
  for (int y = 0; y < static_cast<int>(glyph.rows.size()) && y < scaleHeight_; ++y) {
    const std::string& row = glyph.rows[y];
    for (int x = 0; x < static_cast<int>(row.size()) && x < scaleWidth_; ++x) {
      if (row[x] == '#') pixels_[static_cast<std::size_t>(y) * scaleWidth_ + x] = foreColor_;
    }
  }
}

// Points into pixels_ without copying, so a view is good only until the next SetWidth or
// SetHeight, which may reallocate.
PixelView FakePictureBox::Pixels() const {
  return {pixels_.data(), scaleWidth_, scaleHeight_, scaleWidth_};
}

// --- FakePopupMenu ---

FakePopupMenu::FakePopupMenu(FakeToolkit& toolkit, std::vector<MenuEntry> entries)
    : toolkit_(toolkit), entries_(std::move(entries)) {
  ++toolkit_.liveMenus;
}

FakePopupMenu::~FakePopupMenu() { --toolkit_.liveMenus; }

// The hook runs before the queue is looked at, so it can still script the answer to this very
// call; the dialogs below keep the same order. The owner must be a FakeWindow, as the cast is
// unchecked.
std::optional<int> FakePopupMenu::Popup(Window& owner) {
  toolkit_.menuOwners.push_back(static_cast<const FakeWindow*>(&owner));
  if (toolkit_.whileDialog) toolkit_.whileDialog();
  if (toolkit_.menuChoices.empty()) return std::nullopt;
  auto choice = toolkit_.menuChoices.front();
  toolkit_.menuChoices.pop_front();
  return choice;
}

// --- FakeToolkit ---

FakeToolkit::FakeToolkit() = default;
FakeToolkit::~FakeToolkit() = default;

// A new window goes to the front of zOrder although it is not visible yet. The raw pointers kept
// here are removed by its destructor through Forget.
std::unique_ptr<Window> FakeToolkit::NewWindow(const WindowOptions& options,
                                                  WindowEvents& events) {
  auto window = std::make_unique<FakeWindow>(*this, options, events);
  windows.push_back(window.get());
  zOrder.push_back(window.get());
  return window;
}

void FakeToolkit::AddControls(Window&, const std::vector<DialogControl>& controls) {
  for (const DialogControl& control : controls) controlsAdded.push_back(control.text);
}

std::unique_ptr<Timer> FakeToolkit::NewTimer(int intervalMs, bool enabled,
                                                TimerEvents& events) {
  return std::make_unique<FakeTimer>(*this, intervalMs, enabled, events);
}

// The picture pointer does not own the box and may be used only while the caller keeps it.
std::unique_ptr<PictureBox> FakeToolkit::NewPictureBox() {
  auto box = std::make_unique<FakePictureBox>(*this);
  picture = box.get();
  return box;
}

std::unique_ptr<PopupMenu> FakeToolkit::NewPopupMenu(const std::vector<MenuEntry>& entries) {
  return std::make_unique<FakePopupMenu>(*this, entries);
}

RegionHandle FakeToolkit::CreatePolyPolygonRegion(const std::vector<RegionPoint>& points,
                                                  const std::vector<std::int32_t>& counts) {
  // Zero signals failure, which is why nextRegion_ starts at 1.
  if (regionsFail || counts.empty()) return 0;
  RegionHandle handle = nextRegion_++;
  regions[handle] = points;
  return handle;
}

void FakeToolkit::DoEvents() {
  ++doEventsCalls;
  if (onDoEvents) onDoEvents();
}

// Creates the file and section when missing. The section name is in lower case because Store and
// ReadProfileText fold names that way.
FakeToolkit::Section& FakeToolkit::StoredSettings() {
  return files[appFolder + "\\Quorvel.ini"]["setting"];
}

// Writes straight to the file, leaving profileWrites and journal untouched, so a test's
// preparations do not mix with the program's writes.
void FakeToolkit::SetStored(const std::string& key, const std::string& value) {
  StoredSettings()[LowerCase(key)] = value;
}

std::string FakeToolkit::ReadProfileText(const std::string& section, const std::string& key,
                                          const std::string& fallback, std::size_t capacity,
                                          const std::string& path) {
  std::string value = fallback;
  auto file = files.find(path);
  if (file != files.end()) {
    auto sect = file->second.find(LowerCase(section));
    if (sect != file->second.end()) {
      auto entry = sect->second.find(LowerCase(key));
      if (entry != sect->second.end()) value = entry->second;
    }
  }
  if (held_) {
    // Held writes override the file, and the last one for a key wins, so the program reads back
    // its own writes before they are released.
    for (const ProfileWrite& write : *held_) {
      if (write.path == path && LowerCase(write.section) == LowerCase(section) &&
          LowerCase(write.key) == LowerCase(key))
        value = write.value;
    }
  }
  // One place is kept for a terminator: capacity 4 cuts "12345" to "123". Zero is handled apart
  // because subtracting one would wrap round and return the whole text.
  return capacity == 0 ? std::string() : value.substr(0, capacity - 1);
}

bool FakeToolkit::WriteProfileText(const std::string& section, const std::string& key,
                                     const std::string& value, const std::string& path) {
  // Logged when called; the journal gets its entry only when Store runs, which for a held write is
  // at the release.
  profileWrites.push_back(key + "=" + value);
  if (held_) {
    held_->push_back({path, section, key, value});
  } else {
    Store({path, section, key, value});
  }
  return true;
}

void FakeToolkit::HoldProfileWrites() {
  // A second hold keeps what is already queued, and one release lets everything through.
  if (!held_) held_.emplace();
}

void FakeToolkit::ReleaseProfileWrites() {
  if (!held_) return;
  // Stored in call order, so the later of two writes to one key is what remains in the file.
  for (const ProfileWrite& write : *held_) Store(write);
  heldWrites.push_back(held_->size());
  held_.reset();
}

void FakeToolkit::Store(const ProfileWrite& write) {
  files[write.path][LowerCase(write.section)][LowerCase(write.key)] = write.value;
  journal.push_back(write.key + "=" + write.value);
}

bool FakeToolkit::GetDragFullWindows(std::int32_t& value) {
  if (!dragFullWindowsReadable) return false;
  value = dragFullWindows;
  return true;
}

void FakeToolkit::SetDragFullWindows(std::int32_t on) {
  // The setting becomes 0 or 1 while the logs keep the raw argument: passing 2 stores 1 and
  // records 2.
  dragFullWindows = on != 0;
  dragFullWindowsSets.push_back(on);
  journal.push_back("drag=" + std::to_string(on));
}

int FakeToolkit::ShowMessageBox(const std::string& text, MessageButtons buttons) {
  messages.push_back(text);
  if (whileDialog) whileDialog();
  // With no scripted answer left, a box with only OK is confirmed and any other is answered No.
  if (messageAnswers.empty()) return buttons == MessageButtons::kOk ? kAnswerOk : kAnswerNo;
  int answer = messageAnswers.front();
  messageAnswers.pop_front();
  return answer;
}

std::optional<FontDialogAnswer> FakeToolkit::RunFontDialog(Window*,
                                                        const FontDialogRequest& request) {
  fontRequests.push_back(request);
  if (whileDialog) whileDialog();
  if (fontAnswers.empty()) return std::nullopt;
  auto answer = fontAnswers.front();
  fontAnswers.pop_front();
  return answer;
}

ColourDialogAnswer FakeToolkit::RunColourDialog(Window*, Colour initial,
                                             const std::vector<Colour>& customColours) {
  colourRequests.emplace_back(initial, customColours);
  if (whileDialog) whileDialog();
  if (colourAnswers.empty()) return {};
  auto answer = colourAnswers.front();
  colourAnswers.pop_front();
  return answer;
}

std::string FakeToolkit::CutToDialogFaceName(const std::string& text, std::size_t bytes) const {
  return text.substr(0, std::min(bytes, text.size()));
}

// Erasing first keeps a window from appearing twice; the end of the list is the front of the
// screen.
void FakeToolkit::Raise(FakeWindow* window) {
  zOrder.erase(std::remove(zOrder.begin(), zOrder.end(), window), zOrder.end());
  zOrder.push_back(window);
}

void FakeToolkit::Forget(FakeWindow* window) {
  zOrder.erase(std::remove(zOrder.begin(), zOrder.end(), window), zOrder.end());
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

}  // namespace quorvel::fake
