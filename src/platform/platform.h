// SPDX-License-Identifier: MIT
// The toolkit the clock stands on. The clock (clock/) sees only this header and the core; each
// backend (win32/, qt/, headless/) implements it. Operations are small and literal: the backend
// carries them out, the clock decides when and with what.
//
// Units: window geometry is in twips (single precision), picture-box measures and pixels are in
// pixels, font sizes in points. Colours are 0x00BBGGRR. All text is UTF-8.
//
// In sections: windows, events, drawing, time, the settings store, menus and dialogs, each with
// its types; then the Toolkit, whose operations follow the same sections, with the screens and
// the program's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/character_style.h"
#include "core/colour.h"
#include "core/local_time.h"
#include "core/pixels.h"
#include "core/twips_rect.h"
#include "core/units.h"
#include "core/wall_clock.h"

namespace quorvel {

// ----- Windows -----------------------------------------------------------------------------------

// A native region made by Toolkit::CreateRegion; 0 means none. Once handed to a window with
// Window::SetRegion it belongs to that window, which releases it when it gets its next region
// or is destroyed.
using RegionHandle = std::uintptr_t;

enum class WindowKind {
  kMain,        // hidden host of the timer and the picture box; never shown
  kCharacter,   // borderless, topmost-capable, out of the taskbar; shaped by regions
  kBackground,  // borderless square, out of the taskbar
  kDialog,      // fixed dialog frame with a close button only, out of the taskbar
};

struct WindowOptions {
  WindowKind kind = WindowKind::kMain;
  std::string caption;
  Colour backColour = kWhite;
  float width = 0;  // twips: the outer size; for a dialog, its client area
  float height = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  virtual void SetWidth(float twips) = 0;
  virtual void SetHeight(float twips) = 0;
  // Places the window in one operation; its size stays.
  virtual void Move(float left, float top) = 0;
  // The resolution of the screen that holds the window's top-left corner. The size in twips
  // stays when it changes: setting it again gives the window its pixels at the new resolution.
  virtual PixelScale Scale() const = 0;

  virtual Colour BackColour() const = 0;
  virtual void SetBackColour(Colour colour) = 0;  // fills the whole window

  virtual bool Visible() const = 0;  // shown at this moment, whatever showed it
  virtual void SetVisible(bool visible) = 0;

  // Front of its z-order band.
  virtual void ZOrder() = 0;
  // Top of the topmost band, position and size kept, shown and activated. True on success.
  virtual bool SetTopmost() = 0;

  // Makes the region the window's shape and repaints when redraw is set; 0 takes the shape
  // away. The window owns the region from here on. The result tells whether it took.
  virtual bool SetRegion(RegionHandle region, bool redraw) = 0;

  // The system's own move loop: the window follows the pointer and the call returns once the
  // button has been released, the window at its final place.
  virtual void SystemMove() = 0;

  // Shows the window modally, centred on the screen: returns when it has been unloaded.
  virtual void ShowModal() = 0;

  // Destroys the native window. Every later operation on it does nothing.
  virtual void Unload() = 0;
};

// The controls of a dialog window, placed in twips within its client area.
struct DialogControl {
  enum Kind { kIcon, kLabel, kLine, kButton } kind = kLabel;
  float left = 0, top = 0, width = 0, height = 0;  // lines: from (left, top) to (width, height)
  std::string text;
  // The first of these faces the system has; none, or none present: the window's default font.
  std::vector<std::string> fontFaces;
  float fontSize = 0;
  bool fontBold = false;
  bool shiftJisCharset = false;
  std::optional<Colour> colour;  // lines: none is the system's window-text colour
  int lineWidth = 1;
  bool isDefault = false;
};

// ----- Events ------------------------------------------------------------------------------------

// Mouse buttons and modifier bits as windows report them.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ModifierBit : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Why the system asks a window to close. kDisplayGone: the connection to the display broke, so
// nothing the program asks of its windows reaches a screen any more, and nothing will come.
enum class UnloadReason { kSystemClose, kSessionEnd, kDisplayGone };

// Events a window reports back to the part of the clock that owns it, synchronously, on the
// user-interface thread.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  // `modifiers` holds the ModifierBits of the keys held down; x and y are the pointer position
  // in twips within the window.
  virtual void MouseDown(int button, int modifiers, float x, float y) {
    (void)button, (void)modifiers, (void)x, (void)y;
  }
  virtual void DblClick() {}
  // The system asks the window to close (its close command, the end of the session), or tells
  // the main window that the display is gone. The clock runs its unload path; the backend
  // destroys nothing by itself.
  virtual void CloseRequested(UnloadReason reason) { (void)reason; }
  // A push button inside the window was pressed; buttons are numbered from 1 in the order they
  // were added.
  virtual void ButtonClick(int button) { (void)button; }
  // The screens were added, removed, moved, resized or given another resolution. Reported to
  // the main window, and to a window that came onto a screen of another resolution.
  virtual void ScreensChanged() {}
};

