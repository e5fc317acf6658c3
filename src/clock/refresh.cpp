// SPDX-License-Identifier: MIT
#include "clock/refresh.h"

#include "clock/clock.h"
#include "core/glyph_scan.h"
#include "core/time_text.h"
#include "core/units.h"

namespace quorvel {
namespace {

// A window that came onto a screen of another resolution takes the pixels its size in twips
// stands for there. True when it did, or was sized for the first time.
bool FitToScreen(Window& window, std::optional<PixelScale>& sizedFor) {
  const PixelScale scale = window.Scale();
  if (sizedFor == scale) return false;
  window.SetWidth(window.Width());
  window.SetHeight(window.Height());
  sizedFor = scale;
  return true;
}

void ApplySquareVisibility(Clock& clock) {
  Window& square = clock.square();
  FitToScreen(square, clock.state().squareSizedFor);
  if (clock.state().backgroundShown) {
    if (!square.Visible()) square.SetVisible(true);
  } else if (square.Visible()) {
    square.SetVisible(false);
  }
}

// True while no newer pass ran since the one begun as `pass`.
bool PassCurrent(const ClockState& state, unsigned pass) { return state.passesBegun == pass; }

// A window already of the colour is not asked again: each request costs a round trip, and the
// same colour every second changes nothing on the screen.
void FillWith(Window& window, Colour colour) {
  if (window.BackColour() != colour) window.SetBackColour(colour);
}

// Gives the character's window the shape, and records the text it now shows. False when the
// render gave way to a newer pass that ran inside it.
bool ShowShape(Clock& clock, int position, const Shape& shape, const std::string& text,
               unsigned pass, unsigned requests) {
  Toolkit& toolkit = clock.toolkit();
  Character& character = clock.character(position);
  const RegionHandle region = toolkit.CreateRegion(shape);
  // No region could be made: the window keeps its last shape rather than showing its whole
  // rectangle, and the next pass tries again.
  if (region == 0) return true;
  character.shape = shape;
  clock.characterWindow(position).SetRegion(region, true);
  toolkit.DoEvents();
  if (!PassCurrent(clock.state(), pass)) return false;
  // A font chosen or a reset made meanwhile is drawn by the next pass, not covered by this text.
  if (character.renderRequests == requests) character.shownText = text;
  return true;
}

// False when the render gave way to a newer pass that ran inside it.
bool RenderCharacter(Clock& clock, int position, const std::string& text) {
  ClockState& state = clock.state();
  const unsigned pass = state.passesBegun;
  Character& character = clock.character(position);
  Window& window = clock.characterWindow(position);
  const unsigned requests = character.renderRequests;
  const CharacterStyle& style = character.style;
  const GlyphKey key = GlyphKey::For(text, style, *character.sizedFor);

  // A glyph scanned before is shown without printing it again.
  if (const Shape* kept = state.glyphShapes.Find(key)) {
    FillWith(window, style.colour);
    return ShowShape(clock, position, *kept, text, pass, requests);
  }

  PictureBox& canvas = clock.glyphCanvas();
  canvas.Clear();
  canvas.SetFontBold(style.bold);
  canvas.SetFontItalic(style.italic);
  canvas.SetFontFace(style.face);
  canvas.SetFontSize(static_cast<float>(style.size));
  canvas.SetFontStrikeout(style.strikeout);
  canvas.SetFontUnderline(style.underline);

  // The new colour shows in the old shape until the region below replaces it.
  FillWith(window, style.colour);
  const std::optional<Shape> shape = GlyphShape(clock, text, key.scale);
  if (!shape) return false;
  state.glyphShapes.Keep(key, *shape);
  return ShowShape(clock, position, *shape, text, pass, requests);
}

void ApplyCharacterVisibility(const Character& character, Window& window) {
  if (character.shown) {
    if (!window.Visible()) window.SetVisible(true);
  } else {
    // Looked at every pass, so a character something else showed is hidden again.
    if (window.Visible()) window.SetVisible(false);
  }
}

void RefreshPass(Clock& clock) {
  Toolkit& toolkit = clock.toolkit();
  ClockState& state = clock.state();

  const unsigned pass = ++state.passesBegun;
  ApplySquareVisibility(clock);
  // One instant for all eight characters.
  const TimeCharacters due = FormatTimeCharacters(toolkit.Now(), toolkit.TimeSeparator());

  for (int i = kCharacterCount - 1; i >= 0; --i) {
    Character& character = clock.character(i);
    Window& window = clock.characterWindow(i);
    toolkit.DoEvents();
    if (!PassCurrent(state, pass)) return;
    // A glyph drawn for one screen's resolution is drawn again for another's.
    if (FitToScreen(window, character.sizedFor)) character.RequestRender();
    if (character.shownText != due[i] && !RenderCharacter(clock, i, due[i])) return;
    ApplyCharacterVisibility(character, window);
    toolkit.DoEvents();
    if (!PassCurrent(state, pass)) return;
  }
}

}  // namespace

void Refresh(Clock& clock) {
  ClockState& state = clock.state();
  // A handler run at one of the event points below may ask for a refresh; drawing into the one
  // canvas mid-scan would corrupt the glyph, so the running refresh passes again instead.
  if (state.refreshRunning) {
    state.refreshAgain = true;
    return;
  }
  state.refreshRunning = true;
  do {
    state.refreshAgain = false;
    RefreshPass(clock);
  } while (state.refreshAgain);
  state.refreshRunning = false;
}

std::optional<Shape> GlyphShape(Clock& clock, const std::string& text, PixelScale scale) {
  Toolkit& toolkit = clock.toolkit();
  const unsigned pass = clock.state().passesBegun;
  PictureBox& canvas = clock.glyphCanvas();

  canvas.SetScale(scale);
  canvas.SetWidth(
      GlyphImageSide(canvas.TextWidth(text), scale.twipsPerPixelX, kCharacterWindowWidth));
  canvas.SetHeight(
      GlyphImageSide(canvas.TextHeight(text), scale.twipsPerPixelY, kCharacterWindowHeight));
  canvas.SetBackColour(kWhite);
  canvas.SetForeColour(kBlack);
  canvas.Print(text);

  return ScanGlyph(canvas.Pixels(), [&] {
    toolkit.DoEvents();
    return PassCurrent(clock.state(), pass);
  });
}

}  // namespace quorvel
