// SPDX-License-Identifier: MIT
// The headless toolkit: the whole contract in memory, for the unit tests, benchmarks and
// fuzzers. A test sets the screen, the time, the glyphs and the settings files, scripts the
// answers of menus and dialogs, and reads back what the clock did.
//
// Provides: every operation, the settings store among them, and a record of the calls that
// matter (shapes, z-order, profile writes, dialogs opened, system moves).
// Leaves out: anything drawn on a screen and events arriving by themselves. A test fires the
// timer and a window's events; a system move drops the window where the test said; the profile
// files are maps, and every cut of text is one of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/settings_schema.h"
#include "platform/headless/caseless_less.h"
#include "platform/headless/headless_picture_box.h"
#include "platform/headless/headless_popup_menu.h"
#include "platform/headless/headless_timer.h"
#include "platform/headless/headless_window.h"
#include "platform/platform.h"
#include "platform/shared/desktop_scales.h"

namespace quorvel::headless {

// What EndProgram throws: the program ends by leaving the test's call, and nothing after it
// runs.
struct ProgramEnded {};

// The next of a test's scripted answers, or `whenEmpty` once the script has run out.
template <typename Answer>
Answer TakeNext(std::deque<Answer>& script, Answer whenEmpty) {
  if (script.empty()) return whenEmpty;
  Answer next = std::move(script.front());
  script.pop_front();
  return next;
}

// Its own settings store, so a test sets and reads the files on the toolkit itself.
class HeadlessToolkit : public Toolkit, public SettingsStore {
 public:
  HeadlessToolkit();
  ~HeadlessToolkit() override;

  // The toolkit.
  std::unique_ptr<Window> NewWindow(const WindowOptions& options, WindowEvents& events) override;
  void AddControls(Window& dialog, const std::vector<DialogControl>& controls) override;
  std::optional<std::int32_t> DragFullWindows() override;
  void SetDragFullWindows(std::int32_t on) override;
  void DoEvents() override;
  std::unique_ptr<PictureBox> NewPictureBox() override;
  RegionHandle CreateRegion(const Shape& shape) override;
  float ScreenWidth() const override { return screenWidthPixels * twipsPerPixelX; }
  std::vector<TwipsRect> Screens() const override;
  std::unique_ptr<WallClockTimer> NewWallClockTimer(TimerEvents& events) override;
  LocalTime Now() const override { return now; }
  WallClockMs WallClock() const override { return wallClock; }
  std::string TimeSeparator() const override { return timeSeparator; }
  SettingsStore& Settings() override { return *this; }
  const SettingsStore& Settings() const override { return *this; }
  std::unique_ptr<PopupMenu> NewPopupMenu(const std::vector<MenuEntry>& entries) override;
  MessageAnswer ShowMessageBox(const std::string& text, MessageButtons buttons) override;
  DialogAnswer<CharacterStyle> RunFontDialog(Window* owner,
                                             const FontDialogRequest& request) override;
  DialogAnswer<Colour> RunColourDialog(Window* owner, Colour initial,
                                       const std::vector<Colour>& customColours) override;
  std::string CutToDialogFaceName(const std::string& text, std::size_t bytes) const override;
  void TellStarter(const std::string& line) override { starterLines.push_back(line); }
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

  // The settings store.
  std::string AppFolder() const override { return appFolder; }
  std::string UserSettingsFolder() const override { return userFolder; }
  std::string InstallMarker() const override { return installMarker; }
  char PathSeparator() const override { return '\\'; }
  bool FileExists(const std::string& path) const override { return files.count(path) > 0; }
  bool ProfileWritable(const std::string& path) const override {
    return unwritable.count(path) == 0;
  }
  bool MakeFolder(const std::string& path) override;
  bool HoldFileForThisProgram(const std::string& path) override;
  std::string ReadProfileText(const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t capacity,
                              const std::string& path) override;
  bool WriteProfileText(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path) override;
  void HoldProfileWrites() override;
  bool ReleaseProfileWrites() override;

