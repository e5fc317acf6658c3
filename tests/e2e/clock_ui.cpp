// SPDX-License-Identifier: MIT
#include "clock_ui.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "polling.h"

namespace e2e {
namespace {

// Pixels of `self` that show on the screen with no other viewable window of the program over
// them. Right after a drag Wine's X stacking may disagree with the program's, and the point must
// hit `self` either way: so no other window may cover it in either order, but the square, which
// the whole clock stands on, only counts where the server has it above `self`. Taken from the
// inside of the shape, `margin` pixels away from its edge and from other windows, where there is
// such a place.
Point UncoveredPoint(const ClockWindows& windows, size_t self, int margin,
                     const std::string& what) {
  const TopLevel& me = windows.all[self];
  auto mine = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return false;
    if (!me.shape.Contains(x - me.geometry.x, y - me.geometry.y)) return false;
    for (size_t o = 0; o < windows.all.size(); ++o) {
      const TopLevel& other = windows.all[o];
      if (o == self || !other.viewable || (windows.background == o && o < self)) continue;
      if (other.shape.Contains(x - other.geometry.x, y - other.geometry.y)) return false;
    }
    return true;
  };
  std::vector<Point> inner, any;
  for (const Rect& r : me.shape.rects) {
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        const int sx = me.geometry.x + x, sy = me.geometry.y + y;
        if (!mine(sx, sy)) continue;
        any.push_back({sx, sy});
        bool clear = true;
        for (int dy = -margin; dy <= margin && clear; ++dy) {
          for (int dx = -margin; dx <= margin && clear; ++dx) clear = mine(sx + dx, sy + dy);
        }
        if (clear) inner.push_back({sx, sy});
      }
    }
  }
  const std::vector<Point>& pick = inner.empty() ? any : inner;
  if (pick.empty())
    throw std::runtime_error("no pixel of " + what +
                             " shows on the screen: " + Describe(windows.all));
  return pick[pick.size() / 2];
}

// The clock draws its digits anew as each second begins, and a pixel of the old glyph need not
// be one of the new: a point picked just before that would send the press to whatever lies
// beneath. So points are picked early in a second, leaving most of it for the press, however
// slowly a loaded machine gets there.
void WaitUntilEarlyInASecond() {
  using namespace std::chrono;
  constexpr milliseconds kRedrawn(150), kLatest(450);
  const milliseconds into =
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()) % 1000;
  if (into >= kRedrawn && into <= kLatest) return;
  const milliseconds wait =
      into < kRedrawn ? kRedrawn - into : milliseconds(1000) - into + kRedrawn;
  std::this_thread::sleep_for(wait);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const std::vector<Stroke>& strokes) {
  for (size_t i = 0; i < strokes.size(); ++i) {
    out << (i ? " " : "") << (strokes[i].control ? "Control+" : "");
    if (strokes[i].text.empty()) {
      out << KeyName(strokes[i].key);
    } else {
      out << '"' << strokes[i].text << '"';
    }
  }
  return out;
}

void InteractiveClockTest::Start(const RunOptions& options, const Places& places,
                                 const Expected& expected) {
  input_ = std::make_unique<XInput>(desktop().display());
  // On the bare desktop, away from where anything of the clock may open.
  input_->MoveTo(Point{5, kScreenHeight - 5});
  run_ = std::make_unique<ClockRun>(desktop(), program(), options);
  ClockWindows windows;
  ASSERT_TRUE(WaitUntilShown(*run_, places, expected, windows))
      << "the clock did not show its windows; " << Describe(windows.all) << "The program said:\n"
      << run_->Output();
  // The first tick hides what should not show; the windows settle after their first mapping.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  windows = run_->Read(places);
  for (int i = 0; i < kCharacterCount; ++i) {
    if (const TopLevel* w = windows.Character(i)) ids_.characters[i] = w->id;
    if (expected.characters[i]) {
      ASSERT_NE(windows.Character(i), nullptr)
          << "character " << i << " left its place; " << Describe(windows.all);
    }
  }
  if (const TopLevel* b = windows.Background()) ids_.background = b->id;
  if (expected.background) {
    ASSERT_NE(windows.Background(), nullptr) << Describe(windows.all);
  }
}

void InteractiveClockTest::TearDown() {
  input_.reset();
  run_.reset();
}

void InteractiveClockTest::EndTheServer(int signal) {
  input_.reset();
  desktop().EndServer(signal);
}

