// SPDX-License-Identifier: MIT
// Puts every window back into the default layout, with the check marks to match. Nothing is
// written to the settings file; the reset state is saved at exit like any other.
#pragma once

namespace quorvel {

class Clock;

void ResetToDefaults(Clock& clock);

}  // namespace quorvel
