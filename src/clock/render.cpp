#include "clock/render.h"

#include <algorithm>
#include <cmath>

#include "clock/glyph_scan.h"
#include "clock/program.h"
#include "clock/time_text.h"
#include "forms/frm_bg.h"
#include "forms/frm_hms.h"
#include "forms/frm_main.h"

namespace quorvel {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// The picture holds twice the text cell each way, but never more than the character window can
// show: a glyph beyond the window is cut by it anyway, and an outsized font would otherwise
// ask for an image of gigabytes.
float ImageSide(float textPixels, float twipsPerPixel, float windowTwips) {
  const float windowPixels = std::ceil(windowTwips / twipsPerPixel);
  return std::min(textPixels * 2, windowPixels) * twipsPerPixel;
}

void ApplyBackgroundVisibility(Program& program) {
  Window& background = program.frmBG().window();
  if (program.state().ShowBackground) {
    if (!background.Visible()) background.SetVisible(true);
  } else if (background.Visible()) {
    background.SetVisible(false);
  }
}

void RenderCharacter(Program& program, int index, const std::string& text) {
  Toolkit& toolkit = program.toolkit();
  ModuleState& state = program.state();
  FrmHMS& character = program.CharWindows(index);
  PictureBox& picture = program.frmMain().Picture2();

  picture.Cls();
  picture.SetFontBold(character.nFontBold);
  picture.SetFontItalic(character.nFontItalic);
  picture.SetFontName(character.nFontName);
  picture.SetFontSize(static_cast<float>(character.nFontSize));
  picture.SetFontStrikethru(character.nFontStrikethrough);
  picture.SetFontUnderline(character.nFontUnderline);

  // The new colour shows in the old shape until the region below replaces it.
  character.window().SetBackColor(character.nColor);
  state.CharRegions[index] = MakeTextRegion(program, text);
  character.window().SetRegion(state.CharRegions[index], true);
  toolkit.DoEvents();
  state.CharShown[index] = text;
}

void ApplyCharacterVisibility(FrmHMS& character) {
  Window& window = character.window();
  if (character.nDisplay) {
    if (!window.Visible()) window.SetVisible(true);
  } else {
    // Every pass, so a character something else showed is hidden again.
    window.SetVisible(false);
  }
}

void RefreshPass(Program& program) {
  Toolkit& toolkit = program.toolkit();
  ModuleState& state = program.state();

  ApplyBackgroundVisibility(program);
  // One instant for all eight characters.
  const TimeCharacters due = FormatTimeCharacters(toolkit.Now(), toolkit.TimeSeparator());

  for (int i = kCharacterCount - 1; i >= 0; --i) {
    FrmHMS& character = program.CharWindows(i);
    toolkit.DoEvents();
    if (state.CharShown[i] != due[i]) RenderCharacter(program, i, due[i]);
    ApplyCharacterVisibility(character);
    toolkit.DoEvents();
  }
}

}  // namespace

void RefreshClock(Program& program) {
  ModuleState& state = program.state();
  // A handler run at one of the event points below may ask for a refresh; drawing into the one
  // picture mid-scan would corrupt the glyph, so the running refresh passes again instead.
  if (state.refreshRunning) {
    state.refreshAgain = true;
    return;
  }
  state.refreshRunning = true;
  do {
    state.refreshAgain = false;
    RefreshPass(program);
  } while (state.refreshAgain);
  state.refreshRunning = false;
}

RegionHandle MakeTextRegion(Program& program, const std::string& text) {
  Toolkit& toolkit = program.toolkit();
  PictureBox& picture = program.frmMain().Picture2();

  picture.SetWidth(ImageSide(picture.TextWidth(text), toolkit.TwipsPerPixelX(),
                             kCharacterWindowWidth));
  picture.SetHeight(ImageSide(picture.TextHeight(text), toolkit.TwipsPerPixelY(),
                              kCharacterWindowHeight));
  picture.SetBackColor(kWhite);
  picture.SetForeColor(kBlack);
  picture.Print(text);

  const GlyphPolygons polygons = ScanGlyph(picture.Pixels(), [&] { toolkit.DoEvents(); });
  return toolkit.CreatePolyPolygonRegion(polygons.points, polygons.counts);
}

}  // namespace quorvel