void InteractiveClockTest::Snapshot(const std::string& moment) const {
  // Only read the screen when someone will look at it.
  const char* folder = std::getenv("QUORVEL_E2E_SHOTS");
  if (folder == nullptr || *folder == '\0') return;
  SaveShot(CaptureRoot(desktop().display()), moment);
}

Point InteractiveClockTest::GlyphPoint(int character) const {
  WaitUntilEarlyInASecond();
  const ClockWindows windows = Read();
  if (!windows.character[character]) {
    throw std::runtime_error("character " + std::to_string(character) +
                             " is gone: " + Describe(windows.all));
  }
  return UncoveredPoint(windows, *windows.character[character], 1,
                        "character " + std::to_string(character));
}

Point InteractiveClockTest::BackgroundPoint() const {
  const ClockWindows windows = Read();
  if (!windows.background)
    throw std::runtime_error("the background is gone: " + Describe(windows.all));
  return UncoveredPoint(windows, *windows.background, 3, "the background");
}

std::vector<TopLevel> Extras(const ClockWindows& windows) {
  std::vector<TopLevel> extras;
  for (size_t u : windows.unmatched) {
    if (windows.all[u].viewable) extras.push_back(windows.all[u]);
  }
  return extras;
}

std::set<unsigned long> ExtraIds(const ClockWindows& windows) {
  std::set<unsigned long> ids;
  for (const TopLevel& w : Extras(windows)) ids.insert(w.id);
  return ids;
}

TopLevel InteractiveClockTest::WaitForNewWindow(
    const std::set<unsigned long>& known, const std::string& what,
    const std::function<bool(const TopLevel&)>& wanted) const {
  std::optional<TopLevel> found;
  PollUntil(kUiTimeout, [&] {
    for (const TopLevel& w : Extras(Read())) {
      if (!known.count(w.id) && wanted(w)) {
        found = w;
        return true;
      }
    }
    return false;
  });
  if (!found) {
    throw std::runtime_error(what + " did not show within " + std::to_string(kUiTimeout.count()) +
                             " s; " + Scene());
  }
  return *found;
}

bool InteractiveClockTest::WaitUntilGone(unsigned long id,
                                         std::chrono::milliseconds timeout) const {
  return PollUntil(timeout, [&] {
    for (const TopLevel& w : run_->ProgramWindows()) {
      if (w.id == id && w.viewable) return false;
    }
    return true;
  });
}

bool InteractiveClockTest::IsMenu(const TopLevel& w) const {
  return w.override_redirect && w.title == traits().menu_title;
}

std::string InteractiveClockTest::WhyNoMenu(
    const std::set<unsigned long>& known,
    const std::function<bool(const TopLevel&)>& is_menu) const {
  // Tells a lost click from a clock that no longer answers: does it still keep time, and does
  // a second right click get the menu?
  std::string told;
  try {
    told += "; afterwards the seconds changed " +
            std::to_string(SecondsChanges(std::chrono::milliseconds(2100))) + " times in 2.1 s";
  } catch (const std::runtime_error&) {
    told += "; the seconds are not shown";
  }
  input_->Click(XInput::kRightButton);
  bool second = PollUntil(std::chrono::seconds(3), [&] {
    for (const TopLevel& w : Extras(Read())) {
      if (!known.count(w.id) && is_menu(w)) return true;
    }
    return false;
  });
  told += second ? ", and a second right click opened the menu"
                 : ", and a second right click did not open it either";
  return told;
}

TopLevel InteractiveClockTest::OpenMenu(Point at) {
  const std::set<unsigned long> known = ExtraIds(Read());
  input_->MoveTo(at);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  input_->Click(XInput::kRightButton);
  const std::string what = "the context menu after a right click at " + std::to_string(at.x) + "," +
                           std::to_string(at.y);
  const auto is_menu = [this](const TopLevel& w) { return IsMenu(w); };
  std::optional<TopLevel> shown;
  try {
    shown = WaitForNewWindow(known, what, is_menu);
  } catch (const std::runtime_error& missing) {
    throw std::runtime_error(std::string(missing.what()) + WhyNoMenu(known, is_menu));
  }
  const TopLevel menu = *shown;
  input_->MoveTo(
      Point{menu.geometry.x + traits().menu_rest_x, menu.geometry.y + traits().menu_rest_y});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return menu;
}

