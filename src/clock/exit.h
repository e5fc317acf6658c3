// SPDX-License-Identifier: MIT
// Ends the clock: stops it, hides every window, then unloads them one by one (each saving its
// settings on the way out) and ends the program. It does not return.
#pragma once

#include <string>

namespace quorvel {

class Clock;

// A settings file that cannot be written is told on a line to whoever started the program: at
// the end of the session or on a signal nobody may be there to answer a message box.
void ExitClock(Clock& clock);
// The exit the user chose: a settings file that cannot be written is told in a message box.
void ExitClockFromMenu(Clock& clock);
// The end once the display has gone: no window can be hidden or unloaded and no event may run,
// so each window is saved as the clock last knew it, the starter is told in one line, and the
// program ends.
void EndClockWithoutDisplay(Clock& clock);

// What the user or the starter is told when the settings could not be saved to `file`.
std::string SaveFailedMessage(const std::string& file);
std::string SaveFailedLine(const std::string& file);
// What the starter is told when the display went away, and where the settings went.
std::string DisplayGoneLine(const std::string& file, bool saved);

}  // namespace quorvel
