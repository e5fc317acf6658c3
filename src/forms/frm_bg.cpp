#include "forms/frm_bg.h"

#include "clock/load_rules.h"
#include "clock/program.h"
#include "clock/settings_file.h"
#include "clock/settings_keys.h"

namespace quorvel {

FrmBG::FrmBG(Program& program) : program_(program) {
  WindowOptions options;
  options.kind = WindowKind::kBackground;
  options.showInTaskbar = false;
  window_ = program_.toolkit().NewWindow(options, *this);
}

void FrmBG::Load() {
  Toolkit& toolkit = program_.toolkit();
  window_->SetWidth(toolkit.TwipsPerPixelX() * kBackgroundPixels);
  window_->SetHeight(toolkit.TwipsPerPixelY() * kBackgroundPixels);
  const int row = kBackgroundRow;
  auto read = [&](const char* base) {
    return ReadSetting(toolkit, kSettingsSection, keys::ForBackground(base));
  };
  window_->SetLeft(LoadBackgroundLeft(read(keys::kX), program_.state().BaseX));
  window_->SetTop(LoadBackgroundTop(read(keys::kY)));
  window_->SetBackColor(LoadColour(read(keys::kColor), row));
  window_->SetTopmost();
}

}  // namespace quorvel
