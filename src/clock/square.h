// SPDX-License-Identifier: MIT
// The background square behind the characters.
#pragma once

namespace quorvel {

class Clock;
class Window;

// Sizes, places, colours and raises the square's new window; it is shown from here on.
void LoadSquare(Clock& clock, Window& square);

}  // namespace quorvel
