// The running clock: the toolkit it stands on, its windows and their shared state. Windows are
// made on first use, as the clock's windows are loaded when they are first touched.
#pragma once

#include <array>
#include <memory>

#include "clock/clock_state.h"
#include "core/default_layout.h"
#include "platform/platform.h"

namespace quorvel {

class HostWindow;
class CharacterWindow;
class BackgroundSquare;
class ContextMenu;
class AboutWindow;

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

  HostWindow& host();
  // Any access to an empty place first makes a hidden character window there.
  CharacterWindow& character(int position);
  // The first access loads the square, which places, colours and shows it.
  BackgroundSquare& background();
  ContextMenu& menu();

  // Whether a window is there and not yet unloaded; asking loads nothing.
  bool CharacterLoaded(int position) const;
  bool BackgroundLoaded() const;
  // The about window while it is open, else null.
  AboutWindow* OpenAboutWindow();
  // Opens the about window modally; returns once it has been closed.
  void ShowAboutWindow();
  void UnloadMenu();

 private:
  Toolkit& toolkit_;
  ClockState state_;
  std::unique_ptr<HostWindow> host_;
  std::array<std::unique_ptr<CharacterWindow>, kCharacterCount> characters_;
  std::unique_ptr<BackgroundSquare> background_;
  std::unique_ptr<ContextMenu> menu_;
  std::unique_ptr<AboutWindow> about_;
};

}  // namespace quorvel
