// SPDX-License-Identifier: MIT
#include "platform/win32/move_loop.h"

namespace quorvel::win32 {
namespace {

// One user-interface thread; a count, since a move could start inside another one's tick.
int g_moveLoops = 0;

}  // namespace

bool SystemMoveRunning() { return g_moveLoops > 0; }

SystemMoveScope::SystemMoveScope() { ++g_moveLoops; }
SystemMoveScope::~SystemMoveScope() { --g_moveLoops; }

}  // namespace quorvel::win32
