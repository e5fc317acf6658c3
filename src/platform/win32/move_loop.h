// SPDX-License-Identifier: MIT
// Whether the system's window-move loop is running on this thread.
#pragma once

namespace quorvel::win32 {

bool SystemMoveRunning();

// Marks the move loop as running for the scope.
class SystemMoveScope {
 public:
  SystemMoveScope();
  ~SystemMoveScope();
  SystemMoveScope(const SystemMoveScope&) = delete;
  SystemMoveScope& operator=(const SystemMoveScope&) = delete;
};

}  // namespace quorvel::win32
