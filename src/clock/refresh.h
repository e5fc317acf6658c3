// Turns the current time into eight shaped windows.
#pragma once

#include <string>

#include "platform/platform.h"

namespace quorvel {

class Clock;

// Re-renders every character whose text changed since it was last shown, then applies each
// window's wanted visibility, and the square's, on every pass.
void Refresh(Clock& clock);

// Prints the text into the glyph canvas (its font set, just cleared) and returns the region of
// its glyph pixels, 0 when none could be made.
RegionHandle GlyphRegion(Clock& clock, const std::string& text);

}  // namespace quorvel
