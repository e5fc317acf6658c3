/*
 * Owns the clock's forms and builds each when it is first needed. Start makes the main window and
 * runs its Load; the accessors then return the form already held, while the Loaded queries only
 * look at what exists. The about window differs: it lives just for one modal showing.
 */
#include "clock/program.h"

#include "forms/frm_bg.h"
#include "forms/frm_hms.h"
#include "forms/frm_main.h"
#include "forms/frm_menu.h"
#include "forms/frm_version.h"

namespace quorvel {

Program::Program(Toolkit& toolkit) : toolkit_(toolkit) {}

// Members go in reverse order: the about window, the menu, the square, the characters, then
// the main window.
Program::~Program() = default;

void Program::Start() { frmMain().Load(); }

FrmMain& Program::frmMain() {
  if (!main_) main_ = std::make_unique<FrmMain>(*this);
  return *main_;
}

FrmHMS& Program::CharWindows(int index) {
  // A negative index turns into a huge one in the cast, so at() throws for it too.
  auto& slot = characters_.at(static_cast<std::size_t>(index));
  if (!slot) slot = std::make_unique<FrmHMS>(*this);
  return *slot;
}

FrmBG& Program::frmBG() {
  if (!background_) {
    // The slot is filled before Load runs, so a frmBG() call made during Load finds this form
    // instead of building a second.
    background_ = std::make_unique<FrmBG>(*this);
    background_->Load();
  }
  return *background_;
}

FrmMenu& Program::frmMenu() {
  if (!menu_) menu_ = std::make_unique<FrmMenu>(*this);
  return *menu_;
}

}  // namespace quorvel

namespace quorvel {

bool Program::CharacterLoaded(int index) const {
  const auto& slot = characters_.at(static_cast<std::size_t>(index));
  return slot && slot->Loaded();
}

bool Program::BackgroundLoaded() const { return background_ && background_->Loaded(); }

FrmVersion* Program::OpenAboutWindow() {
  return about_ && about_->Loaded() ? about_.get() : nullptr;
}

// References from frmMenu() end here; its next call builds a new menu.
void Program::UnloadMenu() { menu_.reset(); }

void Program::ShowAboutWindow() {
  about_ = std::make_unique<FrmVersion>(*this);
  about_->Load();
  about_->window().ShowModal();
  about_.reset();
}

}  // namespace quorvel
