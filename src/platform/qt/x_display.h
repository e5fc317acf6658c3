// SPDX-License-Identifier: MIT
// Whether the X server that Qt's xcb platform would use can be reached, asked before Qt is
// started: Qt aborts the program when it cannot connect.
#pragma once

namespace quorvel::qt {

bool XDisplayReachable();

}  // namespace quorvel::qt
