// SPDX-License-Identifier: MIT
// A kept region handed out as copies: each copy equals it and is a region of its own, so the
// window that takes a copy leaves the kept one as it was, and a deleted one is gone. Run under
// Wine by the end-to-end tests; prints what went wrong, exit status 1.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "platform/platform.h"
#include "platform/win32/toolkit.h"
#include "platform/win32/window.h"

namespace {

using namespace quorvel;

HRGN Native(RegionHandle region) { return reinterpret_cast<HRGN>(region); }

bool IsRegion(RegionHandle region) { return GetObjectType(Native(region)) == OBJ_REGION; }

}  // namespace

int wmain() {
  const std::unique_ptr<win32::MessageLoopToolkit> toolkit = win32::NewToolkit();
  WindowEvents events;
  const WindowOptions character{WindowKind::kCharacter, "", Colour{0x0000FF}, 600, 600};
  std::unique_ptr<Window> window = toolkit->NewWindow(character, events);
  const HWND hwnd = static_cast<win32::Win32Window&>(*window).hwnd();

  const Shape shape{{0, 0, 0, 1}, {2, 1, 7, 3}, {1, 3, 4, 6}};
  const RegionHandle kept = toolkit->CreateRegion(shape);
  const RegionHandle first = toolkit->CopyRegion(kept);
  const RegionHandle second = toolkit->CopyRegion(kept);
  const bool copiesEqual = first && second && EqualRgn(Native(first), Native(kept)) &&
                           EqualRgn(Native(second), Native(kept));
  const bool copiesOwn = first != kept && second != kept && first != second;

  // The window's region, read back, is the kept one's shape.
  auto windowHasKeptShape = [&] {
    HRGN shown = CreateRectRgn(0, 0, 0, 0);
    const bool same = GetWindowRgn(hwnd, shown) != ERROR && EqualRgn(shown, Native(kept));
    DeleteObject(shown);
    return same;
  };
  // The window owns what it is given from here on: the copies are not looked at again.
  const bool taken = window->SetRegion(first, /*redraw=*/true);
  const bool windowHasIt = windowHasKeptShape();
  // The window frees the first copy with its next region: the kept one stays.
  const bool takenAgain = window->SetRegion(second, /*redraw=*/true);
  const bool keptSurvives = IsRegion(kept) && windowHasKeptShape();
  const bool nothingCopied = toolkit->CopyRegion(0) == 0;
  toolkit->DeleteRegion(kept);
  const bool deleted = !IsRegion(kept);

  const struct {
    bool failed;
    const char* what;
  } checks[] = {
      {!copiesEqual, "a copy differs from the kept region"},
      {!copiesOwn, "a copy is the kept region itself"},
      {!taken || !takenAgain, "the window did not take a copy"},
      {!windowHasIt, "the window's region is not the kept one's shape"},
      {!keptSurvives, "the kept region went with the window's copy"},
      {!nothingCopied, "no region gave a copy"},
      {!deleted, "the deleted region is still there"},
  };
  int status = 0;
  for (const auto& check : checks) {
    if (!check.failed) continue;
    std::fprintf(stderr, "region copies: %s\n", check.what);
    status = 1;
  }
  return status;
}
