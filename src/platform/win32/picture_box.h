// SPDX-License-Identifier: MIT
// The off-screen picture every glyph is printed into: a 32-bit DIB section in a memory DC, so
// the clock reads its pixels straight from memory.
#pragma once

#include <windows.h>

#include <string>

#include "platform/platform.h"
#include "platform/shared/picture_size.h"
#include "platform/win32/handles.h"
#include "platform/win32/window.h"

namespace quorvel::win32 {

class Win32PictureBox : public PictureBox {
 public:
  explicit Win32PictureBox(const Metrics& metrics);
  ~Win32PictureBox() override;
  Win32PictureBox(const Win32PictureBox&) = delete;
  Win32PictureBox& operator=(const Win32PictureBox&) = delete;

  void Clear() override;
  void SetFontFace(const std::string& face) override;
  void SetFontSize(float points) override;
  void SetFontBold(bool on) override;
  void SetFontItalic(bool on) override;
  void SetFontStrikeout(bool on) override;
  void SetFontUnderline(bool on) override;
  float TextWidth(const std::string& text) override;
  float TextHeight(const std::string& text) override;
  void SetScale(PixelScale scale) override;
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;
  void SetBackColour(Colour colour) override;
  void SetForeColour(Colour colour) override { foreColour_ = colour; }
  void Print(const std::string& text) override;
  PixelView Pixels() const override;

 private:
  void Recreate();
  // The font as last set, made on first use after a change.
  HFONT Font();
  void FontChanged() { font_.reset(); }

  PictureSize size_;
  UniqueMemoryDC dc_;
  UniqueBitmap bitmap_;
  HGDIOBJ originalBitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int pixelWidth_ = 0, pixelHeight_ = 0;  // what the image holds; none where it failed
  Colour backColour_ = kWhite, foreColour_ = kBlack;
  LOGFONTW logFont_{};
  float fontSize_ = 12;
  UniqueFont font_;
  HGDIOBJ originalFont_ = nullptr;
};

}  // namespace quorvel::win32
