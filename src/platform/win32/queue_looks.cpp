#include "platform/win32/queue_looks.h"

#include <windows.h>

namespace quorvel::win32 {
namespace {

// One user-interface thread.
bool g_ownMessages = true;
LONGLONG g_lastLook = 0;  // performance counter

LONGLONG Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

LONGLONG OneMillisecond() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart / 1000;
}

}  // namespace

void NoteOwnMessages() { g_ownMessages = true; }

bool QueueLookDue() {
  static const LONGLONG interval = OneMillisecond();
  return g_ownMessages || Now() - g_lastLook >= interval;
}

void QueueLooked() {
  g_ownMessages = false;
  g_lastLook = Now();
}

}  // namespace quorvel::win32
