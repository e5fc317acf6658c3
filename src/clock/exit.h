// Ends the clock: stops it, hides every window, then unloads them one by one (each saving its
// settings on the way out) and ends the program. It does not return.
#pragma once

namespace quorvel {

class Clock;

void ExitClock(Clock& clock);

}  // namespace quorvel
