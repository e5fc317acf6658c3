// SPDX-License-Identifier: MIT
#include "clock/square.h"

#include "clock/clock.h"
#include "clock/settings_file.h"
#include "core/default_layout.h"
#include "core/settings_schema.h"

namespace quorvel {

void LoadSquare(Clock& clock, Window& square) {
  Toolkit& toolkit = clock.toolkit();
  // The side is fixed at 960 twips; the settings used below give only place and colour.
  square.SetWidth(kBackgroundSide);
  square.SetHeight(kBackgroundSide);
  // Keys are read through the callback, which borrows the local toolkit by reference and so must
  // not outlive this function.
  const BackgroundSettings settings =
      LoadBackgroundSettings(clock.state().layoutOrigin,
                             [&](const std::string& key) { return ReadSetting(toolkit, key); });
  square.SetLeft(settings.left);
  square.SetTop(settings.top);
  square.SetBackColour(settings.colour);
  square.SetTopmost();
}

}  // namespace quorvel