void InteractiveClockTest::ChooseDisplayItem(const TopLevel& menu, int item) {
  std::set<unsigned long> known = ExtraIds(Read());
  known.insert(menu.id);
  input_->Tap(Key::kDown);
  input_->Tap(Key::kDown);
  input_->Tap(Key::kRight);
  WaitForNewWindow(known, "the submenu of display items",
                   [this](const TopLevel& w) { return IsMenu(w); });
  Snapshot("submenu");
  // The separator before the background item takes no stop.
  for (int k = 0; k < item; ++k) input_->Tap(Key::kDown);
  input_->Tap(Key::kReturn);
}

TopLevel InteractiveClockTest::DoubleClickForDialog(
    Point at, const std::string& what,
    std::optional<std::chrono::steady_clock::time_point> first_press) {
  const std::set<unsigned long> known = ExtraIds(Read());
  input_->MoveTo(at);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  if (first_press) std::this_thread::sleep_until(*first_press);
  input_->Click(XInput::kLeftButton);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  input_->Click(XInput::kLeftButton);
  return WaitForNewWindow(
      known, what + " after a double click at " + std::to_string(at.x) + "," + std::to_string(at.y),
      [](const TopLevel& w) { return !w.title.empty(); });
}

bool InteractiveClockTest::FollowsThePointer(unsigned long window, Point pressed_at) {
  auto where = [&]() -> std::optional<Rect> {
    for (const TopLevel& w : run_->ProgramWindows()) {
      if (w.id == window) return w.geometry;
    }
    return std::nullopt;
  };
  const std::optional<Rect> before = where();
  // Still over the clock: X tells Wine of the pointer only while it is over one of Wine's windows.
  input_->MoveTo(Point{pressed_at.x + 6, pressed_at.y + 4});
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  const std::optional<Rect> after = where();
  input_->MoveTo(Point{5, kScreenHeight - 5});
  return before != after;
}

void InteractiveClockTest::Send(const std::vector<Stroke>& strokes) {
  for (const Stroke& stroke : strokes) {
    if (stroke.control) input_->KeyDown(Key::kControl);
    if (stroke.text.empty()) {
      input_->Tap(stroke.key);
    } else {
      input_->Type(stroke.text);
    }
    if (stroke.control) input_->KeyUp(Key::kControl);
  }
}

void InteractiveClockTest::PointAtCaption(const TopLevel& dialog) {
  input_->MoveTo(Point{dialog.geometry.x + dialog.geometry.width / 2, dialog.geometry.y + 8});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

Shape InteractiveClockTest::SecondsShape() const {
  const ClockWindows windows = Read();
  const TopLevel* w = windows.Character(kSecondOnes);
  if (w == nullptr)
    throw std::runtime_error("the seconds window is gone: " + Describe(windows.all));
  return w->shape;
}

std::chrono::steady_clock::time_point InteractiveClockTest::WaitForSecondsChange() const {
  XDisplay* display = desktop().display();
  const unsigned long seconds = ids_.characters[kSecondOnes];
  const Shape first = ReadWindowShape(display, seconds);
  const auto deadline = std::chrono::steady_clock::now() + kUiTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ReadWindowShape(display, seconds) != first) return std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  throw std::runtime_error("the seconds glyph did not change within " +
                           std::to_string(kUiTimeout.count()) + " s; " + Scene());
}

int InteractiveClockTest::SecondsChanges(std::chrono::milliseconds duration) const {
  int changes = 0;
  Shape last = SecondsShape();
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Shape now = SecondsShape();
    if (now != last) ++changes;
    last = now;
  }
  return changes;
}

void InteractiveClockTest::ExitThroughMenu(Point at) {
  OpenMenu(at);
  input_->Tap(Key::kUp);
  input_->Tap(Key::kReturn);
  WaitForEnd("the menu's exit item");
}

void InteractiveClockTest::WaitForEnd(const std::string& how) {
  const std::optional<int> status = run_->WaitForExit(kUiTimeout);
  if (!status) {
    throw std::runtime_error("the clock still runs " + std::to_string(kUiTimeout.count()) +
                             " s after " + how + "; " + Scene());
  }
  const bool gone = PollUntil(kUiTimeout, [&] {
    for (const TopLevel& w : run_->ProgramWindows()) {
      if (w.viewable) return false;
    }
    return true;
  });
  if (!gone)
    throw std::runtime_error("the clock ended after " + how + " but left windows showing; " +
                             Scene());
  if (*status != 0) {
    throw std::runtime_error("the clock ended after " + how + " with status " +
                             std::to_string(*status) + "; the program said:\n" + run_->Output());
  }
}

}  // namespace e2e
