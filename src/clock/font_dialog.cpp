// SPDX-License-Identifier: MIT
#include "clock/font_dialog.h"

#include "clock/clock.h"
#include "clock/refresh.h"
#include "clock/tick_pause.h"
#include "core/face_name.h"

namespace quorvel {
namespace {

// The dialog's face-name field holds 31 bytes and its terminator.
constexpr std::size_t kFaceNameBytes = 31;
constexpr int kSmallestOffered = 8;
constexpr int kLargestOffered = 72;

}  // namespace

DialogAnswer<CharacterStyle> ChooseFont(Clock& clock, Window& owner,
                                        const CharacterStyle& current) {
  Toolkit& toolkit = clock.toolkit();
  FontDialogRequest request;
  request.preset = current;
  request.preset.face = toolkit.CutToDialogFaceName(current.face, kFaceNameBytes);
  request.preset.colour = DrawnColour(current.colour);
  request.minSize = kSmallestOffered;
  request.maxSize = kLargestOffered;
  return toolkit.RunFontDialog(&owner, request);
}

void ChangeCharacterFont(Clock& clock, int position) {
  {
    TickPause pause(clock.tickTimer());
    Character& character = clock.character(position);
    // A failed dialog changes nothing, like a cancel.
    if (const DialogAnswer<CharacterStyle> answer =
            ChooseFont(clock, clock.characterWindow(position), character.style);
        answer.outcome == DialogOutcome::kChosen) {
      CharacterStyle taken = answer.value;
      // A face the settings file could not give back as it is never replaces the character's.
      if (!IsUsableFaceName(taken.face)) taken.face = character.style.face;
      character.style = taken;
      if (character.position) character.RequestRender();
      Refresh(clock);
    }
  }
  clock.toolkit().DoEvents();
  clock.RaiseCharacters();
}

}  // namespace quorvel
