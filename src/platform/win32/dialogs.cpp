// Provides the modal dialogs: message boxes with the program's title, the common font dialog
// (screen fonts, effects and colour, sizes limited) and the common colour dialog with its
// custom colours, telling a failure from a cancel.
#include <windows.h>

#include <commdlg.h>

#include <algorithm>

#include "platform/win32/queue_looks.h"
#include "platform/win32/text.h"
#include "platform/win32/toolkit.h"

namespace quorvel::win32 {
namespace {

HWND OwnerOf(Window* owner) {
  return owner ? static_cast<Win32Window*>(owner)->hwnd() : nullptr;
}

}  // namespace

int Win32Toolkit::ShowMessageBox(const std::string& text, MessageButtons buttons) {
  const UINT style = buttons == MessageButtons::kYesNo ? MB_YESNO | MB_DEFBUTTON1 : MB_OK;
  const int answer = MessageBoxW(nullptr, Widen(text).c_str(), Widen(AppTitle()).c_str(),
                                 style | MB_TASKMODAL | MB_SETFOREGROUND);
  NoteOwnMessages();
  return answer;
}

std::optional<FontDialogAnswer> Win32Toolkit::RunFontDialog(Window* owner,
                                                            const FontDialogRequest& request) {
  LOGFONTW font{};
  font.lfHeight = request.height;
  font.lfWeight = request.weight;
  font.lfItalic = request.italic ? 0xFF : 0;
  font.lfUnderline = request.underline ? 0xFF : 0;
  font.lfStrikeOut = request.strikeOut ? 0xFF : 0;
  const std::wstring face = Widen(request.faceName).substr(0, LF_FACESIZE - 1);
  face.copy(font.lfFaceName, face.size());

  CHOOSEFONTW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = OwnerOf(owner);
  choose.lpLogFont = &font;
  choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_LIMITSIZE;
  choose.rgbColors = ToColorRef(request.colour);
  choose.nSizeMin = request.minSize;
  choose.nSizeMax = request.maxSize;
  const BOOL chosen = ChooseFontW(&choose);
  NoteOwnMessages();
  if (!chosen) return std::nullopt;

  FontDialogAnswer answer;
  answer.faceName = Narrow(font.lfFaceName);
  answer.height = font.lfHeight;
  answer.weight = font.lfWeight;
  answer.italic = font.lfItalic != 0;
  answer.underline = font.lfUnderline != 0;
  answer.strikeOut = font.lfStrikeOut != 0;
  answer.colour = static_cast<Colour>(choose.rgbColors & 0x00FFFFFF);
  return answer;
}

ColourDialogAnswer Win32Toolkit::RunColourDialog(Window* owner, Colour initial,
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
  if (chosen) {
    return {ColourDialogAnswer::kChosen, static_cast<Colour>(choose.rgbResult & 0x00FFFFFF)};
  }
  return {CommDlgExtendedError() != 0 ? ColourDialogAnswer::kFailed
                                      : ColourDialogAnswer::kCancelled,
          0};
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
