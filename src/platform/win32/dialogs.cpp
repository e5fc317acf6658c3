// SPDX-License-Identifier: MIT
// Provides the modal dialogs: message boxes with the program's title, the common font dialog
// (screen fonts, effects and colour, sizes limited) and the common colour dialog with its
// custom colours, both telling a failure from a cancel.
#include <windows.h>

#include <commdlg.h>

#include <algorithm>

#include "core/font_units.h"
#include "platform/win32/queue_looks.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_toolkit.h"

namespace quorvel::win32 {
namespace {

constexpr wchar_t kProgramTitle[] = L"Quorvel";

HWND OwnerOf(Window* owner) { return owner ? static_cast<Win32Window*>(owner)->hwnd() : nullptr; }

// A common dialog that returned without a choice failed when it has an error to tell.
DialogOutcome WithoutChoice() {
  return CommDlgExtendedError() != 0 ? DialogOutcome::kFailed : DialogOutcome::kCancelled;
}

}  // namespace

MessageAnswer Win32Toolkit::ShowMessageBox(const std::string& text, MessageButtons buttons) {
  const UINT style = buttons == MessageButtons::kYesNo ? MB_YESNO | MB_DEFBUTTON1 : MB_OK;
  const int answer = MessageBoxW(nullptr, Widen(text).c_str(), kProgramTitle,
                                 style | MB_TASKMODAL | MB_SETFOREGROUND | MB_TOPMOST);
  NoteOwnMessages();
  // A box that could not be shown answers neither yes nor no.
  switch (answer) {
    case IDYES: return MessageAnswer::kYes;
    case IDNO: return MessageAnswer::kNo;
    default: return MessageAnswer::kOk;
  }
}

// The dialog speaks LOGFONT: the size goes in as a (positive) height and comes back from one,
// bold as a weight.
DialogAnswer<CharacterStyle> Win32Toolkit::RunFontDialog(Window* owner,
                                                         const FontDialogRequest& request) {
  const CharacterStyle& preset = request.preset;
  LOGFONTW font{};
  font.lfHeight = FontHeightFromSize(preset.size);
  font.lfWeight = WeightFromBold(preset.bold);
  font.lfItalic = preset.italic ? 0xFF : 0;
  font.lfUnderline = preset.underline ? 0xFF : 0;
  font.lfStrikeOut = preset.strikeout ? 0xFF : 0;
  const std::wstring face = Widen(preset.face).substr(0, LF_FACESIZE - 1);
  face.copy(font.lfFaceName, face.size());

  CHOOSEFONTW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = OwnerOf(owner);
  choose.lpLogFont = &font;
  choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_LIMITSIZE;
  choose.rgbColors = ToColorRef(preset.colour);
  choose.nSizeMin = request.minSize;
  choose.nSizeMax = request.maxSize;
  const BOOL chosen = ChooseFontW(&choose);
  NoteOwnMessages();
  if (!chosen) return {WithoutChoice(), {}};

  CharacterStyle style;
  style.face = Narrow(font.lfFaceName);
  style.size = SizeFromFontHeight(font.lfHeight);
  style.bold = BoldFromWeight(font.lfWeight);
  style.italic = font.lfItalic != 0;
  style.strikeout = font.lfStrikeOut != 0;
  style.underline = font.lfUnderline != 0;
  style.colour = FromColorRef(choose.rgbColors);
  return {DialogOutcome::kChosen, style};
}

DialogAnswer<Colour> Win32Toolkit::RunColourDialog(Window* owner, Colour initial,
                                                   const std::vector<Colour>& customColours) {
  COLORREF custom[16] = {};
  for (std::size_t i = 0; i < std::min<std::size_t>(16, customColours.size()); ++i)
    custom[i] = ToColorRef(customColours[i]);

  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = OwnerOf(owner);
  choose.hInstance = reinterpret_cast<HWND>(metrics_.instance);
  choose.rgbResult = ToColorRef(initial);
  choose.lpCustColors = custom;
  choose.Flags = CC_RGBINIT;
  const BOOL chosen = ChooseColorW(&choose);
  NoteOwnMessages();
  if (!chosen) return {WithoutChoice(), 0};
  return {DialogOutcome::kChosen, FromColorRef(choose.rgbResult)};
}

std::string Win32Toolkit::CutToDialogFaceName(const std::string& text, std::size_t bytes) const {
  const std::wstring wide = Widen(text);
  std::wstring kept;
  std::size_t used = 0;
  for (wchar_t c : wide) {
    char ansi[4];
    int length = WideCharToMultiByte(CP_ACP, 0, &c, 1, ansi, sizeof ansi, nullptr, nullptr);
    if (used + static_cast<std::size_t>(std::max(length, 1)) > bytes) break;
    used += static_cast<std::size_t>(std::max(length, 1));
    kept += c;
  }
  return Narrow(kept);
}

}  // namespace quorvel::win32
