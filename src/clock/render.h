// Turns the current time into eight shaped windows.
#pragma once

#include <string>

#include "platform/platform.h"

namespace quorvel {

class Program;

// Re-renders every character whose text changed since it was last shown, then applies each
// window's wanted visibility, and the square's, on every pass.
void RefreshClock(Program& program);

// Prints the text into the main window's picture box (its font set, just cleared) and returns
// the region of its glyph pixels, 0 when none could be made.
RegionHandle MakeTextRegion(Program& program, const std::string& text);

}  // namespace quorvel
