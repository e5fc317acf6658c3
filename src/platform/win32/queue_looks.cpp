// SPDX-License-Identifier: MIT
#include "platform/win32/queue_looks.h"

#include "platform/shared/event_looks.h"

namespace quorvel::win32 {
namespace {

// No lock here guards this shared state; the functions below rely on running on one thread.
EventLooks g_looks;

}  // namespace

void NoteOwnMessages() { g_looks.OwnEventsQueued(); }

bool QueueLookDue() { return g_looks.Due(EventLooks::Clock::now()); }

// Not reached when DoEvents meets WM_QUIT, so that look goes unrecorded.
void QueueLooked() { g_looks.Looked(EventLooks::Clock::now()); }

}  // namespace quorvel::win32
