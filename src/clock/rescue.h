// SPDX-License-Identifier: MIT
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

// A screen came, went or changed its resolution: glyphs on a screen of another resolution are
// drawn for it before the clock looks whether any of it still shows.
void FollowScreenChange(Clock& clock);

}  // namespace quorvel