  // --- what a test sets ---
  int screenWidthPixels = 1024;
  int screenHeightPixels = 768;
  // The screens in pixels, the primary first; none set: the one of the size above.
  std::vector<PixelRect> screens;
  float twipsPerPixelX = 15;  // the primary screen's resolution
  float twipsPerPixelY = 15;
  // The other screens' resolutions, by their place in `screens` after the primary; a screen
  // without one has the primary's.
  std::vector<PixelScale> otherScreenScales;
  // The screens as they stand now, with their resolutions.
  DesktopScales Desktop() const;
  std::string appFolder = "C:\\Program Files\\Quorvel";
  // Now and WallClock are set on their own; SetWallClock sets both as one instant.
  LocalTime now{12, 34, 56};
  WallClockMs wallClock = (12 * 3600 + 34 * 60 + 56) * 1000;
  // The instant, and the local time it is where local time is UTC + `utcOffsetSeconds`.
  void SetWallClock(WallClockMs instant, int utcOffsetSeconds = 0);
  std::string timeSeparator = ":";
  std::map<std::string, Glyph> glyphs;  // by text; others get a small default glyph
  std::function<void()> onDoEvents;     // runs inside every DoEvents
  std::function<void()> whileDialog;    // runs inside every menu, message box and dialog
  std::function<void(HeadlessWindow&)> whileModal;  // runs inside ShowModal of any window
  std::int32_t dragFullWindows = 0;                 // the system setting
  bool dragFullWindowsReadable = true;              // false: DragFullWindows has none
  bool regionsFail = false;                         // CreateRegion returns 0

  // Files: path -> section -> key -> value, names without regard to letter case.
  using Section = std::map<std::string, std::string, CaselessLess>;
  std::map<std::string, std::map<std::string, Section, CaselessLess>> files;
  // The settings section of the program's own file, beside it in the application folder.
  Section& StoredSettings();
  void SetStored(const std::string& key, const std::string& value);
  std::string userFolder;  // the user's own settings folder; none when empty
  // Where an install would leave its mark (the program is installed when `files` holds it);
  // none when empty.
  std::string installMarker;
  // Files (by path) whose writes fail; ProfileWritable says so of them beforehand.
  std::set<std::string, CaselessLess> unwritable;
  // Files another running program holds.
  std::set<std::string, CaselessLess> heldElsewhere;

  // Scripted answers, taken in order. Once one runs out: the menu is dismissed, a message box
  // answers OK or No, the font and colour dialogs are cancelled.
  std::deque<MessageAnswer> messageAnswers;
  std::deque<DialogAnswer<CharacterStyle>> fontAnswers;
  std::deque<DialogAnswer<Colour>> colourAnswers;
  std::deque<std::optional<int>> menuChoices;

  // --- what a test reads ---
  std::vector<const HeadlessWindow*> zOrder;  // bottom first
  // The rectangles of each live region: made, and not yet released by a window that owned it.
  std::map<RegionHandle, Shape> regions;
  std::vector<const HeadlessWindow*> regionsSetOn;  // windows given a region, in order
  std::vector<std::string> profileWrites;           // "key=value", in call order
  std::vector<std::int32_t> dragFullWindowsSets;
  // Settings writes ("key=value") as they reach the file and drag-setting changes ("drag=on"),
  // in one order.
  std::vector<std::string> journal;
  std::vector<std::size_t> heldWrites;  // how many writes each release let through at once
  std::vector<std::string> madeFolders;
  std::vector<std::string> starterLines;  // what TellStarter was given
  std::vector<std::string> filesHeld;     // what HoldFileForThisProgram was asked for
  std::vector<std::string> messages;
  std::vector<FontDialogRequest> fontRequests;
  std::vector<std::pair<Colour, std::vector<Colour>>> colourRequests;
  std::vector<const HeadlessWindow*> menuOwners;
  // Each menu as it stood when it opened: captions, levels and check marks.
  std::vector<std::vector<MenuEntry>> menusShown;
  int doEventsCalls = 0;
  // Every window a system move was run on, in order.
  std::vector<const HeadlessWindow*> systemMoves;
  std::vector<HeadlessWindow*> windows;  // live windows, in creation order
  // The other live objects, so a long run shows whether anything piles up.
  int liveTimers = 0;
  int livePictureBoxes = 0;
  int liveMenus = 0;
  HeadlessPictureBox* picture = nullptr;  // the last picture box made
  HeadlessTimer* timer = nullptr;         // the last timer made, while it lives

  // --- what the headless windows report ---
  void Raise(const HeadlessWindow* window);    // to the front of the z-order
  void Unstack(const HeadlessWindow* window);  // out of the z-order
  void Forget(const HeadlessWindow* window);   // destroyed
  // A window lets go of its region: it got another one, or it was destroyed.
  void Release(RegionHandle region) { regions.erase(region); }

 private:
  struct ProfileWrite {
    std::string path, section, key, value;
  };
  void Store(const ProfileWrite& write);

  RegionHandle nextRegion_ = 1;
  std::optional<std::vector<ProfileWrite>> held_;  // while writes are held
  bool heldWriteFailed_ = false;
};

}  // namespace quorvel::headless
