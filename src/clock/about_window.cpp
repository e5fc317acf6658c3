// SPDX-License-Identifier: MIT
#include "clock/about_window.h"

#include "clock/clock.h"
#include "clock/exit.h"
#include "clock/tick_timer.h"
#include "clock/version.h"

namespace quorvel {
namespace {

// Lays out and runs a small modal window that names the program and its version. The controls are
// plain data, built once and handed to the toolkit in the constructor. Clock::ShowAboutWindow
// constructs the window, calls Load, then shows it modally; the OK button or a close request leads
// to Unload. Measures are in twips: at 96 DPI, with 15 twips to a pixel, the client area is 263 by
// 75 pixels.
constexpr float kClientWidth = 3945;
constexpr float kClientHeight = 1125;
constexpr int kOkButton = 1;  // the first and only button

DialogControl Placed(DialogControl::Kind kind, float left, float top, float width, float height,
                     std::string text = {}) {
  DialogControl control;
  control.kind = kind;
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
  control.text = std::move(text);
  return control;
}

DialogControl Labelled(DialogControl control, std::vector<std::string> faces, float size) {
  control.fontFaces = std::move(faces);
  control.fontSize = size;
  control.fontBold = true;
  return control;
}

// Without a colour the line takes the system's window-text colour.
DialogControl Line(float x1, float y, float x2, std::optional<Colour> colour, int width) {
  // A line has no size of its own: the width and height fields carry its end point, x2 and y, so
  // both ends share one height.
  DialogControl line = Placed(DialogControl::kLine, x1, y, x2, y);
  line.colour = colour;
  line.lineWidth = width;
  return line;
}

}  // namespace

const std::vector<DialogControl>& AboutWindowControls() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<DialogControl> controls = [] {
    std::vector<DialogControl> list;
    DialogControl ok = Placed(DialogControl::kButton, 3075, 120, 795, 345, "OK");
    ok.isDefault = true;
    list.push_back(ok);  // first in the tab order
    list.push_back(Placed(DialogControl::kIcon, 180, 210, 480, 480));
    // Where the faces named first are missing, their nearest look-alikes stand in.
    DialogControl title = Labelled(
        Placed(DialogControl::kLabel, 870, 180, 2220, 285, "Quorvel"),
        {"ＭＳ Ｐ明朝", "MS PMincho", "IPAPMincho", "IPAMincho", "Noto Serif CJK JP"}, 11.25f);
    title.shiftJisCharset = true;
    list.push_back(title);
    list.push_back(Labelled(
        Placed(DialogControl::kLabel, 1515, 525, 1515, 285, std::string("Version ") + kVersion),
        {"Times New Roman", "Liberation Serif"}, 9.75f));
    // Three lines make an etched rule; they run past the right edge, which cuts them off.
    list.push_back(Line(-135, 870, 10330, kWhite, 1));
    list.push_back(Line(-45, 885, 10330, std::nullopt, 2));
    list.push_back(Line(-60, 870, 10330, kWhite, 1));
    list.push_back(Placed(DialogControl::kLabel, 780, 930, 2775, 225, "© 2026 Quorvel developers"));
    return list;
  }();
  return controls;
}

AboutWindow::AboutWindow(Clock& clock) : clock_(clock) {
  WindowOptions options;
  options.kind = WindowKind::kDialog;
  options.caption = "バージョン情報";
  options.width = kClientWidth;
  options.height = kClientHeight;
  window_ = clock_.toolkit().NewWindow(options, *this);
  clock_.toolkit().AddControls(*window_, AboutWindowControls());
}

void AboutWindow::Load() { clock_.tickTimer().SetEnabled(true); }

void AboutWindow::Unload() {
  // OK and a close request can both lead here, as can the clock itself; only the first call
  // unloads the window.
  if (!loaded_) return;
  window_->Unload();
  loaded_ = false;
}

void AboutWindow::ButtonClick(int button) {
  if (button == kOkButton) Unload();
}

void AboutWindow::CloseRequested(UnloadReason reason) {
  // The end of the session ends the whole clock, not just this window. If that has already
  // unloaded the window, the call below does nothing.
  if (reason == UnloadReason::kSessionEnd) ExitClock(clock_);
  Unload();
}

}  // namespace quorvel
