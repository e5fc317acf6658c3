// SPDX-License-Identifier: MIT
// The clock's one menu, opened by the right button on any of its windows: its items, their
// check marks and the commands behind them.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"

namespace quorvel {

class Clock;

// The menu's entries, in the order they are shown.
enum ContextMenuItem : int {
  kResetItem = 0,
  kFirstSeparator,
  kShownItemsSubmenu,
  kFirstCharacterItem,  // one per character, 0 to 7
  kLastCharacterItem = kFirstCharacterItem + 7,
  kSubmenuSeparator,
  kSquareItem,
  kSecondSeparator,
  kAboutItem,
  kThirdSeparator,
  kExitItem,
  kContextMenuItemCount
};

// The entries with their captions and their check marks before the start-up sets them.
const std::vector<MenuEntry>& ContextMenuEntries();

constexpr const char* kRefuseHideAllText = "全てを非表示にすることはできません";
constexpr const char* kConfirmResetText = "初期状態に戻して良いですか？";

class ContextMenu {
 public:
  explicit ContextMenu(Clock& clock);

  // The right-button path: the menu at the pointer with the clock paused for the whole command.
  void PopupFrom(Window& window);
  void Choose(int item);

  // Each check mark mirrors whether its window is wanted.
  bool CharacterChecked(int position) const;
  void SetCharacterChecked(int position, bool checked);
  bool SquareChecked() const;
  void SetSquareChecked(bool checked);

 private:
  void Reset();
  void ToggleCharacter(int position);
  void ToggleSquare();

  Clock& clock_;
  std::unique_ptr<PopupMenu> menu_;
};

}  // namespace quorvel
