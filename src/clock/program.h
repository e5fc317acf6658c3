// The running clock: the toolkit it stands on, its forms and their shared state. Forms are
// created on first use, as the clock's windows are loaded when they are first touched.
#pragma once

#include <array>
#include <memory>

#include "clock/default_layout.h"
#include "clock/module_state.h"
#include "platform/platform.h"

namespace quorvel {

class FrmMain;
class FrmHMS;
class FrmBG;
class FrmMenu;
class FrmVersion;

class Program {
 public:
  explicit Program(Toolkit& toolkit);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Loads the hidden main window, whose Load builds the whole clock.
  void Start();

  Toolkit& toolkit() { return toolkit_; }
  ModuleState& state() { return state_; }

  FrmMain& frmMain();
  // Any access to an empty element first creates a hidden character window in it.
  FrmHMS& CharWindows(int index);
  // The first access loads the square, which runs its Load.
  FrmBG& frmBG();
  FrmMenu& frmMenu();

  // Whether a window is there and not yet unloaded; asking loads nothing.
  bool CharacterLoaded(int index) const;
  bool BackgroundLoaded() const;
  // The about window while it is open, else null.
  FrmVersion* OpenAboutWindow();
  // Opens the about window modally; returns once it has been closed.
  void ShowAboutWindow();
  void UnloadMenu();

 private:
  Toolkit& toolkit_;
  ModuleState state_;
  std::unique_ptr<FrmMain> main_;
  std::array<std::unique_ptr<FrmHMS>, kCharacterCount> characters_;
  std::unique_ptr<FrmBG> background_;
  std::unique_ptr<FrmMenu> menu_;
  std::unique_ptr<FrmVersion> about_;
};

}  // namespace quorvel
