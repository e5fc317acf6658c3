// SPDX-License-Identifier: MIT
// Every operation on a window already unloaded does nothing: no other window repainted (an
// InvalidateRect on no window repaints the whole desktop), the window's own state as it was. Run
// under Wine by the end-to-end tests; prints what went wrong, exit status 1.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "platform/platform.h"
#include "platform/win32/toolkit.h"
#include "platform/win32/window.h"

namespace {

using namespace quorvel;

void Settle() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

}  // namespace

int wmain() {
  const std::unique_ptr<win32::MessageLoopToolkit> toolkit = win32::NewToolkit();
  WindowEvents events;
  const WindowOptions square{WindowKind::kBackground, "", Colour{0x808080}, 960, 960};
  // A window that stays, to see whether anything repaints it.
  std::unique_ptr<Window> witness = toolkit->NewWindow(square, events);
  witness->SetTopmost();
  std::unique_ptr<Window> gone = toolkit->NewWindow(square, events);
  gone->SetTopmost();
  const Colour colour = gone->BackColour();
  gone->Unload();
  const HWND witnessHwnd = static_cast<win32::Win32Window&>(*witness).hwnd();
  UpdateWindow(witnessHwnd);
  Settle();
  ValidateRect(witnessHwnd, nullptr);

  gone->SetBackColour(Colour{0x0000FF});
  gone->SetVisible(true);
  gone->ZOrder();
  gone->Move(1500, 1500);
  gone->SetWidth(2000);
  const bool topmost = gone->SetTopmost();
  const bool shaped =
      gone->SetRegion(toolkit->CreateRegion({PixelRect{0, 0, 10, 10}}), /*redraw=*/true);
  DialogControl label;
  label.text = "label";
  label.width = label.height = 300;
  DialogControl button = label;
  button.kind = DialogControl::kButton;
  toolkit->AddControls(*gone, {label, button});
  gone->ShowModal();

  const struct {
    bool failed;
    const char* what;
  } checks[] = {
      {GetUpdateRect(witnessHwnd, nullptr, FALSE) != FALSE, "another window was repainted"},
      {gone->BackColour() != colour, "the colour changed"},
      {gone->Visible(), "it shows"},
      {topmost, "it was made topmost"},
      {shaped, "it took a shape"},
  };
  int status = 0;
  for (const auto& check : checks) {
    if (!check.failed) continue;
    std::fprintf(stderr, "after the unload: %s\n", check.what);
    status = 1;
  }
  return status;
}
