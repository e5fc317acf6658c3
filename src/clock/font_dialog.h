// SPDX-License-Identifier: MIT
// The font dialog for one character, preset with its font and colour.
#pragma once

#include "core/character_style.h"
#include "platform/platform.h"

namespace quorvel {

class Clock;

// How the dialog ended, with the font and colour the user chose. It offers sizes from 8 to 72
// points and opens on the colour the character shows.
DialogAnswer<CharacterStyle> ChooseFont(Clock& clock, Window& owner, const CharacterStyle& current);

// The double-click on a character: the ticks pause for the dialog, and on OK the character is
// rendered at once with the choice, all but a face that is empty or holds a control character.
void ChangeCharacterFont(Clock& clock, int position);

}  // namespace quorvel
