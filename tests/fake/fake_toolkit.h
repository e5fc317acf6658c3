// A headless toolkit for unit tests: windows, timer, picture box and settings live in memory,
// the calls that matter are recorded, dialogs answer from a script and the clock is settable.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quorvel::fake {

class FakeToolkit;

struct ProgramEnded {};

// A glyph a test draws by hand: '#' marks pixels printed in the fore colour, anything else is
// left as the image was. Rows may reach beyond the cell (an italic overhang).
struct Glyph {
  int cellWidth = 0;
  int cellHeight = 0;
  std::vector<std::string> rows;
};

class FakeWindow : public Window {
 public:
  FakeWindow(FakeToolkit& toolkit, const WindowOptions& options, WindowEvents& events);
  ~FakeWindow() override;

  float Left() const override { return left_; }
  float Top() const override { return top_; }
  float Width() const override { return width_; }
  float Height() const override { return height_; }
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void SetWidth(float twips) override { width_ = twips; }
  void SetHeight(float twips) override { height_ = twips; }
  void Move(float left, float top) override;
  Colour BackColor() const override { return backColor_; }
  void SetBackColor(Colour colour) override { backColor_ = colour; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;
  void ZOrder() override;
  bool SetTopmost() override;
  bool SetRegion(RegionHandle region, bool redraw) override;
  void SystemMove() override;
  void ShowModal() override;
  void Unload() override;

  const WindowOptions& options() const { return options_; }
  WindowEvents& events() { return events_; }
  RegionHandle region() const { return region_; }
  bool topmost() const { return topmost_; }
  bool unloaded() const { return unloaded_; }
  int systemMoves() const { return systemMoves_; }
  // Runs inside SystemMove, as the user would act while the move is under way.
  std::function<void()> whileMoving;
  // Every write to a position, in order: "Left", "Top" or "Move".
  const std::vector<std::string>& positionWrites() const { return positionWrites_; }
  // Where the next system move drops the window, relative to where it stands.
  float moveByX = 0;
  float moveByY = 0;

 private:
  FakeToolkit& toolkit_;
  WindowOptions options_;
  WindowEvents& events_;
  float left_ = 0, top_ = 0, width_, height_;
  Colour backColor_;
  bool visible_ = false;
  bool topmost_ = false;
  bool unloaded_ = false;
  int systemMoves_ = 0;
  RegionHandle region_ = 0;
  std::vector<std::string> positionWrites_;
};

class FakeTimer : public Timer {
 public:
  FakeTimer(FakeToolkit& toolkit, int interval, bool enabled, TimerEvents& events);
  ~FakeTimer() override;
  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  // Delivers one tick if the timer runs; false when it is stopped.
  bool Fire();
  // How often the timer was started (set enabled) so far.
  int starts() const { return starts_; }

 private:
  FakeToolkit& toolkit_;
  int interval_;
  bool enabled_;
  TimerEvents& events_;
  int starts_ = 0;
};

class FakePictureBox : public PictureBox {
 public:
  explicit FakePictureBox(FakeToolkit& toolkit);
  ~FakePictureBox() override;
  void Cls() override;
  void SetFontName(const std::string& face) override { font_.faceName = face; }
  void SetFontSize(float points) override { font_.size = points; }
  void SetFontBold(bool on) override { font_.bold = on; }
  void SetFontItalic(bool on) override { font_.italic = on; }
  void SetFontStrikethru(bool on) override { font_.strikethru = on; }
  void SetFontUnderline(bool on) override { font_.underline = on; }
  float TextWidth(const std::string& text) override;
  float TextHeight(const std::string& text) override;
  float Width() const override { return width_; }
  float Height() const override { return height_; }
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;
  int ScaleWidth() const override { return scaleWidth_; }
  int ScaleHeight() const override { return scaleHeight_; }
  void SetBackColor(Colour colour) override;
  void SetForeColor(Colour colour) override { foreColor_ = colour; }
  void Print(const std::string& text) override;
  PixelView Pixels() const override;

  struct Font {
    std::string faceName;
    float size = 0;
    bool bold = false, italic = false, strikethru = false, underline = false;
  };
  // What each Print drew with, in order.
  struct Printed {
    std::string text;
    Font font;
  };
  const std::vector<Printed>& printed() const { return printed_; }
  // The memory the image holds, in pixels: what it grew to, since it never gives any back.
  std::size_t heldPixels() const { return pixels_.capacity(); }

 private:
  void Resize();

  FakeToolkit& toolkit_;
  Font font_;
  float width_ = 0, height_ = 0;
  int scaleWidth_ = 0, scaleHeight_ = 0;
  Colour backColor_ = 0xFFFFFF, foreColor_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<Printed> printed_;
};

class FakePopupMenu : public PopupMenu {
 public:
  FakePopupMenu(FakeToolkit& toolkit, std::vector<MenuEntry> entries);
  ~FakePopupMenu() override;
  bool Checked(int entry) const override { return entries_.at(entry).checked; }
  void SetChecked(int entry, bool checked) override { entries_.at(entry).checked = checked; }
  std::optional<int> Popup(Window& owner) override;
  const std::vector<MenuEntry>& entries() const { return entries_; }

 private:
  FakeToolkit& toolkit_;
  std::vector<MenuEntry> entries_;
};

class FakeToolkit : public Toolkit {
 public:
  FakeToolkit();
  ~FakeToolkit() override;

