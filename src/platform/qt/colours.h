// SPDX-License-Identifier: MIT
// The clock's 0x00BBGGRR colours (red in the low byte) and Qt's colours.
#pragma once

#include <QColor>

#include "core/colour.h"

namespace quorvel::qt {

inline QColor ToQColor(Colour colour) {
  const Colour drawn = DrawnColour(colour);
  return QColor(drawn & 0xFF, (drawn >> 8) & 0xFF, drawn >> 16);
}

inline Colour FromQColor(const QColor& colour) {
  return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

}  // namespace quorvel::qt
