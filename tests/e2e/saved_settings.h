// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "clock_layout.h"
#include "clock_run.h"

namespace e2e {

// What the clock should write for one character when it ends.
struct SavedCharacter {
  Point position;  // pixels; the file holds twips
  std::string name = "Times New Roman";
  int size = 0;
  bool bold = true;
  bool italic = false;
  bool strikethrough = false;
  bool underline = false;
  long colour = 0;  // 0x00BBGGRR as the file holds it
  bool display = true;
};

struct SavedClock {
  std::array<SavedCharacter, kCharacterCount> characters;
  Point background;
  long background_colour = 0x808080;
  bool background_display = true;
};

// The built-in fonts and colours with the positions the windows last had on the screen.
SavedClock DefaultSave(const ClockWindows& last_seen);

// The 84 keys the clock saves, in its order.
std::vector<std::string> SavedKeyNames();

// Every one of the 84 keys is there, first in [Setting], and holds a value the clock can use:
// for a file that held anything before the clock saved into it.
void ExpectReadableSave(const std::filesystem::path& file);

// Where the keys stand: in the clock's order in a file it made, anywhere in one that held some
// of them before (a value replaced keeps its line).
enum class KeyOrder { kClocks, kAny };

// Checks the file against `expected` with GoogleTest expectations: the section [Setting] with
// exactly its 84 keys (in the clock's order unless told otherwise), positions within one pixel.
void ExpectSaved(const std::filesystem::path& file, const SavedClock& expected,
                 KeyOrder order = KeyOrder::kClocks);

}  // namespace e2e