// ----- Drawing -----------------------------------------------------------------------------------

// An off-screen image measured in pixels, into which text is printed and read back.
class PictureBox {
 public:
  virtual ~PictureBox() = default;
  virtual void Clear() = 0;  // erase, print position to (0, 0)
  virtual void SetFontFace(const std::string& face) = 0;
  virtual void SetFontSize(float points) = 0;
  virtual void SetFontBold(bool on) = 0;
  virtual void SetFontItalic(bool on) = 0;
  virtual void SetFontStrikeout(bool on) = 0;
  virtual void SetFontUnderline(bool on) = 0;
  // Width and line height of the text in the current font, in pixels.
  virtual float TextWidth(const std::string& text) = 0;
  virtual float TextHeight(const std::string& text) = 0;
  // The resolution the image is drawn for, the toolkit's until set: its size in twips and its
  // fonts in points count in pixels of it.
  virtual void SetScale(PixelScale scale) = 0;
  // The image's size in twips; it holds the whole pixels nearest to them.
  virtual void SetWidth(float twips) = 0;
  virtual void SetHeight(float twips) = 0;
  virtual void SetBackColour(Colour colour) = 0;  // fills the whole image
  virtual void SetForeColour(Colour colour) = 0;
  // Draws the text in the fore colour, its cell's top-left corner at the print position.
  virtual void Print(const std::string& text) = 0;
  virtual PixelView Pixels() const = 0;
};

// ----- Time --------------------------------------------------------------------------------------

class TimerEvents {
 public:
  virtual ~TimerEvents() = default;
  virtual void TimerFired() = 0;
};

// A one-shot timer on the system's wall clock (the one WallClock reads).
class WallClockTimer {
 public:
  virtual ~WallClockTimer() = default;
  // Fires once, when the wall clock reads `due` or later (at once when it already does), or
  // earlier when the system's time is set meanwhile: the owner then aims it again. A start
  // replaces the one before.
  virtual void StartAt(WallClockMs due) = 0;
  virtual void Stop() = 0;
};

// ----- Settings store ----------------------------------------------------------------------------

// Where the settings file may live, and the profile functions that read and write it. Only the
// clock's settings file code uses it.
class SettingsStore {
 public:
  virtual std::string AppFolder() const = 0;  // the folder that holds the executable
  // The user's own folder for the program's settings ($XDG_CONFIG_HOME/quorvel,
  // %APPDATA%\Quorvel), empty when the system names none.
  virtual std::string UserSettingsFolder() const = 0;
  // The file an install lays down where it puts the program (the desktop entry of the prefix
  // whose bin holds it, the installer's mark beside Quorvel.exe): the program stands installed
  // when it exists. Empty where the program's folder cannot be an installed one.
  virtual std::string InstallMarker() const = 0;
  virtual char PathSeparator() const = 0;
  virtual bool FileExists(const std::string& path) const = 0;
  // Whether the profile write could store a value in the file at `path` (replacing it, or
  // creating it in its folder), without writing anything.
  virtual bool ProfileWritable(const std::string& path) const = 0;
  // Creates the folder and any missing parents; true when it is there afterwards.
  virtual bool MakeFolder(const std::string& path) = 0;
  // Holds the file for this program until it ends, so a second program on it can tell: false
  // when another running program holds it. A hold that cannot be made at all (no place for a
  // lock) does not stand in the way: it is true then. The system lets go when the program ends,
  // however it ends, so nothing a crashed holder left stops a start; links to one file share
  // one hold.
  virtual bool HoldFileForThisProgram(const std::string& path) = 0;

  // The profile functions: the stored value as copied into a buffer of `capacity` characters
  // (so at most capacity - 1 of them), or `fallback` when there is none; and the write.
  virtual std::string ReadProfileText(const std::string& section, const std::string& key,
                                      const std::string& fallback, std::size_t capacity,
                                      const std::string& path) = 0;
  virtual bool WriteProfileText(const std::string& section, const std::string& key,
                                const std::string& value, const std::string& path) = 0;
  // Writes made between these two reach their files together, one replacement per file, so a
  // program killed in between leaves the file as it was; reads in between see them. Where the
  // profile functions write each call through (the Windows ones), they only gather the outcome.
  // Release is true when every write made since Hold reached its file.
  virtual void HoldProfileWrites() = 0;
  virtual bool ReleaseProfileWrites() = 0;

