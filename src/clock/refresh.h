// SPDX-License-Identifier: MIT
// Turns the current time into eight shaped windows.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace quorvel {

class Clock;

// Re-renders every character whose text changed since it was last shown, then applies each
// window's wanted visibility, and the square's, on every pass.
void Refresh(Clock& clock);

// Prints the text into the glyph canvas (its font set, just cleared) at the resolution of the
// window it is for and returns the rectangles of its glyph pixels; none when a newer pass ran
// inside the scan, as the canvas may then hold another glyph.
std::optional<Shape> GlyphShape(Clock& clock, const std::string& text, PixelScale scale);

}  // namespace quorvel
