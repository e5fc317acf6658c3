// SPDX-License-Identifier: MIT
// The message queue's looks on the one user-interface thread (platform/event_looks.h).
#pragma once

namespace quorvel::win32 {

// A window of the program was made, shown, hidden, moved, reshaped, recoloured or destroyed, or
// a modal loop ran: the queue may hold messages the program itself caused.
void NoteOwnMessages();

// Whether DoEvents is to look at the queue now.
bool QueueLookDue();

// DoEvents has looked and dispatched everything the queue held.
void QueueLooked();

}  // namespace quorvel::win32
