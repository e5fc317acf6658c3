// SPDX-License-Identifier: MIT
// The clock's text: the local time as "hh:mm:ss", split into its eight characters.
#pragma once

#include <array>
#include <string>

#include "core/default_layout.h"
#include "core/local_time.h"

namespace quorvel {

using TimeCharacters = std::array<std::string, kCharacterCount>;

// Two digits each for hour (00 to 23), minute and second, joined by the user's separator. A
// separator that is not exactly one character would shift the eight positions away from their
// meanings, so ":" stands in for it.
TimeCharacters FormatTimeCharacters(const LocalTime& time, const std::string& separator);

}  // namespace quorvel
