// The hidden owner of the clock's one menu, the context menu, and its check marks.
#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"

namespace quorvel {

class Program;

// Entries of the context menu, in display order.
enum MenuEntryIndex : int {
  kMenuReset = 0,       // mINIT
  kMenuSeparator1,      // sep1
  kMenuDisplayItems,    // mdsp, opens the submenu
  kMenuDisplayFirst,    // mdisplay(0) .. mdisplay(7)
  kMenuDisplayLast = kMenuDisplayFirst + 7,
  kMenuSeparatorW,      // sepw
  kMenuDisplayBackground,  // mdisplayb
  kMenuSeparatorQ,      // sepq
  kMenuVersion,         // mver
  kMenuSeparator001,    // sep001
  kMenuEnd,             // mend
  kMenuEntryCount
};

// The tree with its captions and design-time marks.
const std::vector<MenuEntry>& ContextMenuEntries();

class FrmMenu {
 public:
  explicit FrmMenu(Program& program);

  PopupMenu& mpop() { return *menu_; }

  // The check marks of mdisplay(index) and mdisplayb.
  bool mdisplayChecked(int index) const;
  void SetMdisplayChecked(int index, bool checked);
  bool mdisplaybChecked() const;
  void SetMdisplaybChecked(bool checked);

 private:
  std::unique_ptr<PopupMenu> menu_;
};

}  // namespace quorvel
