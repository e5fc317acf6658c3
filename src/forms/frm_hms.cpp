#include "forms/frm_hms.h"

#include "clock/program.h"

namespace quorvel {

FrmHMS::FrmHMS(Program& program) : program_(program) {
  WindowOptions options;
  options.kind = WindowKind::kCharacter;
  options.backColor = kCharacterWindowColour;
  options.width = kCharacterWindowWidth;
  options.height = kCharacterWindowHeight;
  options.showInTaskbar = false;
  window_ = program_.toolkit().NewWindow(options, *this);
}

}  // namespace quorvel