  std::unique_ptr<Window> NewWindow(const WindowOptions& options,
                                       WindowEvents& events) override;
  void AddControls(Window& dialog, const std::vector<DialogControl>& controls) override;
  std::unique_ptr<Timer> NewTimer(int intervalMs, bool enabled, TimerEvents& events) override;
  std::unique_ptr<PictureBox> NewPictureBox() override;
  std::unique_ptr<PopupMenu> NewPopupMenu(const std::vector<MenuEntry>& entries) override;
  RegionHandle CreatePolyPolygonRegion(const std::vector<RegionPoint>& points,
                                       const std::vector<std::int32_t>& counts) override;
  void DoEvents() override;
  float ScreenWidth() const override { return screenWidthPixels * twipsPerPixelX; }
  float TwipsPerPixelX() const override { return twipsPerPixelX; }
  float TwipsPerPixelY() const override { return twipsPerPixelY; }
  std::string AppFolder() const override { return appFolder; }
  char PathSeparator() const override { return '\\'; }
  std::string AppTitle() const override { return "Quorvel"; }
  LocalTime Now() const override { return now; }
  std::string TimeSeparator() const override { return timeSeparator; }
  std::string ReadProfileText(const std::string& section, const std::string& key,
                               const std::string& fallback, std::size_t capacity,
                               const std::string& path) override;
  bool WriteProfileText(const std::string& section, const std::string& key,
                          const std::string& value, const std::string& path) override;
  void HoldProfileWrites() override;
  void ReleaseProfileWrites() override;
  bool GetDragFullWindows(std::int32_t& value) override;
  void SetDragFullWindows(std::int32_t on) override;
  int ShowMessageBox(const std::string& text, MessageButtons buttons) override;
  std::optional<FontDialogAnswer> RunFontDialog(Window* owner,
                                             const FontDialogRequest& request) override;
  ColourDialogAnswer RunColourDialog(Window* owner, Colour initial,
                                  const std::vector<Colour>& customColours) override;
  std::string CutToDialogFaceName(const std::string& text, std::size_t bytes) const override;
  // The program ends by leaving the test's call with this exception: nothing after it runs.
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

  // --- what a test sets ---
  int screenWidthPixels = 1024;
  float twipsPerPixelX = 15;
  float twipsPerPixelY = 15;
  std::string appFolder = "C:\\Program Files\\Quorvel";
  LocalTime now{12, 34, 56};
  std::string timeSeparator = ":";
  std::map<std::string, Glyph> glyphs;  // by text; others get a small default glyph
  std::function<void()> onDoEvents;      // runs inside every DoEvents
  std::function<void()> whileDialog;     // runs inside every menu, message box and dialog
  std::function<void(FakeWindow&)> whileModal;  // runs inside ShowModal of any window
  std::int32_t dragFullWindows = 0;      // the system setting
  bool dragFullWindowsReadable = true;
  bool regionsFail = false;              // CreatePolyPolygonRegion returns 0

  // Files: path -> section -> key -> value (keys without regard to letter case).
  using Section = std::map<std::string, std::string>;
  std::map<std::string, std::map<std::string, Section>> files;
  void SetStored(const std::string& key, const std::string& value);  // in the program's file
  Section& StoredSettings();

  // Scripted answers, taken in order.
  std::deque<int> messageAnswers;
  std::deque<std::optional<FontDialogAnswer>> fontAnswers;
  std::deque<ColourDialogAnswer> colourAnswers;
  std::deque<std::optional<int>> menuChoices;

  // --- what a test reads ---
  std::vector<const FakeWindow*> zOrder;  // bottom first
  // The points of each live region: made, and not yet released by a window that owned it.
  std::map<RegionHandle, std::vector<RegionPoint>> regions;
  std::vector<const FakeWindow*> regionsSetOn;               // windows given a region, in order
  std::vector<std::string> profileWrites;                    // "key=value", in call order
  std::vector<std::int32_t> dragFullWindowsSets;
  // Settings writes ("key=value") as they reach the file and drag-setting changes ("drag=on"),
  // in one order.
  std::vector<std::string> journal;
  std::vector<std::size_t> heldWrites;  // how many writes each release let through at once
  std::vector<std::string> messages;
  std::vector<FontDialogRequest> fontRequests;
  std::vector<std::pair<Colour, std::vector<Colour>>> colourRequests;
  std::vector<const FakeWindow*> menuOwners;
  int doEventsCalls = 0;
  std::vector<std::string> controlsAdded;  // the text of every dialog control, in order
  // Every window a system move was run on, in order.
  std::vector<const FakeWindow*> systemMoves;
  std::vector<FakeWindow*> windows;  // live windows, in creation order
  // The other live objects, so a long run shows whether anything piles up.
  int liveTimers = 0;
  int livePictureBoxes = 0;
  int liveMenus = 0;

  void Raise(FakeWindow* window);
  void Forget(FakeWindow* window);
  // A window lets go of its region: it got another one, or it was destroyed.
  void Release(RegionHandle region) { regions.erase(region); }
  FakePictureBox* picture = nullptr;  // the last picture box made

 private:
  struct ProfileWrite {
    std::string path, section, key, value;
  };
  void Store(const ProfileWrite& write);

  RegionHandle nextRegion_ = 1;
  std::optional<std::vector<ProfileWrite>> held_;  // while writes are held
};

std::string LowerCase(std::string text);

}  // namespace quorvel::fake
