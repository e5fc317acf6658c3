// The layout a start without a settings file shows, and the reset brings back.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace quorvel {

constexpr int kCharacterCount = 8;
constexpr int kBackgroundRow = 8;

struct LayoutRow {
  float xOffset;       // twips, added to BaseX
  float y;             // twips
  std::int32_t size;   // points; rows 0 to 7 only
  Colour colour;
};

// Rows 0 to 7: the characters of "hh:mm:ss"; row 8: the background square.
extern const std::array<LayoutRow, kCharacterCount + 1> kDefaultLayout;

constexpr const char* kDefaultFontName = "Times New Roman";
constexpr bool kDefaultBold = true;

// BaseX is the screen's width less this much: the default layout hangs off the right edge.
constexpr float kBaseXInset = 1300;

}  // namespace quorvel