 protected:
  ~SettingsStore() = default;  // the toolkit owns it
};

// ----- Menus and dialogs -------------------------------------------------------------------------

struct MenuEntry {
  std::string caption;  // "-" makes a separator
  int level = 1;        // 2: inside the submenu of the level-1 entry above it
  bool checked = false;
};

class PopupMenu {
 public:
  virtual ~PopupMenu() = default;
  // Entries are addressed by their position in the list the menu was made from.
  virtual bool Checked(int entry) const = 0;
  virtual void SetChecked(int entry, bool checked) = 0;  // a click never toggles it by itself
  // Opens the menu from the owner window at the pointer; returns the chosen entry, or nothing
  // when the menu was dismissed.
  virtual std::optional<int> Popup(Window& owner) = 0;
};

enum class MessageButtons { kOk, kYesNo };
enum class MessageAnswer { kOk, kYes, kNo };

// How a dialog that asks for a value ended, and the value, which means something only when one
// was chosen.
enum class DialogOutcome {
  kChosen,
  kCancelled,  // closed without a choice
  kFailed,     // the system could not run it
};
template <typename Value>
struct DialogAnswer {
  DialogOutcome outcome = DialogOutcome::kCancelled;
  Value value{};
};

// What the font dialog opens on: a character's font and colour (the face already cut to what
// the dialog's field holds), and the sizes it offers, in points.
struct FontDialogRequest {
  CharacterStyle preset;
  int minSize = 8;
  int maxSize = 72;
};

// ----- The toolkit -------------------------------------------------------------------------------

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // --- Windows ---
  virtual std::unique_ptr<Window> NewWindow(const WindowOptions& options, WindowEvents& events) = 0;
  // Fills a dialog window with its controls before it is shown.
  virtual void AddControls(Window& dialog, const std::vector<DialogControl>& controls) = 0;
  // The system-wide "show window contents while dragging" setting (nonzero is on); none where
  // the reading failed or the platform has none.
  virtual std::optional<std::int32_t> DragFullWindows() = 0;
  virtual void SetDragFullWindows(std::int32_t on) = 0;

  // --- Events ---
  // Dispatches every event already queued, then returns. Events from outside the program
  // (input, other programs) may be looked for at most a millisecond apart, which is the same as
  // their arriving that much later; what the program's own operations queued is always there.
  virtual void DoEvents() = 0;

  // --- Drawing ---
  virtual std::unique_ptr<PictureBox> NewPictureBox() = 0;
  // The union of the rectangles (those without area add nothing); 0 when no region could be
  // made.
  virtual RegionHandle CreateRegion(const Shape& shape) = 0;

  // --- Screens ---
  virtual float ScreenWidth() const = 0;  // twips: the primary screen's width
  // Each screen's rectangle on the desktop in twips of its own resolution, the primary first.
  virtual std::vector<TwipsRect> Screens() const = 0;

  // --- Time ---
  virtual std::unique_ptr<WallClockTimer> NewWallClockTimer(TimerEvents& events) = 0;  // stopped
  virtual LocalTime Now() const = 0;
  // The same system clock as Now, precise to the millisecond.
  virtual WallClockMs WallClock() const = 0;
  virtual std::string TimeSeparator() const = 0;  // the user's, as text

  // --- Settings store ---
  virtual SettingsStore& Settings() = 0;
  virtual const SettingsStore& Settings() const = 0;

  // --- Menus and dialogs ---
  // All modal. The owner may be null where none is named.
  virtual std::unique_ptr<PopupMenu> NewPopupMenu(const std::vector<MenuEntry>& entries) = 0;
  virtual MessageAnswer ShowMessageBox(const std::string& text, MessageButtons buttons) = 0;
  virtual DialogAnswer<CharacterStyle> RunFontDialog(Window* owner,
                                                     const FontDialogRequest& request) = 0;
  virtual DialogAnswer<Colour> RunColourDialog(Window* owner, Colour initial,
                                               const std::vector<Colour>& customColours) = 0;
  // The text cut to at most `bytes` bytes of the code page the font dialog's face-name field is
  // kept in, never splitting a character.
  virtual std::string CutToDialogFaceName(const std::string& text, std::size_t bytes) const = 0;

  // --- Program ---
  // A line for whoever started the program, where there is such a place (stderr on Linux).
  virtual void TellStarter(const std::string& line) = 0;
  // Ends the program at once; no further event is handled.
  [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace quorvel
