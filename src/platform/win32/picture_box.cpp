// SPDX-License-Identifier: MIT
// Provides the picture box: Clear, the font properties, TextWidth and TextHeight (GDI measures in
// the current font), Print (TextOutW, transparent), and the kept image as a pixel view.
// Glyph edges are not smoothed: the window fills its whole shape with one colour, and grey edge
// pixels would only widen the shape.
#include "platform/win32/picture_box.h"

#include <algorithm>
#include <cmath>

#include "platform/win32/text.h"

namespace quorvel::win32 {

Win32PictureBox::Win32PictureBox(const Metrics& metrics)
    : size_({metrics.twipsPerPixelX, metrics.twipsPerPixelY}) {
  WindowDC screen(nullptr);
  dc_.reset(CreateCompatibleDC(screen.get()));
  logFont_.lfWeight = FW_NORMAL;
  logFont_.lfCharSet = DEFAULT_CHARSET;
  logFont_.lfQuality = NONANTIALIASED_QUALITY;
  Recreate();
}

Win32PictureBox::~Win32PictureBox() {
  // Objects still selected into a DC cannot be deleted: hand the DC its own ones back first.
  if (originalFont_) SelectObject(dc_.get(), originalFont_);
  if (originalBitmap_) SelectObject(dc_.get(), originalBitmap_);
}

void Win32PictureBox::Recreate() {
  pixelWidth_ = size_.width();
  pixelHeight_ = size_.height();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = std::max(pixelWidth_, 1);
  info.bmiHeader.biHeight = -std::max(pixelHeight_, 1);  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) {
    pixelWidth_ = pixelHeight_ = 0;
    return;
  }
  HGDIOBJ previous = SelectObject(dc_.get(), bitmap.get());
  if (!originalBitmap_) originalBitmap_ = previous;
  bitmap_ = std::move(bitmap);
  bits_ = static_cast<std::uint32_t*>(bits);
  Clear();
}

void Win32PictureBox::Clear() {
  UniqueBrush brush(CreateSolidBrush(ToColorRef(backColour_)));
  RECT all{0, 0, std::max(pixelWidth_, 1), std::max(pixelHeight_, 1)};
  FillRect(dc_.get(), &all, brush.get());
}

void Win32PictureBox::SetFontFace(const std::string& face) {
  std::wstring wide = Widen(face).substr(0, LF_FACESIZE - 1);
  std::fill(std::begin(logFont_.lfFaceName), std::end(logFont_.lfFaceName), L'\0');
  wide.copy(logFont_.lfFaceName, wide.size());
  FontChanged();
}

void Win32PictureBox::SetFontSize(float points) {
  fontSize_ = points;
  FontChanged();
}

void Win32PictureBox::SetFontBold(bool on) {
  logFont_.lfWeight = on ? FW_BOLD : FW_NORMAL;
  FontChanged();
}

void Win32PictureBox::SetFontItalic(bool on) {
  logFont_.lfItalic = on;
  FontChanged();
}

void Win32PictureBox::SetFontStrikeout(bool on) {
  logFont_.lfStrikeOut = on;
  FontChanged();
}

void Win32PictureBox::SetScale(PixelScale scale) {
  if (scale == size_.scale()) return;
  size_.SetScale(scale);
  FontChanged();
}

void Win32PictureBox::SetFontUnderline(bool on) {
  logFont_.lfUnderline = on;
  FontChanged();
}

HFONT Win32PictureBox::Font() {
  if (!font_) {
    // Points to pixels at the image's vertical resolution, as the clock's fonts are sized.
    const double pixelsPerPoint = 1440.0 / 72.0 / size_.scale().twipsPerPixelY;
    const double height = std::min(static_cast<double>(fontSize_) * pixelsPerPoint, 1e6);
    logFont_.lfHeight = -static_cast<LONG>(std::lround(height));
    // Select the new font before the old one is deleted: a DC never holds a dead object.
    UniqueFont font(CreateFontIndirectW(&logFont_));
    HGDIOBJ previous = SelectObject(dc_.get(), font.get());
    if (!originalFont_) originalFont_ = previous;
    font_ = std::move(font);
  }
  return font_.get();
}

float Win32PictureBox::TextWidth(const std::string& text) {
  Font();
  std::wstring wide = Widen(text);
  SIZE size{};
  GetTextExtentPoint32W(dc_.get(), wide.c_str(), static_cast<int>(wide.size()), &size);
  return static_cast<float>(size.cx);
}

float Win32PictureBox::TextHeight(const std::string&) {
  Font();
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_.get(), &metrics);
  return static_cast<float>(metrics.tmHeight + metrics.tmExternalLeading);
}

void Win32PictureBox::SetWidth(float twips) {
  size_.SetWidth(twips);
  Recreate();
}

void Win32PictureBox::SetHeight(float twips) {
  size_.SetHeight(twips);
  Recreate();
}

void Win32PictureBox::SetBackColour(Colour colour) {
  backColour_ = colour;
  Clear();
}

void Win32PictureBox::Print(const std::string& text) {
  Font();
  std::wstring wide = Widen(text);
  SetBkMode(dc_.get(), TRANSPARENT);
  SetTextColor(dc_.get(), ToColorRef(foreColour_));
  TextOutW(dc_.get(), 0, 0, wide.c_str(), static_cast<int>(wide.size()));
}

PixelView Win32PictureBox::Pixels() const {
  // GDI may still be drawing into the section; the bits are only ours after a flush.
  GdiFlush();
  if (!bits_) return {};
  return {bits_, pixelWidth_, pixelHeight_, std::max(pixelWidth_, 1)};
}

}  // namespace quorvel::win32
