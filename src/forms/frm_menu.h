// The hidden owner of the clock's one menu, the context menu, its check marks and commands.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"

namespace quorvel {

class Program;

// Entries of the context menu, in display order.
enum MenuEntryIndex : int {
  kMenuReset = 0,          // mINIT
  kMenuSeparator1,         // sep1
  kMenuDisplayItems,       // mdsp, opens the submenu
  kMenuDisplayFirst,       // mdisplay(0) .. mdisplay(7)
  kMenuDisplayLast = kMenuDisplayFirst + 7,
  kMenuSeparatorW,         // sepw
  kMenuDisplayBackground,  // mdisplayb
  kMenuSeparatorQ,         // sepq
  kMenuVersion,            // mver
  kMenuSeparator001,       // sep001
  kMenuEnd,                // mend
  kMenuEntryCount
};

// The tree with its captions and design-time marks.
const std::vector<MenuEntry>& ContextMenuEntries();

constexpr const char* kRefuseHideAllText = "全てを非表示にすることはできません";
constexpr const char* kConfirmResetText = "初期状態に戻して良いですか？";

class FrmMenu {
 public:
  explicit FrmMenu(Program& program);

  // The right-button path: the menu at the pointer with the clock paused for the whole command.
  void PopupFrom(Window& window);
  void Click(int entry);

  void mINIT_Click();
  void mdisplay_Click(int index);
  void mdisplayb_Click();
  void mver_Click();
  void mend_Click();  // does not return

  // The check marks of mdisplay(index) and mdisplayb.
  bool mdisplayChecked(int index) const;
  void SetMdisplayChecked(int index, bool checked);
  bool mdisplaybChecked() const;
  void SetMdisplaybChecked(bool checked);

  PopupMenu& mpop() { return *menu_; }

 private:
  Program& program_;
  std::unique_ptr<PopupMenu> menu_;
};

}  // namespace quorvel
