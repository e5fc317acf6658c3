// SPDX-License-Identifier: MIT
// The running clock: the toolkit it stands on, its state, its windows and what several of its
// parts share (the tick timer, the glyph canvas, raising the characters, the wanted marks).
// Windows are made on first use, as the clock's windows are loaded when they are first touched.
#pragma once

#include <array>
#include <memory>

#include "clock/clock_part.h"
#include "clock/clock_state.h"
#include "core/default_layout.h"
#include "platform/platform.h"

namespace quorvel {

class HostWindow;
class ClockWindow;
class ContextMenu;
class AboutWindow;
class TickTimer;

constexpr int kTickMilliseconds = 200;

class Clock {
 public:
  explicit Clock(Toolkit& toolkit);
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // Loads the hidden host window, whose start-up builds and shows the whole clock.
  void Start();

  Toolkit& toolkit() { return toolkit_; }
  ClockState& state() { return state_; }
  Character& character(int position) {
    return state_.characters.at(static_cast<std::size_t>(position));
  }

  // The hidden host window, with the tick timer and the canvas every glyph is printed into.
  HostWindow& host();
  Window& hostWindow();
  // Puts the system drag setting back and destroys the host window.
  void UnloadHost();
  TickTimer& tickTimer();
  PictureBox& glyphCanvas();

  // Any access to an empty place first makes a hidden character window there.
  Window& characterWindow(int position);
  // The first access loads the square, which places, colours and shows it.
  Window& square();
  Window& window(ClockPart part);
  ContextMenu& menu();

  // Whether a window is there and not yet unloaded; asking loads nothing.
  bool CharacterLoaded(int position) const;
  bool SquareLoaded() const;
  void UnloadCharacter(int position);
  void UnloadSquare();
  void UnloadMenu();

  // Whether a character or the square is wanted, with its menu check mark to match.
  void SetCharacterShown(int position, bool shown);
  void SetSquareShown(bool shown);

  // The eight characters to the front, position 0 first, so position 7 ends uppermost. Pending
  // events run before each.
  void RaiseCharacters();

  // The about window while it is open, else null.
  Window* OpenAboutWindow();
  // Opens the about window modally; returns once it has been closed.
  void ShowAboutWindow();
  void UnloadAboutWindow();

 private:
  Toolkit& toolkit_;
  ClockState state_;
  std::unique_ptr<HostWindow> host_;
  std::unique_ptr<TickTimer> tickTimer_;
  std::unique_ptr<PictureBox> glyphCanvas_;
  std::array<std::unique_ptr<ClockWindow>, kCharacterCount> characterWindows_;
  std::unique_ptr<ClockWindow> square_;
  std::unique_ptr<ContextMenu> menu_;
  std::unique_ptr<AboutWindow> about_;
};

}  // namespace quorvel
