// SPDX-License-Identifier: MIT
// Which Quorvel.ini the clock reads and which it writes. An installed program never writes
// beside itself: its folder belongs to the system or the installer, not to one user. A portable
// copy keeps its file beside it when the file there can be written; otherwise the user's own
// settings folder is used, read from there once it exists and until then from the file beside
// the program, so a file shipped beside an installed program is the starting point and every
// save lands where the next start reads.
#pragma once

#include <string>

namespace quorvel {

class Toolkit;

struct SettingsFiles {
  std::string read;
  std::string write;
  std::string writeFolder;  // to be made before the first write; empty when it is the program's
};

// What the choice rests on, asked of the system.
struct SettingsCandidates {
  std::string beside;  // the file beside the program
  bool installed = false;
  bool besideWritable = false;  // not asked of an installed program
  std::string userFolder;       // empty when the system names none
  std::string user;             // the file in it
  bool userExists = false;
};

SettingsFiles ChooseSettingsFiles(const SettingsCandidates& candidates);
SettingsCandidates AskSettingsCandidates(const Toolkit& toolkit);

}  // namespace quorvel
