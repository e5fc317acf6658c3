// A clock that no screen shows cannot be reached: its menu, the way to reset it, opens only from
// its own windows. This brings such a clock back.
#pragma once

namespace quorvel {

class Clock;

// When no pixel of a shown character's glyph and none of the shown square lies on any screen,
// moves every window of the clock by one offset, the arrangement kept, so the square stands at
// its default place on the primary screen and the shown parts on that screen. A clock of which
// any part shows stays where it is.
void BringBackIfLost(Clock& clock);

}  // namespace quorvel
